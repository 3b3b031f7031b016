/*
 * Feeds short texts to readCount() and checks which side of its variant comes back, a Count or a
 * Refusal. Each _data method fills a table, and Qt Test runs the method of the same name once for
 * each row. Accepted rows compare the number and its unit code. Refused rows compare the message
 * and the hint of what is accepted.
 */
#include "app/CountText.h"
#include "settings/SettingCodes.h"

#include <QTest>

// The count grammar alone: what each form counts in, and which refusals
// point at the range and which at the grammar.
class tst_CountText : public QObject
{
    Q_OBJECT

private slots:
    void countsInTheSmallestUnitGiven_data();
    void countsInTheSmallestUnitGiven();
    void refusalSaysWhatIsAccepted_data();
    void refusalSaysWhatIsAccepted();
};

void tst_CountText::countsInTheSmallestUnitGiven_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("unit");

    QTest::newRow("bare: no unit of its own") << "3000" << 3000 << 0;
    QTest::newRow("hours") << "2h" << 2 << settings::unit::Hours;
    QTest::newRow("hours and minutes") << "1h30m" << 90 << settings::unit::Minutes;
    // 45 minutes are 2700 seconds, and 30 more make 2730. The leading 0h adds nothing but is still
    // allowed.
    QTest::newRow("all three") << "0h45m30s" << 2730 << settings::unit::Seconds;
    QTest::newRow("zero") << "0m" << 0 << settings::unit::Minutes;
}

void tst_CountText::countsInTheSmallestUnitGiven()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, unit);
    const auto read = readCount(text);
    const Count *count = std::get_if<Count>(&read);
    // The refusal is read only when there is no count, since std::get throws if the variant holds
    // the other type.
    QVERIFY2(count, count ? "" : qPrintable(std::get<Refusal>(read).problem));
    QCOMPARE(count->value, value);
    QCOMPARE(count->unitCode, unit);
}

void tst_CountText::refusalSaysWhatIsAccepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("range"); // accepted: the range, else the grammar

    QTest::newRow("one past") << "3001"
                              << "count '3001' is beyond 3000" << true;
    // Twenty digits do not fit in 64 bits, so the digits have to be refused as too large before a
    // wrapped number is compared with 3000.
    QTest::newRow("past any integer") << "99999999999999999999h30m"
                                      << "count '99999999999999999999h30m' is beyond 3000" << true;
    // Neither part is beyond the range by itself: 50 * 60 is 3000, and the one second makes 3001.
    QTest::newRow("parts past together") << "50m1s"
                                         << "count '50m1s' comes to 3001s, beyond 3000" << true;
    QTest::newRow("negative") << "-1h30m"
                              << "count '-1h30m' cannot be negative" << false;
    QTest::newRow("unit twice") << "1m1m"
                                << "count '1m1m' not understood" << false;
    QTest::newRow("empty") << ""
                           << "count '' not understood" << false;
}

void tst_CountText::refusalSaysWhatIsAccepted()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QFETCH(bool, range);
    const auto read = readCount(text);
    const Refusal *refusal = std::get_if<Refusal>(&read);
    QVERIFY(refusal);
    QCOMPARE(refusal->problem, problem);
    QCOMPARE(refusal->accepted,
             range ? "0 to 3000"
                   : "a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, "
                     "1h30m)");
}

QTEST_APPLESS_MAIN(tst_CountText)
#include "tst_counttext.moc"
