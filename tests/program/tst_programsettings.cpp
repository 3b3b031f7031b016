#include "program/ProgramCopy.h"
#include "support/OrdinaryPermissions.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The real program on a settings folder it cannot write into.
class tst_ProgramSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readOnlyFolderWithLockLeftBehindIsReadAndLeftAlone();
};

void tst_ProgramSettings::initTestCase()
{
    obeyFilePermissions();
}

// A lock file in a folder that cannot be written once made the first
// settings read wait for it forever: the window never came up.
void tst_ProgramSettings::readOnlyFolderWithLockLeftBehindIsReadAndLeftAlone()
{
    ProgramCopy run(SUSPEND_ONLY_MODULE);
    run.writeAutoStart(1, settings::mode::Suspend, "0");
    const QString folder = run.settings().storeFolder();
    QFile lock(run.settings().filePath() + ".lock");
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("4242\nnoctavo2\nsomehost\n");
    lock.close();
    const QStringList before = QDir(folder).entryList(QDir::Files);
    QFile settings(run.settings().filePath());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    settings.close();
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    run.process.start();
    const bool ended = run.process.waitForFinished(10000);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!ended)
        run.process.kill();

    QVERIFY2(ended, "the program did not get past its settings");
    QCOMPARE(run.process.exitCode(), 0);
    QCOMPARE(run.powerCalls(), QStringList{"Suspend"});
    QCOMPARE(QDir(folder).entryList(QDir::Files), before);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), stored);
}

QTEST_GUILESS_MAIN(tst_ProgramSettings)
#include "tst_programsettings.moc"
