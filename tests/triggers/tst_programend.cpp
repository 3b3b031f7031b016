#include "TriggerRun.h"
#include "support/SleepingChild.h"

#include "triggers/Processes.h"
#include "triggers/ProgramEnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>

using triggers::Standing;
using triggers::Wish;

namespace {

// An end is told by a notifier at once, or by /proc within a poll: more is a fault.
constexpr int FiresWithinMs = 5000;
// Two polls, in which a trigger that should wait on must not have fired.
constexpr int TwoPollsMs = 2200;

std::unique_ptr<QProcess> started(const QString &program)
{
    auto process = std::make_unique<SleepingChild>(program);
    if (!process->waitForStarted())
        qFatal("cannot start %s", qPrintable(program));
    return process;
}

void end(QProcess &process)
{
    process.kill();
    process.waitForFinished();
}

} // namespace

// --after-exit with real processes: fires when they have ended, and not before.
class tst_ProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firesWhenTheProcessEnds();
    void byNameWaitsForEveryOneOfThatName();
    void byNameWaitsForOneStartedMeanwhile();
    void aPidNowAnotherProcessHasEnded();
    void tellsWhatItWaitsFor();
    void aZombieHasEnded();
    void manyByNameHoldFewFileDescriptors();
    void anotherUsersOfThatNameIsNotWaitedFor();

private:
    QTemporaryDir m_dir;
    QString m_program; // a copy of sleep with a name no other process has
};

void tst_ProgramEnd::initTestCase()
{
    m_program = m_dir.filePath(QStringLiteral("nocwait%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), m_program));
    QVERIFY(QFile::setPermissions(m_program, QFile::ReadOwner | QFile::ExeOwner));
}

void tst_ProgramEnd::firesWhenTheProcessEnds()
{
    const auto child = started(m_program);
    TriggerRun run(Wish{Standing::Kind::ProgramEnds, QString::number(child->processId()), 0, {}});
    QTRY_VERIFY(run.waiter.standing());
    QTest::qWait(TwoPollsMs);
    QVERIFY(!run.fired());
    QVERIFY(run.waiter.waiting());
    end(*child);
    QTRY_VERIFY_WITH_TIMEOUT(run.fired(), FiresWithinMs);
    QVERIFY(!run.waiter.waiting());
}

void tst_ProgramEnd::byNameWaitsForEveryOneOfThatName()
{
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < 3; ++i)
        copies.push_back(started(m_program));
    TriggerRun run(Wish{Standing::Kind::ProgramEnds, QFileInfo(m_program).fileName(), 0, {}});
    QTRY_VERIFY(run.waiter.standing());
    end(*copies[0]);
    end(*copies[2]);
    QTest::qWait(TwoPollsMs);
    QVERIFY2(!run.fired(), "fired with one of the three still running");
    end(*copies[1]);
    QTRY_VERIFY_WITH_TIMEOUT(run.fired(), FiresWithinMs);
}

void tst_ProgramEnd::byNameWaitsForOneStartedMeanwhile()
{
    const auto first = started(m_program);
    TriggerRun run(Wish{Standing::Kind::ProgramEnds, QFileInfo(m_program).fileName(), 0, {}});
    QTRY_VERIFY(run.waiter.standing());
    const auto second = started(m_program);
    end(*first);
    QTest::qWait(TwoPollsMs);
    QVERIFY2(!run.fired(), "fired while one by that name still runs");
    end(*second);
    QTRY_VERIFY_WITH_TIMEOUT(run.fired(), FiresWithinMs);
}

// Pause, the process ends and its pid is given to another: Go again must not
// wait on the stranger. The kernel gives a pid again only when asked to
// (ns_last_pid, root only), and another process may take it first.
void tst_ProgramEnd::aPidNowAnotherProcessHasEnded()
{
    auto child = started(m_program);
    const qint64 pid = child->processId();
    TriggerRun run(Wish{Standing::Kind::ProgramEnds, QString::number(pid), 0, {}});
    QTRY_VERIFY(run.waiter.standing());
    run.waiter.stop();
    end(*child);
    QFile lastPid(QStringLiteral("/proc/sys/kernel/ns_last_pid"));
    if (!lastPid.open(QIODevice::WriteOnly) || lastPid.write(QByteArray::number(pid - 1)) < 0)
        QSKIP("the kernel will not give a pid again here");
    lastPid.close();
    const auto stranger = started(m_program);
    if (stranger->processId() != pid)
        QSKIP("another process took the pid first");
    run.waiter.start();
    QTRY_VERIFY_WITH_TIMEOUT(run.fired(), FiresWithinMs);
    QVERIFY(stranger->state() == QProcess::Running);
}

void tst_ProgramEnd::tellsWhatItWaitsFor()
{
    const auto child = started(m_program);
    const QString name = QFileInfo(m_program).fileName();
    TriggerRun run(Wish{Standing::Kind::ProgramEnds, name, 0, {}});
    QTRY_VERIFY(run.waiter.standing());
    QCOMPARE(run.waiter.standing()->kind, Standing::Kind::ProgramEnds);
    QCOMPARE(run.waiter.standing()->subject, name);
    run.waiter.stop();
    QVERIFY(!run.waiter.standing());
    QVERIFY(!run.waiter.waiting());
}

// Ended but not reaped: its parent (here a sleep that never waits) has not
// asked. It runs no more, whether waited on by pid or by name.
void tst_ProgramEnd::aZombieHasEnded()
{
    QProcess parent;
    parent.start("/bin/sh",
                 {"-c", QStringLiteral("'%1' 300 & echo $!; exec sleep 300").arg(m_program)});
    const auto ended = qScopeGuard([&] {
        parent.kill(); // its child, ended or not, goes with it to be reaped
        parent.waitForFinished();
    });
    QVERIFY(parent.waitForReadyRead());
    const QString pid = QString::fromLatin1(parent.readLine().trimmed());
    QVERIFY(triggers::processes::running(pid));
    QVERIFY(::kill(pid.toInt(), SIGKILL) == 0);
    const auto zombie = [&] {
        QFile stat("/proc/" + pid + "/stat");
        return stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ");
    };
    QTRY_VERIFY(zombie());
    QVERIFY(!triggers::processes::running(pid));
    QVERIFY(!triggers::processes::running(QFileInfo(m_program).fileName()));
    for (const QString &target : {pid, QFileInfo(m_program).fileName()}) {
        TriggerRun run(Wish{Standing::Kind::ProgramEnds, target, 0, {}});
        QTRY_VERIFY_WITH_TIMEOUT(run.fired(), FiresWithinMs);
    }
}

// Each pidfd is a file descriptor: past a few hundred processes the rest
// are read from /proc, and the program keeps descriptors for everything else.
void tst_ProgramEnd::manyByNameHoldFewFileDescriptors()
{
    constexpr int Many = triggers::ProgramEnd::MostPidfds + 60;
    const auto descriptors = [] {
        return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
    };
    QProcess starter;
    starter.start("/bin/sh",
                  {"-c", QStringLiteral("for i in $(seq %1); do '%2' 300 & done; echo; wait")
                             .arg(Many)
                             .arg(m_program)});
    const QString name = QFileInfo(m_program).fileName();
    const auto ended = qScopeGuard([&] {
        for (const triggers::processes::Process &process : triggers::processes::named(name))
            ::kill(process.pid, SIGKILL);
        starter.waitForFinished();
    });
    QVERIFY(starter.waitForReadyRead(30000));
    QTRY_COMPARE_WITH_TIMEOUT(triggers::processes::named(name).size(), size_t(Many), 30000);
    const int before = descriptors();
    {
        TriggerRun run(Wish{Standing::Kind::ProgramEnds, name, 0, {}});
        QTRY_VERIFY(run.waiter.standing());
        const int held = descriptors() - before;
        QVERIFY2(held <= triggers::ProgramEnd::MostPidfds + 10, qPrintable(QString::number(held)));
        QTest::qWait(TwoPollsMs);
        QVERIFY(!run.fired());
        // Those without a pidfd: only polling tells of their end.
        for (const triggers::processes::Process &process : triggers::processes::named(name))
            ::kill(process.pid, SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(run.fired(), FiresWithinMs * 2);
    }
}

// A program of that name that another user runs is not this user's to
// wait for. Only root can start one as another user.
void tst_ProgramEnd::anotherUsersOfThatNameIsNotWaitedFor()
{
    if (::getuid() != 0)
        QSKIP("starting a process as another user needs root");
    constexpr uid_t Nobody = 65534;
    QTemporaryDir shared;
    const QString program = shared.filePath(QFileInfo(m_program).fileName());
    QVERIFY(QFile::copy(m_program, program));
    const auto everyone = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(shared.path(), everyone));
    QVERIFY(QFile::setPermissions(program, everyone));
    QProcess foreign;
    const auto ended = qScopeGuard([&] {
        foreign.kill();
        foreign.waitForFinished();
    });
    foreign.setChildProcessModifier([] {
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(126);
    });
    foreign.start(program, {"300"});
    QVERIFY(foreign.waitForStarted());
    QTRY_VERIFY(QFileInfo("/proc/" + QString::number(foreign.processId())).ownerId() == Nobody);

    const QString name = QFileInfo(m_program).fileName();
    QVERIFY(triggers::processes::named(name).empty());
    QVERIFY(!triggers::processes::running(name));
    TriggerRun run(Wish{Standing::Kind::ProgramEnds, name, 0, {}});
    QTRY_VERIFY_WITH_TIMEOUT(run.fired(), FiresWithinMs);
    QCOMPARE(foreign.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(tst_ProgramEnd)
#include "tst_programend.moc"
