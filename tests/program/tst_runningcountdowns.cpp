#include "harness/PowerTestBed.h"
#include "program/ProgramCopy.h"
#include "support/SleepingChild.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <systemd/sd-bus.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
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

// Another program under a countdown's name, answering as a countdown would
// that is counting to a forced shut down.
class Squatter : public QDBusVirtualObject
{
public:
    explicit Squatter(const QString &address)
        : m_bus(QDBusConnection::connectToBus(address, "squatter"))
    {
    }
    ~Squatter() override
    {
        m_bus.unregisterObject("/org/quillfern/noctavo2");
        if (!m_name.isEmpty())
            m_bus.unregisterService(m_name);
        QDBusConnection::disconnectFromBus("squatter");
    }

    bool take(const QString &name)
    {
        m_name = name;
        return m_bus.registerVirtualObject("/org/quillfern/noctavo2", this) &&
               m_bus.registerService(name);
    }
    void release()
    {
        m_bus.unregisterService(m_name);
        m_name.clear();
    }

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        ++calls;
        connection.send(
            message.createReply({QStringLiteral("shutdown"), true, 45, QStringLiteral("minutes"),
                                 qlonglong(QDateTime::currentSecsSinceEpoch() + 45 * 60), true,
                                 QString(), QVariant::fromValue(QVariantMap())}));
        return true;
    }

    int calls = 0;

private:
    QDBusConnection m_bus;
    QString m_name;
};

// Whether this process can start a program with unshare's options.
bool canUnshare(const QStringList &options)
{
    QProcess probe;
    probe.start("unshare", options + QStringList{"true"});
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

// The parent's pid, from /proc/<pid>/stat; 0 when it cannot be read.
qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() : 0;
}

// A byte of a text the program shows only when flooded, changed in place:
// the program runs as before, but is another file of the same size.
void changeOneByte(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        qFatal("cannot open the copy");
    QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf("too many calls at once");
    if (at < 0)
        qFatal("the text to change is not in the program");
    bytes[at] = 'T';
    if (!file.seek(0) || file.write(bytes) != bytes.size())
        qFatal("cannot change the copy");
}

// A child that takes a name on the session bus and then runs the program,
// keeping the connection it took the name on, which the program never reads.
struct BecomesProgram
{
    BecomesProgram(const QProcessEnvironment &environment, const QString &program,
                   const QStringList &arguments, const QString &name)
    {
        // Everything the child needs is made before the fork.
        std::vector<std::string> texts{program.toStdString()};
        for (const QString &argument : arguments)
            texts.push_back(argument.toStdString());
        const std::size_t argumentCount = texts.size();
        for (const QString &entry : environment.toStringList())
            texts.push_back(entry.toStdString());
        std::vector<char *> argv, envp;
        for (std::size_t i = 0; i < texts.size(); ++i)
            (i < argumentCount ? argv : envp).push_back(texts[i].data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        const std::string address = environment.value("DBUS_SESSION_BUS_ADDRESS").toStdString();
        const std::string owned = name.toStdString();

        pid = fork();
        if (pid != 0)
            return;
        sd_bus *bus = nullptr;
        if (sd_bus_new(&bus) < 0 || sd_bus_set_address(bus, address.c_str()) < 0 ||
            sd_bus_set_bus_client(bus, 1) < 0 || sd_bus_start(bus) < 0 ||
            sd_bus_request_name(bus, owned.c_str(), 0) < 0 || sd_bus_flush(bus) < 0)
            _exit(127);
        const int fd = sd_bus_get_fd(bus);
        fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) & ~FD_CLOEXEC);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    ~BecomesProgram()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    BecomesProgram(const BecomesProgram &) = delete;
    BecomesProgram &operator=(const BecomesProgram &) = delete;

    pid_t pid = -1;
};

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
    void waitingWindowIsListedAndPaused();
    void squatterIsNotBelieved_data();
    void squatterIsNotBelieved();
    void countdownsInPidNamespacesAreEachReached();
    void refusalIsSaidAsSuch();
    void changedCopyIsNotBelieved_data();
    void changedCopyIsNotBelieved();
    void nameOfAnotherPidIsNotBelieved();
    void otherNamesAreLeftAlone();

private:
    // A copy started with these arguments; prepare sees it before it starts.
    ProgramCopy &launchCopy(const QStringList &arguments,
                            const QProcessEnvironment &environment = {},
                            const std::function<void(ProgramCopy &)> &prepare = {});
    // The same, once it answers on the bus.
    ProgramCopy &startCopy(const QStringList &arguments,
                           const QProcessEnvironment &environment = {},
                           const std::function<void(ProgramCopy &)> &prepare = {});
    // The countdown names on the bus now.
    QStringList countdownNames();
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

QStringList tst_RunningCountdowns::countdownNames()
{
    const QDBusConnection bus = QDBusConnection::connectToBus(m_bed.sessionBus().address(), "test");
    return bus.interface()->registeredServiceNames().value().filter(
        QRegularExpression("^org\\.quillfern\\.noctavo2\\.p"));
}

ProgramCopy &tst_RunningCountdowns::launchCopy(const QStringList &arguments,
                                               const QProcessEnvironment &environment,
                                               const std::function<void(ProgramCopy &)> &prepare)
{
    // The bed's buses are in this process's environment, which the copy takes.
    auto copy = std::make_unique<ProgramCopy>(QString());
    if (!environment.isEmpty()) {
        QProcessEnvironment merged = copy->process.processEnvironment();
        for (const QString &key : environment.keys())
            merged.insert(key, environment.value(key));
        copy->process.setProcessEnvironment(merged);
    }
    if (!m_bed.ownBusesIn(copy->process.processEnvironment()))
        qFatal("a copy would run off the private buses");
    copy->settings().writeSettings({{"KeepAwake", "0"}, {"WarnBefore", "0"}});
    copy->process.setArguments(arguments);
    if (prepare)
        prepare(*copy);
    copy->process.start();
    m_copies.push_back(std::move(copy));
    return *m_copies.back();
}

ProgramCopy &tst_RunningCountdowns::startCopy(const QStringList &arguments,
                                              const QProcessEnvironment &environment,
                                              const std::function<void(ProgramCopy &)> &prepare)
{
    ProgramCopy &started = launchCopy(arguments, environment, prepare);
    const QDBusConnection bus = QDBusConnection::connectToBus(m_bed.sessionBus().address(), "test");
    QElapsedTimer waited;
    waited.start();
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
    // This thread's event loop runs meanwhile: a squatter here may be asked.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; },
                         AskLimitMs)) {
        process.kill();
        process.waitForFinished();
        return asked;
    }
    asked.elapsedMs = timer.elapsed();
    asked.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    asked.out = linesOf(process.readAllStandardOutput());
    asked.err = linesOf(process.readAllStandardError());
    return asked;
}

void tst_RunningCountdowns::verifyLine(const QString &line, const ProgramCopy &copy,
                                       const QString &what, const QDateTime &zero)
{
    const QRegularExpression pattern(QStringLiteral("^%1: %2, zero at (.+)$")
                                         .arg(copy.process.processId())
                                         .arg(QRegularExpression::escape(what)));
    const QRegularExpressionMatch match = pattern.match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    // Started a moment before; a loaded machine may take a few seconds more.
    constexpr int SlackS = 60;
    // The day is told too when zero is not today.
    const QString text = match.captured(1);
    if (const QDateTime shown = QLocale().toDateTime(text, QLocale::ShortFormat); shown.isValid()) {
        QVERIFY2(shown.date() != QDate::currentDate(), qPrintable(line));
        QVERIFY2(std::abs(shown.secsTo(zero)) <= SlackS, qPrintable(line));
        return;
    }
    const QTime shown = QLocale().toTime(text, QLocale::ShortFormat);
    QVERIFY2(shown.isValid(), qPrintable(text));
    const int off = std::abs(shown.secsTo(zero.time()));
    QVERIFY2(off <= SlackS || off >= 24 * 3600 - SlackS, qPrintable(line));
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

    if (idleCopy) {
        // A window at rest takes no name. It is up once its start stored its
        // defaults, and painted a moment later, when a name would be asked for.
        ProgramCopy &copy = launchCopy({"--shutdown", "45m"});
        QTRY_VERIFY_WITH_TIMEOUT(copy.settings().storedLines().contains("AutoStart"), StartLimitMs);
        QTest::qWait(1000);
        QVERIFY(!countdownNames().contains(nameOf(copy)));
    }
    const Asked asked = ask(option);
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

// A window that waits for a trigger counts for --status and --cancel, and is
// told in the asker's language, whatever the window's.
void tst_RunningCountdowns::waitingWindowIsListedAndPaused()
{
    SleepingChild child;
    const QString pid = child.pidText();
    QProcessEnvironment german;
    german.insert("LANGUAGE", "de");
    ProgramCopy &waiting = startCopy({"--shutdown", "--force", "--after-exit", pid, "5m"}, german);
    const QString line = QStringLiteral("%1: shut down, forced; Waiting: process %2 ends")
                             .arg(waiting.process.processId())
                             .arg(pid);

    Asked asked;
    // It says how it stands once the trigger has told; "Waiting…" before.
    QTRY_COMPARE_WITH_TIMEOUT((asked = ask("--status")).out, QStringList{line}, 20000);
    QCOMPARE(asked.exitCode, 0);
    const Asked cancelled = ask("--cancel");
    QCOMPARE(cancelled.exitCode, 0);
    QCOMPARE(cancelled.out, QStringList{"Paused " + line});
    QCOMPARE(ask("--status").exitCode, 1);
}

void tst_RunningCountdowns::squatterIsNotBelieved_data()
{
    QTest::addColumn<QString>("whose");
    QTest::newRow("under its own pid") << "own";
    QTest::newRow("under the pid of a process that is no countdown") << "other";
    QTest::newRow("under a countdown's pid, taken before it started") << "countdown";
}

// A program of the same user holding a countdown's name is not asked: what
// it would say is neither listed nor taken for a pause.
void tst_RunningCountdowns::squatterIsNotBelieved()
{
    QFETCH(QString, whose);

    std::optional<SleepingChild> other;
    Squatter squatter(m_bed.sessionBus().address());
    qint64 pid = QCoreApplication::applicationPid();
    if (whose == "other")
        pid = other.emplace().processId();
    ProgramCopy *late = nullptr;
    if (whose == "countdown") {
        // Started, but held before it runs the program, whose pid it keeps.
        auto copy = std::make_unique<ProgramCopy>(QString());
        copy->settings().writeSettings({{"KeepAwake", "0"}, {"WarnBefore", "0"}});
        copy->process.setArguments({"-c", "read go; exec \"$0\" \"$@\"", copy->program(),
                                    "--shutdown", "--force", "45m", "--go"});
        copy->process.setProgram("sh");
        copy->process.start();
        QVERIFY(copy->process.waitForStarted());
        pid = copy->process.processId();
        late = copy.get();
        m_copies.push_back(std::move(copy));
    }
    const QString name = QStringLiteral("org.quillfern.noctavo2.p%1").arg(pid);
    QVERIFY(squatter.take(name));
    if (late) {
        late->process.write("\n");
        // On the bus, and so asking for its name, which is held already.
        const QDBusConnection bus =
            QDBusConnection::connectToBus(m_bed.sessionBus().address(), "test");
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QStringList names = bus.interface()->registeredServiceNames().value();
                return std::any_of(names.begin(), names.end(), [&](const QString &connection) {
                    return connection.startsWith(':') &&
                           bus.interface()->servicePid(connection).value() == uint(pid);
                });
            }(),
            StartLimitMs);
    }

    const QString notAsked =
        QStringLiteral("noctavo2: %1 is held by process %2, which is not a countdown of yours: "
                       "not asked")
            .arg(name)
            .arg(QCoreApplication::applicationPid());
    const Asked status = ask("--status");
    QCOMPARE(status.exitCode, 1);
    QCOMPARE(status.out, QStringList{"No countdown is running."});
    QCOMPARE(ProgramCopy::withoutPlatformNotes(status.err), QStringList{notAsked});
    const Asked cancel = ask("--cancel");
    QCOMPARE(cancel.exitCode, 1);
    QCOMPARE(cancel.out, QStringList{"No countdown is running: nothing was paused."});
    QCOMPARE(squatter.calls, 0);
    if (late)
        QCOMPARE(late->process.state(), QProcess::Running);
    squatter.release();
}

// Sandboxed programs may each be pid 1 in a namespace of their own: each
// still has a name, and is listed and paused.
void tst_RunningCountdowns::countdownsInPidNamespacesAreEachReached()
{
    if (!canUnshare({"--pid", "--fork", "--mount-proc", "--kill-child"}))
        QSKIP("this process cannot start programs in pid namespaces of their own");
    std::vector<ProgramCopy *> sandboxed;
    for (const QString &action : {"--reboot", "--hibernate"}) {
        auto copy = std::make_unique<ProgramCopy>(QString());
        copy->settings().writeSettings({{"KeepAwake", "0"}, {"WarnBefore", "0"}});
        if (!m_bed.ownBusesIn(copy->process.processEnvironment()))
            qFatal("a copy would run off the private buses");
        copy->process.setArguments({"--pid", "--fork", "--mount-proc", "--kill-child",
                                    copy->program(), action, "30m", "--go"});
        copy->process.setProgram("unshare");
        copy->process.start();
        sandboxed.push_back(copy.get());
        m_copies.push_back(std::move(copy));
    }
    QTRY_COMPARE_WITH_TIMEOUT(countdownNames().size(), 2, StartLimitMs);

    const Asked asked = ask("--status");
    QCOMPARE(asked.exitCode, 0);
    QCOMPARE(asked.out.size(), 2);
    // Each line is one of the two, by the pid the session knows it by.
    std::set<qint64> parents;
    for (const QString &line : asked.out)
        parents.insert(parentOf(line.section(':', 0, 0).toLongLong()));
    QCOMPARE(parents, (std::set<qint64>{sandboxed[0]->process.processId(),
                                        sandboxed[1]->process.processId()}));

    const Asked cancelled = ask("--cancel");
    QCOMPARE(cancelled.exitCode, 0);
    QCOMPARE(cancelled.out.size(), 2);
    for (const QString &line : cancelled.out)
        QVERIFY2(line.startsWith("Paused "), qPrintable(line));
    QCOMPARE(ask("--status").exitCode, 1);
}

// A countdown of this user's that refuses the asker is said to refuse, not
// to be silent, and not taken for none: here one in a user namespace of its
// own, where it knows itself by another user than the bus knows it by.
void tst_RunningCountdowns::refusalIsSaidAsSuch()
{
    const QStringList asAnother = {"--user", "--map-user=" + QString::number(getuid() + 1000),
                                   "--map-group=" + QString::number(getgid() + 1000)};
    if (!canUnshare(asAnother))
        QSKIP("this process cannot start programs in user namespaces of their own");
    auto copy = std::make_unique<ProgramCopy>(QString());
    copy->settings().writeSettings({{"KeepAwake", "0"}, {"WarnBefore", "0"}});
    if (!m_bed.ownBusesIn(copy->process.processEnvironment()))
        qFatal("a copy would run off the private buses");
    copy->process.setArguments(asAnother +
                               QStringList{copy->program(), "--shutdown", "45m", "--go"});
    copy->process.setProgram("unshare");
    copy->process.start();
    const ProgramCopy &refusing = *copy;
    m_copies.push_back(std::move(copy));
    // unshare runs the program in its own place: the pid stays.
    QTRY_COMPARE_WITH_TIMEOUT(countdownNames(), QStringList{nameOf(refusing)}, StartLimitMs);

    const QStringList refused{"noctavo2: " + nameOf(refusing) + " refused the request"};
    for (const QString &option : {"--status", "--cancel"}) {
        const Asked asked = ask(option);
        QCOMPARE(asked.exitCode, 1);
        QCOMPARE(asked.out, QStringList());
        QCOMPARE(ProgramCopy::withoutPlatformNotes(asked.err), refused);
    }
}

void tst_RunningCountdowns::changedCopyIsNotBelieved_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("a copy byte for byte") << false;
    QTest::newRow("a copy of the same size with one byte changed") << true;
}

// Only a copy of this very program is asked: one the same size but for one
// changed byte is another program.
void tst_RunningCountdowns::changedCopyIsNotBelieved()
{
    QFETCH(bool, changed);

    ProgramCopy &copy =
        startCopy({"--shutdown", "--force", "45m", "--go"}, {}, [changed](ProgramCopy &unstarted) {
            if (changed)
                changeOneByte(unstarted.program());
        });
    const QString held = QStringLiteral("noctavo2: %1 is held by process %2, which is not a "
                                        "countdown of yours: not asked")
                             .arg(nameOf(copy))
                             .arg(copy.process.processId());
    const Asked status = ask("--status");
    QCOMPARE(status.exitCode, changed ? 1 : 0);
    QCOMPARE(status.out.size(), 1);
    QCOMPARE(status.out[0].startsWith(QString::number(copy.process.processId()) + ": shut down"),
             !changed);
    QCOMPARE(ProgramCopy::withoutPlatformNotes(status.err),
             changed ? QStringList{held} : QStringList());
}

// A process that took a name with another pid in it, and then became this
// program, still holds a name that is not its own: it is not asked (the
// connection it took the name on is read by no one), while the countdown it
// runs as, under its own name, is.
void tst_RunningCountdowns::nameOfAnotherPidIsNotBelieved()
{
    ProgramCopy copy{QString()};
    copy.settings().writeSettings({{"KeepAwake", "0"}, {"WarnBefore", "0"}});
    const QProcessEnvironment environment = copy.process.processEnvironment();
    if (!m_bed.ownBusesIn(environment))
        qFatal("a copy would run off the private buses");
    const QString taken = QStringLiteral("org.quillfern.noctavo2.p%1").arg(getpid());
    BecomesProgram child(environment, copy.program(), {"--shutdown", "--force", "45m", "--go"},
                         taken);
    QVERIFY(child.pid > 0);
    const QString own = QStringLiteral("org.quillfern.noctavo2.p%1").arg(child.pid);
    QTRY_COMPARE_WITH_TIMEOUT(countdownNames().size(), 2, StartLimitMs);
    QVERIFY(countdownNames().contains(own));

    const Asked status = ask("--status");
    QCOMPARE(status.exitCode, 0);
    QCOMPARE(status.out.size(), 1);
    QVERIFY2(status.out[0].startsWith(QString::number(child.pid) + ": shut down, forced"),
             qPrintable(status.out[0]));
    QCOMPARE(ProgramCopy::withoutPlatformNotes(status.err),
             QStringList{QStringLiteral("noctavo2: %1 is held by process %2, which is not a "
                                        "countdown of yours: not asked")
                             .arg(taken)
                             .arg(child.pid)});
}

// Names beside the countdowns' own, however alike, are not --status's to ask
// or to speak of.
void tst_RunningCountdowns::otherNamesAreLeftAlone()
{
    QDBusConnection other =
        QDBusConnection::connectToBus(m_bed.sessionBus().address(), "other names");
    const QStringList names{"org.quillfern.noctavo2", "org.quillfern.noctavo2.q4242",
                            "org.quillfern.noctavo2x.p4242"};
    for (const QString &name : names)
        QVERIFY(other.registerService(name));
    const Asked status = ask("--status");
    for (const QString &name : names)
        other.unregisterService(name);
    QDBusConnection::disconnectFromBus("other names");

    QCOMPARE(status.exitCode, 1);
    QCOMPARE(status.out, QStringList{"No countdown is running."});
    QCOMPARE(ProgramCopy::withoutPlatformNotes(status.err), QStringList());
}

QTEST_GUILESS_MAIN(tst_RunningCountdowns)
#include "tst_runningcountdowns.moc"
