/*
 * Checks the exact caption that waitingText() makes from a Standing of kind Quiet. The rows build
 * their Standing by hand through quiet(), so nothing is measured and no window is opened. The test
 * sets the row's locale as the default before asking for the caption, and cleanup() puts the C
 * locale back afterwards.
 */
#include "ui/WaitingText.h"

#include <QLocale>
#include <QTest>

using triggers::Standing;

namespace {

// The default wait of 300'000 ms is the "5 min" in the captions of rows that give only the time
// held.
Standing quiet(const char *subject, double level, qint64 heldMs = 0, qint64 neededMs = 300'000)
{
    Standing standing;
    standing.kind = Standing::Kind::Quiet;
    standing.subject = QLatin1String(subject);
    standing.level = level;
    standing.heldMs = heldMs;
    standing.neededMs = neededMs;
    return standing;
}

} // namespace

// The caption while the window waits for a quiet machine: what keeps it
// from quiet, with its figure, or how long it has been quiet.
class tst_QuietCaption : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void namesWhatKeepsItWaiting_data();
    void namesWhatKeepsItWaiting();
};

void tst_QuietCaption::namesWhatKeepsItWaiting_data()
{
    QTest::addColumn<Standing>("standing");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");

    QTest::newRow("network in megabytes") << quiet("net", 1'234'567) << "C"
                                          << "Waiting: quiet (network 1.2 MB/s)";
    // Units step by a thousand, not 1024: 820'400 is 820 KB/s, where 1024 would give 801. Only
    // megabytes and gigabytes show a decimal.
    QTest::newRow("network in kilobytes") << quiet("net", 820'400) << "C"
                                          << "Waiting: quiet (network 820 KB/s)";
    QTest::newRow("network in bytes") << quiet("net", 60.4) << "C"
                                      << "Waiting: quiet (network 60 B/s)";
    QTest::newRow("disk in gigabytes") << quiet("disk", 2.25e9) << "C"
                                       << "Waiting: quiet (disk writes 2.3 GB/s)";
    // Only the number follows the locale; the words stay English.
    QTest::newRow("the figure in the user's way of writing it")
        << quiet("disk", 1'500'000) << "de_DE"
        << "Waiting: quiet (disk writes 1,5 MB/s)";
    QTest::newRow("processor") << quiet("cpu", 37.6) << "C"
                               << "Waiting: quiet (processor 38 %)";
    QTest::newRow("sound") << quiet("sound", 0) << "C"
                           << "Waiting: quiet (sound playing)";
    // 185'000 ms is a little over three minutes and counts as 3.
    QTest::newRow("quiet so far, in minutes") << quiet("", 0, 185'000) << "C"
                                              << "Waiting: quiet 3 of 5 min";
    // A wait of 90'000 ms is a minute and a half, so both figures are in seconds.
    QTest::newRow("quiet so far, in seconds") << quiet("", 0, 42'000, 90'000) << "C"
                                              << "Waiting: quiet 42 of 90 s";
    QTest::newRow("no more than the wait") << quiet("", 0, 301'000) << "C"
                                           << "Waiting: quiet 5 of 5 min";
}

void tst_QuietCaption::namesWhatKeepsItWaiting()
{
    QFETCH(Standing, standing);
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(waitingText(standing), caption);
}

QTEST_GUILESS_MAIN(tst_QuietCaption)
#include "tst_quietcaption.moc"
