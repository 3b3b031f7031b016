/*
 * Checks zeroAtLocalTime(), which turns a wall-clock time and a moment into the next moment at
 * which the clock shows that time, or into a refusal. Each row names a zone, and useZone() must
 * set it before the call because the local time depends on the process's TZ. The moments
 * themselves are given in UTC, so the zone under test cannot shift them. cleanup() takes the zone
 * away again after each row.
 */
#include "app/LocalTime.h"

#include <QTest>

#include <cstdlib>
#include <ctime>

// --at on the nights the clock changes, in zones that change it otherwise
// than at 02:00 by an hour: at midnight (so a day starts at 01:00, or 00:00
// comes twice), and by half an hour.
class tst_LocalTime : public QObject
{
    Q_OBJECT

private slots:
    void countsRealMinutesOnClockChangeNights_data();
    void countsRealMinutesOnClockChangeNights();
    void refusesTimeTheClockSkips_data();
    void refusesTimeTheClockSkips();
    void cleanup();
};

namespace {

void useZone(const QString &zone)
{
    // tzset() has to follow the change, so that the C library's zone data matches the new TZ.
    qputenv("TZ", zone.toUtf8());
    tzset();
}

QDateTime utc(QDate day, QTime time)
{
    // UTC names one moment even where the local clock shows the same time twice.
    return QDateTime(day, time, Qt::UTC);
}

} // namespace

void tst_LocalTime::cleanup()
{
    // Runs after a failed row too, so a zone does not reach the next one.
    qunsetenv("TZ");
    tzset();
}

void tst_LocalTime::countsRealMinutesOnClockChangeNights_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("at");
    QTest::addColumn<int>("minutes");

    // Havana: 00:00 becomes 01:00 on 8 March; 01:00 goes back to 00:00 on 1 November.
    QTest::newRow("midnight forward: after the skipped hour")
        << "America/Havana" << utc(QDate(2026, 3, 8), QTime(4, 0)) // 23:00 the day before
        << "01:30" << 90;
    // One hour to midnight and 30 minutes more make 90. The second 00:30 would be 150 minutes
    // away.
    QTest::newRow("midnight back: the first of the two")
        << "America/Havana" << utc(QDate(2026, 11, 1), QTime(3, 0)) // 23:00 the day before
        << "00:30" << 90;
    QTest::newRow("midnight back, the first passed: the second")
        << "America/Havana" << utc(QDate(2026, 11, 1), QTime(4, 40)) // 00:40, first time
        << "00:30" << 50;
    // Lord Howe Island: 02:00 becomes 02:30 on 4 October; 02:00 goes back to 01:30 on 5 April.
    QTest::newRow("half an hour forward")
        << "Australia/Lord_Howe" << utc(QDate(2026, 10, 3), QTime(14, 30)) // 01:00
        << "02:45" << 75;
    QTest::newRow("half an hour back: the first of the two")
        << "Australia/Lord_Howe" << utc(QDate(2026, 4, 4), QTime(14, 0)) // 01:00
        << "01:45" << 45;
    // From 01:50 the clock runs ten minutes to 02:00, falls to 01:30 and needs 15 more: 25.
    QTest::newRow("half an hour back, the first passed: the second")
        << "Australia/Lord_Howe" << utc(QDate(2026, 4, 4), QTime(14, 50)) // 01:50, first time
        << "01:45" << 25;
}

void tst_LocalTime::countsRealMinutesOnClockChangeNights()
{
    QFETCH(QString, zone);
    QFETCH(QDateTime, now);
    QFETCH(QString, at);
    QFETCH(int, minutes);
    useZone(zone);

    const auto zero = zeroAtLocalTime(at, now);
    const LocalZero *found = std::get_if<LocalZero>(&zero);
    QVERIFY2(found, found ? "" : qPrintable(std::get<Refusal>(zero).problem));
    QCOMPARE(found->minutes, minutes);
    QCOMPARE(found->zeroAt.toLocalTime().time(), QTime::fromString(at, "HH:mm"));
    // The minutes are rounded up from the real distance. For 90, anything above 5340000 ms and up
    // to 5400000 ms will do.
    const qint64 toZero = now.msecsTo(found->zeroAt);
    QVERIFY2(toZero > qint64(minutes - 1) * 60000 && toZero <= qint64(minutes) * 60000,
             qPrintable(QString::number(toZero)));
}

void tst_LocalTime::refusesTimeTheClockSkips_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("problem");

    QTest::newRow("midnight forward")
        << "America/Havana" << utc(QDate(2026, 3, 8), QTime(4, 0)) << "00:30"
        << "--at 00:30 does not occur on 2026-03-08: the clock skips it";
    // 02:15 lies between 02:00 and 02:30, which the clock jumps over. The message names 4 October,
    // the local day, though the moment given is still 3 October in UTC.
    QTest::newRow("half an hour forward")
        << "Australia/Lord_Howe" << utc(QDate(2026, 10, 3), QTime(14, 30)) << "02:15"
        << "--at 02:15 does not occur on 2026-10-04: the clock skips it";
}

void tst_LocalTime::refusesTimeTheClockSkips()
{
    QFETCH(QString, zone);
    QFETCH(QDateTime, now);
    QFETCH(QString, at);
    QFETCH(QString, problem);
    useZone(zone);

    const auto zero = zeroAtLocalTime(at, now);
    const Refusal *refusal = std::get_if<Refusal>(&zero);
    QVERIFY2(refusal,
             refusal ? "" : qPrintable(std::get<LocalZero>(zero).zeroAt.toString(Qt::ISODate)));
    QCOMPARE(refusal->problem, problem);
    QCOMPARE(refusal->accepted, "a local time that occurs");
}

QTEST_APPLESS_MAIN(tst_LocalTime)
#include "tst_localtime.moc"
