/*
 * Starts copies of the program that count down, then runs a second, short-lived process with
 * --status or --cancel and checks its lines, exit status and duration. startCopy returns once the
 * copy's name is on the session bus, which is what makes the copy findable for ask(). Both refuse
 * to run off the bed's private buses, where --cancel could pause a countdown the user really
 * wants. The copies stay in m_copies until cleanup drops them, so a test begins with none from the
 * test before.
 */
#include "harness/PowerTestBed.h"
#include "program/ProgramCopy.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <memory>
#include <vector>

using harness::PowerTestBed;

namespace {

constexpr int StartLimitMs = 20000;
// Each program is given 2 s to answer; the rest is a loaded machine's slack.
constexpr int AskLimitMs = 15000;

// The defaults describe a process that did not finish in time: exit code -1, which no test
// expects, and no lines.
struct Asked
{
    int exitCode = -1;
    QStringList out;
    QStringList err;
    qint64 elapsedMs = 0;
};

// Skipping empty parts drops the one behind the last line end: "a\nb\n" gives two lines, not
// three.
QStringList linesOf(const QByteArray &bytes)
{
    return QString::fromLocal8Bit(bytes).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// noctavo2 --status and --cancel against real copies of the program, counting
// on the private session bus: what each line says, the exit status, and a
// copy that does not answer.
class tst_RunningCountdowns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void statusListsEachCountdown();
    void noneCountingIsStatusOne_data();
    void noneCountingIsStatusOne();
    void cancelPausesEachAndSaysWhat();
    void copyThatDoesNotAnswerIsSkipped();

private:
    // A copy started with these arguments, once it answers on the bus.
    ProgramCopy &startCopy(const QStringList &arguments);
    Asked ask(const QString &option);
    QString nameOf(const ProgramCopy &copy) const;
    // "pid: shut down, forced; 45 minutes left, zero at 05:30", zero checked
    // against the time given.
    void verifyLine(const QString &line, const ProgramCopy &copy, const QString &what,
                    const QDateTime &zero);

    PowerTestBed m_bed;
    // Held by pointer, so a copy stays where it is when the vector grows. The reference from a
    // first startCopy() remains valid after a second one.
    std::vector<std::unique_ptr<ProgramCopy>> m_copies;
};

void tst_RunningCountdowns::initTestCase()
{
    QString error;
    QVERIFY2(m_bed.start(&error), qPrintable(error));
}

void tst_RunningCountdowns::cleanup()
{
    // One test leaves a copy stopped by SIGSTOP, and a stopped process cannot act on a request to
    // end. SIGCONT wakes it and changes nothing for those already running. This runs after failed
    // tests too.
    for (const auto &copy : m_copies)
        ::kill(pid_t(copy->process.processId()), SIGCONT);
    m_copies.clear();
}

QString tst_RunningCountdowns::nameOf(const ProgramCopy &copy) const
{
    // The process id in the name lets several copies sit on one bus and ties a name to the copy
    // that was started.
    return QStringLiteral("org.quillfern.noctavo2.p%1").arg(copy.process.processId());
}

ProgramCopy &tst_RunningCountdowns::startCopy(const QStringList &arguments)
{
    // The bed's buses are in this process's environment, which the copy takes.
    auto copy = std::make_unique<ProgramCopy>(QString());
    // Checked before start(): once running, a copy off the private buses could already act on the
    // user's session. It is fatal because there is no copy to return.
    if (!m_bed.ownBusesIn(copy->process.processEnvironment()))
        qFatal("a copy would run off the private buses");
    copy->settings().writeSettings({{"KeepAwake", "0"}, {"WarnBefore", "0"}});
    copy->process.setArguments(arguments);
    copy->process.start();
    m_copies.push_back(std::move(copy));
    // The local pointer is empty after the move, so the copy is reached through the vector from
    // here on.
    ProgramCopy &started = *m_copies.back();
    // Qt keeps connections by name: later calls with "test" get back the one already open.
    const QDBusConnection bus = QDBusConnection::connectToBus(m_bed.sessionBus().address(), "test");
    QElapsedTimer waited;
    waited.start();
    // A started process is not yet one that can be asked, so the name is polled every 20 ms. qWait
    // also keeps this process's events running meanwhile.
    while (!bus.interface()->isServiceRegistered(nameOf(started)) &&
           waited.elapsed() < StartLimitMs)
        QTest::qWait(20);
    if (waited.elapsed() >= StartLimitMs)
        qFatal("the copy never answered on the bus");
    return started;
}

Asked tst_RunningCountdowns::ask(const QString &option)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The expected lines are English, whatever language the tests are run in.
    environment.insert("LANGUAGE", "en");
    environment.remove("DISPLAY"); // needs none
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    if (!m_bed.ownBusesIn(environment))
        qFatal("refusing to ask off the private buses");
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(NOCTAVO_PROGRAM, {option});
    Asked asked;
    // Past the limit the process is killed and reaped, and the untouched defaults are returned, so
    // the caller's check of the exit code fails.
    if (!process.waitForFinished(AskLimitMs)) {
        process.kill();
        process.waitForFinished();
        return asked;
    }
    asked.elapsedMs = timer.elapsed();
    // After a crash, exitCode() means nothing, so -1 stands for it, as for a run that timed out.
    asked.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    asked.out = linesOf(process.readAllStandardOutput());
    asked.err = linesOf(process.readAllStandardError());
    return asked;
}

void tst_RunningCountdowns::verifyLine(const QString &line, const ProgramCopy &copy,
                                       const QString &what, const QDateTime &zero)
{
    // The expected text is escaped so that it is matched literally. What follows "zero at " is
    // captured, since the exact minute is not known beforehand.
    const QRegularExpression pattern(QStringLiteral("^%1: %2, zero at (.+)$")
                                         .arg(copy.process.processId())
                                         .arg(QRegularExpression::escape(what)));
    const QRegularExpressionMatch match = pattern.match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    // Parsed in this process's default locale, so the asked process has to write its times in that
    // same format.
    const QTime shown = QLocale().toTime(match.captured(1), QLocale::ShortFormat);
    QVERIFY2(shown.isValid(), qPrintable(match.captured(1)));
    // Started a moment before; a loaded machine may take a few seconds more.
    const int off = std::abs(shown.secsTo(zero.time()));
    // The line shows no seconds, hence a tolerance of a minute. The second half covers midnight,
    // as times carry no date: 00:00:00 shown for 23:59:50 expected is 86390 s apart, which is at
    // least 86340 and passes.
    QVERIFY2(off <= 60 || off >= 24 * 3600 - 60, qPrintable(line));
}

void tst_RunningCountdowns::statusListsEachCountdown()
{
    // Taken before the copies start, so their real zeros lie slightly later than those expected;
    // the tolerance in verifyLine absorbs that.
    const QDateTime now = QDateTime::currentDateTime();
    ProgramCopy &shutdown = startCopy({"--shutdown", "--force", "45m", "--go"});
    ProgramCopy &suspend = startCopy({"--suspend", "--no-force", "2h", "--go"});

    const Asked asked = ask("--status");
    QCOMPARE(asked.exitCode, 0);
    QCOMPARE(asked.out.size(), 2);
    // The test relies on no order between the two lines and finds out from the process id whose
    // line came first.
    const bool shutdownFirst =
        asked.out[0].startsWith(QString::number(shutdown.process.processId()));
    verifyLine(asked.out[shutdownFirst ? 0 : 1], shutdown, "shut down, forced; 45 minutes left",
               now.addSecs(45 * 60));
    verifyLine(asked.out[shutdownFirst ? 1 : 0], suspend, "suspend, plain; 2 hours left",
               now.addSecs(2 * 3600));
    QCOMPARE(ProgramCopy::withoutPlatformNotes(asked.err), QStringList());
    // Asking changed nothing.
    QCOMPARE(ask("--status").out.size(), 2);
}

void tst_RunningCountdowns::noneCountingIsStatusOne_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("idleCopy");
    QTest::addColumn<QString>("line");

    QTest::newRow("status, no program") << "--status" << false << "No countdown is running.";
    QTest::newRow("status, a window not counting")
        << "--status" << true << "No countdown is running.";
    QTest::newRow("cancel, a window not counting")
        << "--cancel" << true << "No countdown is running: nothing was paused.";
}

void tst_RunningCountdowns::noneCountingIsStatusOne()
{
    QFETCH(QString, option);
    QFETCH(bool, idleCopy);
    QFETCH(QString, line);

    // Without --go the copy takes its name on the bus but does not count, so it is found and yet
    // must not be listed.
    if (idleCopy)
        startCopy({"--shutdown", "45m"});
    const Asked asked = ask(option);
    // 1 is the program's own answer for "nothing is counting", distinct from the -1 that ask()
    // gives for a crash or a timeout.
    QCOMPARE(asked.exitCode, 1);
    QCOMPARE(asked.out, QStringList{line});
}

void tst_RunningCountdowns::cancelPausesEachAndSaysWhat()
{
    const QDateTime now = QDateTime::currentDateTime();
    ProgramCopy &reboot = startCopy({"--reboot", "--no-force", "30m", "--go"});
    ProgramCopy &logoff = startCopy({"--logoff", "--force", "50m", "--go"});

    const Asked cancelled = ask("--cancel");
    QCOMPARE(cancelled.exitCode, 0);
    QCOMPARE(cancelled.out.size(), 2);
    for (const QString &line : cancelled.out)
        QVERIFY2(line.startsWith("Paused "), qPrintable(line));
    const bool rebootFirst =
        cancelled.out[0].startsWith("Paused " + QString::number(reboot.process.processId()));
    // "Paused " has 7 characters. With them cut off, the line has the same form as one from
    // --status and can go through verifyLine.
    verifyLine(cancelled.out[rebootFirst ? 0 : 1].mid(7), reboot, "reboot, plain; 30 minutes left",
               now.addSecs(30 * 60));
    verifyLine(cancelled.out[rebootFirst ? 1 : 0].mid(7), logoff,
               "log off, forced; 50 minutes left", now.addSecs(50 * 60));

    // Paused, and still running: nothing more to pause or list.
    QCOMPARE(ask("--status").exitCode, 1);
    QCOMPARE(ask("--cancel").exitCode, 1);
    // Pausing must not end the program: its window stays, just without a running count.
    QCOMPARE(reboot.process.state(), QProcess::Running);
    QCOMPARE(logoff.process.state(), QProcess::Running);
}

void tst_RunningCountdowns::copyThatDoesNotAnswerIsSkipped()
{
    ProgramCopy &answering = startCopy({"--hibernate", "10m", "--go"});
    // Has to be on the bus before it is stopped, or startCopy would wait in vain. A stopped
    // process keeps its connection and so its name: it is found but sends no reply.
    ProgramCopy &stopped = startCopy({"--shutdown", "20m", "--go"});
    ::kill(pid_t(stopped.process.processId()), SIGSTOP);

    const Asked asked = ask("--status");
    // One answer is enough for success; the silent copy is reported on standard error and leaves
    // standard output to the countdowns.
    QCOMPARE(asked.exitCode, 0);
    QCOMPARE(asked.out.size(), 1);
    QVERIFY2(
        asked.out[0].startsWith(QString::number(answering.process.processId()) + ": hibernate"),
        qPrintable(asked.out[0]));
    QCOMPARE(asked.err, QStringList{"noctavo2: " + nameOf(stopped) + " did not answer"});
    // The bound, not the bus's default of 25 s.
    QVERIFY2(asked.elapsedMs < 10000, qPrintable(QString::number(asked.elapsedMs)));
}

QTEST_GUILESS_MAIN(tst_RunningCountdowns)
#include "tst_runningcountdowns.moc"
