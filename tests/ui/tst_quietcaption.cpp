/*
 * Checks the text waitingText() builds from a Standing of kind Quiet, with no window and no real
 * measurements. Each data row pairs a hand-made Standing with a locale and the exact caption
 * expected. The test function installs that locale as the process default before asking for the
 * caption, and cleanup() puts the C locale back.
 */
#include "ui/WaitingText.h"

#include <QLocale>
#include <QTest>

using triggers::Standing;

namespace {

// The defaults describe a five-minute wait with nothing held yet. The limit comes last, so
// processor rows must spell out 0 and 300'000 to reach it. An empty subject stands for nothing
// disturbing the quiet, and the caption then gives progress.
Standing quiet(const char *subject, double level, qint64 heldMs = 0, qint64 neededMs = 300'000,
               double limit = 0)
{
    Standing standing;
    standing.kind = Standing::Kind::Quiet;
    standing.subject = QLatin1String(subject);
    standing.level = level;
    standing.limit = limit;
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
    // Runs after each data row, even when QCOMPARE has left the test function early, so a German
    // default can't leak into the next row.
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
    QTest::newRow("network in kilobytes") << quiet("net", 820'400) << "C"
                                          << "Waiting: quiet (network 820 KB/s)";
    QTest::newRow("network in bytes") << quiet("net", 60.4) << "C"
                                      << "Waiting: quiet (network 60 B/s)";
    // Units are decimal, and the half rounds up: 2.25e9 bytes give 2.3 GB/s.
    QTest::newRow("disk in gigabytes") << quiet("disk", 2.25e9) << "C"
                                       << "Waiting: quiet (disk writes 2.3 GB/s)";
    QTest::newRow("the figure in the user's way of writing it")
        << quiet("disk", 1'500'000) << "de_DE"
        << "Waiting: quiet (disk writes 1,5 MB/s)";
    QTest::newRow("processor, over its share") << quiet("cpu", 37.6, 0, 300'000, 10) << "C"
                                               << "Waiting: quiet (processor 38 %, over 10 %)";
    QTest::newRow("processor, over a share given") << quiet("cpu", 3.4, 0, 300'000, 2.5) << "C"
                                                   << "Waiting: quiet (processor 3 %, over 2.5 %)";
    // Rounded to a whole number, 10.26 would read "10 %, over 10 %", so a decimal is expected. In
    // the row above, 3.4 may become 3, which is still over 2.5.
    QTest::newRow("processor just over: not shown as the limit")
        << quiet("cpu", 10.26, 0, 300'000, 10) << "C"
        << "Waiting: quiet (processor 10.3 %, over 10 %)";
    // Under 10 % of a large machine, the rule that fails is the other one.
    QTest::newRow("processor over half of one")
        << quiet("core", 9.2, 0, 300'000, 6.25) << "C"
        << "Waiting: quiet (processor 9 %, over half a core)";
    // A whole 6 would fall below the limit of 6.25, so the decimal stays, whereas 9.2 can be shown
    // as 9.
    QTest::newRow("over half of one, in the user's way of writing it")
        << quiet("core", 6.3, 0, 300'000, 6.25) << "de_DE"
        << "Waiting: quiet (processor 6,3 %, over half a core)";
    QTest::newRow("sound") << quiet("sound", 0) << "C"
                           << "Waiting: quiet (sound playing)";
    QTest::newRow("quiet so far, in minutes") << quiet("", 0, 185'000) << "C"
                                              << "Waiting: quiet 3 of 5 min";
    // 90 s is not a whole number of minutes.
    QTest::newRow("quiet so far, in seconds") << quiet("", 0, 42'000, 90'000) << "C"
                                              << "Waiting: quiet 42 of 90 s";
    // Whole minutes would show no progress for most of a short wait.
    QTest::newRow("a wait of a minute, in seconds") << quiet("", 0, 42'000, 60'000) << "C"
                                                    << "Waiting: quiet 42 of 60 s";
    // Four minutes still count in seconds, while the five-minute rows use minutes.
    QTest::newRow("a wait of four minutes, in seconds") << quiet("", 0, 185'000, 240'000) << "C"
                                                        << "Waiting: quiet 185 of 240 s";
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

// Only strings are compared, so no GUI application or display is needed.
QTEST_GUILESS_MAIN(tst_QuietCaption)
#include "tst_quietcaption.moc"
