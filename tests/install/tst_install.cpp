#include "harness/PowerTestBed.h"
#include "support/ScratchSettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using harness::Logind;

// The program as a user gets it from `cmake --install`: files where the
// desktop looks for them, and a program that finds its own installed module.
class tst_Install : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesLandWhereTheDesktopLooks_data();
    void filesLandWhereTheDesktopLooks();
    void installedProgramUsesItsInstalledModule();

private:
    QTemporaryDir m_prefix;
    harness::PowerTestBed m_bed;
};

void tst_Install::initTestCase()
{
    QProcess install;
    // Merged, so that readAll() below also shows what cmake wrote to standard error.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(CMAKE_COMMAND_PATH,
                  {"--install", NOCTAVO_BUILD_DIR, "--prefix", m_prefix.path()});
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    QString error;
    QVERIFY2(m_bed.start(&error), qPrintable(error));
}

void tst_Install::filesLandWhereTheDesktopLooks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");

    QTest::newRow("program") << "bin/noctavo2" << true;
    QTest::newRow("module") << QString(NOCTAVO_MODULE_DIR) + "/Shutdown.dll" << false;
    QTest::newRow("desktop entry") << "share/applications/org.quillfern.noctavo2.desktop" << false;
    QTest::newRow("metainfo") << "share/metainfo/org.quillfern.noctavo2.metainfo.xml" << false;
    QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/noctavo2.svg" << false;
    QTest::newRow("manual page") << "share/man/man1/noctavo2.1.gz" << false;
    QTest::newRow("help viewer's pages") << "share/help/C/noctavo2/index.page" << false;
    QTest::newRow("help's HTML copy") << "share/noctavo2/help/C/index.html" << false;
    QTest::newRow("help viewer's pages, translated")
        << "share/help/de/noctavo2/index.page" << false;
    QTest::newRow("help's HTML copy, translated") << "share/noctavo2/help/de/index.html" << false;
}

void tst_Install::filesLandWhereTheDesktopLooks()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(QDir(m_prefix.path()).filePath(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    // Compared both ways: a data file that carries an execute bit fails as well as a program
    // without one.
    QCOMPARE(file.isExecutable(), executable);
}

void tst_Install::installedProgramUsesItsInstalledModule()
{
    // Set before the run, because behaveLike() resets the mock. This behaviour refuses the flag
    // 0x10; the request expected below carries only 1, so it is accepted at once and no second one
    // follows.
    m_bed.loginManager().behaveLike(Logind::From248To256);
    ScratchSettings config;
    config.writeSettings(countdownSettings("2", settings::unit::Seconds, settings::mode::Suspend,
                                           "0", {{"AutoStart", "1"}}));

    QProcessEnvironment additions;
    // Keeps the run on the scratch settings instead of those of the user who runs the tests.
    additions.insert("XDG_CONFIG_HOME", config.folder());
    additions.insert("QT_QPA_PLATFORM", "offscreen");
    additions.insert("LD_DEBUG", "files"); // the loader names each library it starts
    const harness::ProgramRun run = m_bed.run(m_prefix.filePath("bin/noctavo2"), additions, 15000);

    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(m_bed.loginManager().requestTexts(), QStringList{"SuspendWithFlags(1)"});
    const QString installed =
        QDir(m_prefix.path()).filePath(QString(NOCTAVO_MODULE_DIR) + "/Shutdown.dll");
    const QStringList loaded = run.errorLines.filter("calling init:").filter("Shutdown.dll");
    // Exactly one: a further copy loaded from elsewhere, such as the build tree, would fail here,
    // and first() below needs an entry.
    QCOMPARE(loaded.size(), 1);
    // Takes what follows the marker: "123: calling init: /p/Shutdown.dll" gives "/p/Shutdown.dll".
    const QString loadedPath = loaded.first().section("calling init: ", 1);
    // Canonical paths, so that a symbolic link or a ".." in either spelling does not make the same
    // file look different.
    QCOMPARE(QFileInfo(loadedPath).canonicalFilePath(), QFileInfo(installed).canonicalFilePath());
}

QTEST_GUILESS_MAIN(tst_Install)
#include "tst_install.moc"
