/*
 * Checks how processes are looked up in a folder shaped like /proc, and how ProgramEnd decides
 * from it that a program has ended. FakeProc writes the files of a pid into a temporary folder and
 * hands out a Table naming that folder and a fixed user; the lookups and the trigger take this
 * table in place of the kernel's. A test puts its entries in place, calls start(), changes the
 * entries and calls poll() itself, so no timer or event loop takes part. What start() found is
 * what later polls are judged against, so entries to be waited for must exist before it.
 */
#include "triggers/Processes.h"
#include "triggers/ProgramEnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using triggers::ProgramEnd;
namespace processes = triggers::processes;

namespace {

// Passed in the table as this user, so the results do not depend on which uid runs the test, root
// included.
constexpr uint Me = 1000;
constexpr uint Other = 1001;

// A folder laid out as /proc is, with the entries the triggers read, so that
// states, owners and reused pids can be set that real processes give only
// to root or by chance.
class FakeProc
{
public:
    // An aggregate filled by position: the order of the fields matters to the rows below, and
    // those left out keep their defaults. Entry{"render"} is a sleeping process of Me, started at
    // tick 4242.
    struct Entry
    {
        QString comm;
        char state = 'S';
        // Pid and start time together identify a process; the pid alone may later belong to
        // another.
        unsigned long long startTicks = 4242;
        uint realUid = Me;
        uint effectiveUid = Me;
        QByteArray cmdline; // empty: the comm, as the kernel writes it
    };

    // The table carries a path to a folder that is deleted with this object, so the FakeProc must
    // outlive whatever reads through the table.
    processes::Table table() const { return {m_dir.path(), Me}; }

    // Replaces whatever the pid had before, which is how a test turns a running process into a
    // zombie or hands its pid to another.
    void set(pid_t pid, const Entry &entry)
    {
        const QString folder = m_dir.filePath(QString::number(pid));
        QDir().mkpath(folder);
        // The start time has to land in field 22, as in the kernel's stat: pid, name and state,
        // then eighteen numbers before it. The name goes in unescaped, parentheses and all.
        write(folder + "/stat", QStringLiteral("%1 (%2) %3 1 1 1 0 -1 4194304 0 0 0 0 0 0 0 0 "
                                               "20 0 1 0 %4 1000000 100\n")
                                    .arg(pid)
                                    .arg(entry.comm)
                                    .arg(QLatin1Char(entry.state))
                                    .arg(entry.startTicks)
                                    .toUtf8());
        write(folder + "/comm", entry.comm.toUtf8() + '\n');
        // The Uid line holds the real, effective, saved and filesystem uid in that order; the last
        // three take the effective one. Real Other with effective Me gives 1001 1000 1000 1000.
        write(folder + "/status",
              QStringLiteral("Name:\t%1\nUmask:\t0022\nState:\t%2\nTgid:\t%3\nPid:\t%3\nPPid:\t1\n"
                             "TracerPid:\t0\nUid:\t%4\t%5\t%5\t%5\nGid:\t%4\t%4\t%4\t%4\n")
                  .arg(entry.comm)
                  .arg(QLatin1Char(entry.state))
                  .arg(pid)
                  .arg(entry.realUid)
                  .arg(entry.effectiveUid)
                  .toUtf8());
        // isNull and not isEmpty: an array never assigned is null, while "" would still write an
        // empty file. The added zero ends the argument, as in the kernel's file.
        write(folder + "/cmdline",
              entry.cmdline.isNull() ? entry.comm.toUtf8() + '\0' : entry.cmdline);
    }

    void remove(pid_t pid) { QDir(m_dir.filePath(QString::number(pid))).removeRecursively(); }

private:
    // A failure ends the whole program, because a QVERIFY here would return from this helper alone
    // and let the test go on with half an entry. The file is closed on return, so a lookup
    // straight after set() sees its full text.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) < 0)
            qFatal("cannot write %s", qPrintable(path));
    }

    QTemporaryDir m_dir;
};

using Entry = FakeProc::Entry;

} // namespace

// Test columns store values by meta type, and the macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(FakeProc::Entry)

// What /proc says of the processes waited on, and the trigger that polls it
// where no pidfd tells: ended, not yet reaped, another user's, or a pid
// given to a later process.
class tst_ProcessTable : public QObject
{
    Q_OBJECT

private slots:
    void runsOnlyUntilItHasEnded_data();
    void runsOnlyUntilItHasEnded();
    void byNameOnlyThisUsersOwn_data();
    void byNameOnlyThisUsersOwn();
    void pollingFiresWhenTheProcessWatchedEnds_data();
    void pollingFiresWhenTheProcessWatchedEnds();
    void byNameFiresOnlyWhenNoneOfThisUsersIsLeft();
};

void tst_ProcessTable::runsOnlyUntilItHasEnded_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("runs");

    QTest::newRow("sleeping") << Entry{"job", 'S'} << true;
    QTest::newRow("running") << Entry{"job", 'R'} << true;
    QTest::newRow("stopped") << Entry{"job", 'T'} << true;
    QTest::newRow("ended, not yet reaped") << Entry{"job", 'Z'} << false;
    QTest::newRow("dead") << Entry{"job", 'X'} << false;
    // The fields are counted from the name's last parenthesis.
    QTest::newRow("a name that looks like fields") << Entry{"a) Z (b", 'S'} << true;
    // The line starts "700 (a) S (b) Z": counted from the first parenthesis the state would be S,
    // still running; from the last it is Z.
    QTest::newRow("a zombie with such a name") << Entry{"a) S (b", 'Z'} << false;
}

void tst_ProcessTable::runsOnlyUntilItHasEnded()
{
    QFETCH(Entry, entry);
    QFETCH(bool, runs);
    FakeProc proc;
    proc.set(700, entry);
    QCOMPARE(processes::find(700, proc.table()).has_value(), runs);
    // A target in digits is taken as a pid: the entry's name is "job" in the plain rows, yet "700"
    // finds it.
    QCOMPARE(processes::running("700", proc.table()), runs);
    if (runs)
        QCOMPARE(processes::find(700, proc.table())->startTicks, entry.startTicks);
    QVERIFY(!processes::running("701", proc.table()));
}

void tst_ProcessTable::byNameOnlyThisUsersOwn_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("found");

    QTest::newRow("ours, by its command name") << Entry{"render"} << true;
    QTest::newRow("another user's") << Entry{"render", 'S', 4242, Other, Other} << false;
    // Who started it, not whose rights it runs with.
    QTest::newRow("another's, running with our rights")
        << Entry{"render", 'S', 4242, Other, Me} << false;
    QTest::newRow("ours, running with root's") << Entry{"render", 'S', 4242, Me, 0} << true;
    // The _qba literal keeps its length, so the zeros between arguments survive. The first
    // argument's file name, "render", matches although the comm is python3.
    QTest::newRow("ours, by the file its command line starts with")
        << Entry{"python3", 'S', 4242, Me, Me, "/usr/local/bin/render\0--all\0"_qba} << true;
    // Begins with the name sought, so a comparison by prefix would wrongly find it.
    QTest::newRow("ours, another name") << Entry{"renderer"} << false;
    QTest::newRow("an argument of that name is not it")
        << Entry{"python3", 'S', 4242, Me, Me, "python3\0render\0"_qba} << false;
    QTest::newRow("ours, ended, not yet reaped") << Entry{"render", 'Z'} << false;
}

void tst_ProcessTable::byNameOnlyThisUsersOwn()
{
    QFETCH(Entry, entry);
    QFETCH(bool, found);
    FakeProc proc;
    proc.set(700, entry);
    const std::vector<processes::Process> named = processes::named("render", proc.table());
    // The bool becomes 0 or 1, the number of matches expected from a single entry.
    QCOMPARE(named.size(), size_t(found));
    QCOMPARE(processes::running("render", proc.table()), found);
}

void tst_ProcessTable::pollingFiresWhenTheProcessWatchedEnds_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("gone");
    QTest::addColumn<Entry>("then");

    // Three endings for each of two kinds of target make six rows; the kind goes into the row's
    // name to keep the names distinct.
    for (const QString &target : {QStringLiteral("700"), QStringLiteral("render")}) {
        const QByteArray by = target == "700" ? "by pid" : "by name";
        QTest::addRow("%s, its entry gone", by.constData()) << target << true << Entry{};
        QTest::addRow("%s, ended, not yet reaped", by.constData())
            << target << false << Entry{"render", 'Z'};
        // The same pid, started later: another process.
        QTest::addRow("%s, its pid now another's", by.constData())
            << target << false << Entry{"other", 'S', 9999};
    }
}

void tst_ProcessTable::pollingFiresWhenTheProcessWatchedEnds()
{
    QFETCH(QString, target);
    QFETCH(bool, gone);
    QFETCH(Entry, then);
    FakeProc proc;
    proc.set(700, Entry{"render"});
    ProgramEnd end(target, proc.table());
    end.start();
    QVERIFY(!end.fired());
    QVERIFY2(end.polled(), "no pidfd for a table that is not the kernel's");
    // A poll with nothing changed comes first, so that the firing below can be put down to the
    // change alone.
    end.poll();
    QVERIFY2(!end.fired(), "fired while it runs");

    if (gone)
        proc.remove(700);
    else
        proc.set(700, then);
    // In the row by pid with the pid reused, 700 is running at both polls; the start tick, 9999
    // against 4242 before, is what shows the first process has ended.
    end.poll();
    QVERIFY(end.fired());
}

void tst_ProcessTable::byNameFiresOnlyWhenNoneOfThisUsersIsLeft()
{
    FakeProc proc;
    proc.set(700, Entry{"render"});
    proc.set(701, Entry{"render"});
    proc.set(702, Entry{"render", 'S', 4242, Other, Other});
    // This process itself, by that name: not waited for.
    proc.set(::getpid(), Entry{"render"});
    ProgramEnd end("render", proc.table());
    end.start();
    proc.set(700, Entry{"render", 'Z'});
    end.poll();
    QVERIFY2(!end.fired(), "fired with one of two still running");
    proc.remove(701);
    // Two entries named render remain, 702 and this process's own, so firing now shows that
    // neither was counted.
    end.poll();
    QVERIFY2(end.fired(), "another user's process of that name was waited for");

    // Only another user's: there is nothing of ours to wait for.
    FakeProc others;
    others.set(702, Entry{"render", 'S', 4242, Other, Other});
    ProgramEnd none("render", others.table());
    // With no process to wait for, start() itself fires; no poll is needed.
    none.start();
    QVERIFY(none.fired());
}

QTEST_GUILESS_MAIN(tst_ProcessTable)
#include "tst_processtable.moc"
