#include "platform/ui/EndSignals.h"

#include <QTest>

#include <csignal>

using platform::EndSignals;

// Asked to end from outside: the signal reaches the program's own loop, not
// the middle of whatever it was doing, and only once.
class tst_EndSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalReachesTheEventLoopOnce_data();
    void signalReachesTheEventLoopOnce();
    void signalIgnoredAtStartStaysIgnored();
};

namespace {

QString dispositionOf(int signal)
{
    struct sigaction now = {};
    sigaction(signal, nullptr, &now);
    if (now.sa_handler == SIG_DFL)
        return "default";
    return now.sa_handler == SIG_IGN ? "ignored" : "handled";
}

} // namespace

void tst_EndSignals::signalReachesTheEventLoopOnce_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void tst_EndSignals::signalReachesTheEventLoopOnce()
{
    QFETCH(int, signal);
    // QtTest's own handler, or none.
    const QString before = dispositionOf(signal);
    QList<int> seen;
    {
        const EndSignals endSignals([&](int number) { seen << number; });
        QCOMPARE(dispositionOf(signal), "handled");
        std::raise(signal);
        QCOMPARE(seen, QList<int>{}); // not from inside the handler
        QTRY_COMPARE(seen, QList<int>{signal});
        // A second one would end the program whether or not its loop still runs.
        QCOMPARE(dispositionOf(signal), "default");
    }
    QCOMPARE(dispositionOf(signal), before);
}

// Started with nohup: the terminal closing is none of the program's business.
void tst_EndSignals::signalIgnoredAtStartStaysIgnored()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction saved = {};
    sigaction(SIGHUP, &ignore, &saved);
    QList<int> seen;
    {
        const EndSignals endSignals([&](int number) { seen << number; });
        QCOMPARE(dispositionOf(SIGHUP), "ignored");
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        QTRY_COMPARE(seen, QList<int>{SIGTERM});
    }
    QCOMPARE(dispositionOf(SIGHUP), "ignored");
    sigaction(SIGHUP, &saved, nullptr);
}

QTEST_GUILESS_MAIN(tst_EndSignals)
#include "tst_endsignals.moc"
