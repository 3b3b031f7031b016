/*
 * Runs copies of the program whose Shutdown.dll is no loadable library, or whose working directory
 * holds a planted one, and judges each run by its standard error, its process state and the
 * recorded power calls. Both tests lay out files, settings and environment first and start the
 * process last, through startSuspendInOneSecond. A run without a usable module goes to
 * expectNothingDone, which wants the program still open and ends it; a run with one must exit by
 * itself after a single Suspend.
 */
#include "program/ProgramCopy.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The real program with a damaged, missing or planted power module. Each run
// counts one second and then wants Suspend, which the stand-in module records.
class tst_ModuleFaults : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills the table, then its partner runs
    // once per row, so the two must be renamed together.
    void fileThatIsNoLibraryIsNotUsed_data();
    void fileThatIsNoLibraryIsNotUsed();
    void moduleInCurrentFolderIsNeverLoaded_data();
    void moduleInCurrentFolderIsNeverLoaded();
};

namespace {

// Where a row puts the program's own module; the planted one lies in the working directory
// whatever the row.
enum class OwnModule
{
    None,
    Beside,
    InstallFolder,
    OnLoaderPath, // in the folder "{own}" of the loader path
};

const QString NothingDone = "Shutdown.dll provides no Suspend; nothing was done";

// qFatal stands in for QVERIFY here, because that macro returns without a value and cannot be used
// in a function that returns bytes.
QByteArray stubBytes()
{
    QFile module(SUSPEND_ONLY_MODULE);
    if (!module.open(QIODevice::ReadOnly))
        qFatal("cannot read the stand-in module");
    return module.readAll();
}

void startSuspendInOneSecond(ProgramCopy &run)
{
    run.writeAutoStart(1, settings::mode::Suspend, "0");
    run.process.start();
    QVERIFY(run.process.waitForStarted());
}

// Waits for the program to say that nothing could be done, then checks that it
// is still running (it stays open at zero) and ends it.
void expectNothingDone(ProgramCopy &run)
{
    // Each read empties the pipe's buffer, so the pieces are added up over the polls. The wait
    // also stops once the process is no longer running, so an early end is reported at once and
    // not after 10 s.
    QString said;
    QTRY_VERIFY_WITH_TIMEOUT(
        (said += QString::fromUtf8(run.process.readAllStandardError())).contains(NothingDone) ||
            run.process.state() != QProcess::Running,
        10000);
    QVERIFY2(
        run.process.state() == QProcess::Running,
        qPrintable(QString("ended (%1, exit status %2) saying: %3")
                       .arg(run.process.exitStatus() == QProcess::CrashExit ? "crashed" : "exited")
                       .arg(run.process.exitCode())
                       .arg(said)));
    QVERIFY2(said.contains(NothingDone), qPrintable(said));
    // The program would stay open, so it is ended here; the calls are read only once it is gone
    // and can add no more.
    run.process.kill();
    run.process.waitForFinished();
    QVERIFY(run.powerCalls().isEmpty());
}

} // namespace

// Has to stand outside the anonymous namespace, after the enum and before the first addColumn or
// QFETCH that uses it.
Q_DECLARE_METATYPE(OwnModule)

void tst_ModuleFaults::fileThatIsNoLibraryIsNotUsed_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QByteArray otherMachine = stubBytes();
    // The field is 16 bits wide, low byte first here: 0xb7 and 0 read as 0x00b7, 183. The rest of
    // the library stays intact, so only the machine can be the reason to turn it down.
    otherMachine[18] = char(0xb7); // e_machine: AArch64
    otherMachine[19] = 0;
    QTest::newRow("text file") << QByteArray("This is not a library.\n");
    QTest::newRow("empty file") << QByteArray();
    // The first 1024 bytes keep the header, so the file begins as a library and then breaks off.
    QTest::newRow("truncated library") << stubBytes().left(1024);
    QTest::newRow("library for another machine") << otherMachine;
    QTest::newRow("folder") << QByteArray(); // a null array: a folder of that name
}

void tst_ModuleFaults::fileThatIsNoLibraryIsNotUsed()
{
    QFETCH(QByteArray, bytes);
    ProgramCopy run({});
    if (bytes.isNull())
        QDir().mkpath(run.path("bin/Shutdown.dll"));
    else
        writeBytes(run.path("bin/Shutdown.dll"), bytes);

    startSuspendInOneSecond(run);
    expectNothingDone(run);
}

void tst_ModuleFaults::moduleInCurrentFolderIsNeverLoaded_data()
{
    QTest::addColumn<QString>("loaderPath"); // LD_LIBRARY_PATH, or null for none
    QTest::addColumn<OwnModule>("own");

    QTest::newRow("none of its own") << QString() << OwnModule::None;
    QTest::newRow("its own beside it") << QString() << OwnModule::Beside;
    QTest::newRow("its own installed") << QString() << OwnModule::InstallFolder;
    // The loader takes an empty part of the path, before or after a colon, as the current folder,
    // which is where the planted module lies.
    QTest::newRow("loader path with an empty part, its own beside it")
        << "/nonexistent-lib:" << OwnModule::Beside;
    QTest::newRow("loader path with an empty part, its own installed")
        << ":/nonexistent-lib" << OwnModule::InstallFolder;
    QTest::newRow("loader path of the current folder, its own beside it")
        << "." << OwnModule::Beside;
    QTest::newRow("loader path of the current folder, its own installed")
        << "." << OwnModule::InstallFolder;
    QTest::newRow("loader path with an empty part, none of its own")
        << ":/nonexistent-lib" << OwnModule::None;
    QTest::newRow("loader path of the current folder, none of its own") << "." << OwnModule::None;
    // Seen from the working directory "current", "../current" is that same folder again.
    QTest::newRow("loader path with a relative part, none of its own")
        << "/nonexistent-lib:../current" << OwnModule::None;
    // The empty part comes first, so the search meets the planted module's folder before the
    // program's own. The copy's folder is not known yet, hence the placeholder.
    QTest::newRow("its own on the loader path after an empty part")
        << ":{own}" << OwnModule::OnLoaderPath;
}

// The program runs from a folder holding a planted "Shutdown.dll": that one
// is never loaded, and the program's own module is used where it has one.
void tst_ModuleFaults::moduleInCurrentFolderIsNeverLoaded()
{
    QFETCH(QString, loaderPath);
    QFETCH(OwnModule, own);
    ProgramCopy run(own == OwnModule::Beside ? SUSPEND_ONLY_MODULE : QString());
    if (own == OwnModule::InstallFolder) {
        const QString folder = run.path(QStringLiteral(MODULE_INSTALL_DIR));
        QDir().mkpath(folder);
        // QFile::copy creates no folders, so mkpath has to come before it.
        QVERIFY(QFile::copy(SUSPEND_ONLY_MODULE, folder + "/Shutdown.dll"));
    }
    if (own == OwnModule::OnLoaderPath) {
        const QString folder = run.path("loader-path");
        QDir().mkpath(folder);
        QVERIFY(QFile::copy(SUSPEND_ONLY_MODULE, folder + "/Shutdown.dll"));
        loaderPath.replace("{own}", folder);
    }
    const QString current = run.path("current");
    QDir().mkpath(current);
    QVERIFY(QFile::copy(PLANTED_MODULE, current + "/Shutdown.dll"));
    run.process.setWorkingDirectory(current);
    QProcessEnvironment env = run.environment();
    // A null path removes the variable, so that a value from the surrounding environment cannot
    // change what the row tests.
    if (loaderPath.isNull())
        env.remove("LD_LIBRARY_PATH");
    else
        env.insert("LD_LIBRARY_PATH", loaderPath);
    run.process.setProcessEnvironment(env);

    startSuspendInOneSecond(run);
    if (own == OwnModule::None) {
        expectNothingDone(run);
    } else {
        QVERIFY(run.process.waitForFinished(10000));
        QCOMPARE(run.process.exitCode(), 0);
        QCOMPARE(run.powerCalls(), QStringList{"Suspend"});
    }
    // Looked for after both branches: a run that did its Suspend properly could still have loaded
    // the planted module too.
    QVERIFY(!QFile::exists(current + "/planted-module-was-loaded"));
}

QTEST_GUILESS_MAIN(tst_ModuleFaults)
#include "tst_modulefaults.moc"
