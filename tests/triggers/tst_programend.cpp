#include "TriggerRun.h"
#include "support/SleepingChild.h"

#include "triggers/Processes.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

QTEST_GUILESS_MAIN(tst_ProgramEnd)
#include "tst_programend.moc"
