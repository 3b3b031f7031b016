#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QCoreApplication>
#include <QTest>

using platform::IDOK;

// No usable Shutdown.dll where the program looks (MODULE_FAULT "missing":
// none at all; "unusable": a file of that name on the loader's path that is
// no library): said at Go, and again at zero, and nothing is called.
class tst_NoModule : public QObject
{
    Q_OBJECT

private slots:
    void toldAtGoAndAtZero();
};

void tst_NoModule::toldAtGoAndAtZero()
{
    const QString loaderFolder = qEnvironmentVariable("LD_LIBRARY_PATH");
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString why =
        qEnvironmentVariable("MODULE_FAULT") == "unusable"
            ? "Shutdown.dll could not be loaded from " + loaderFolder + "/Shutdown.dll"
            : "Shutdown.dll was not found (looked in " + programFolder + ", " + programFolder +
                  "/" + MODULE_DIR_FROM_PROGRAM + ", " + loaderFolder;
    TimerDlgFixture f(
        countdownSettings("1", settings::unit::Seconds, settings::mode::Hibernate, "1"));
    f.click(IDOK);
    QTRY_COMPARE(f.messages().texts.size(), 1);
    f.tick();

    const QStringList texts = f.messages().texts;
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[0].startsWith("Nothing will be done at zero: " + why), qPrintable(texts[0]));
    QVERIFY2(texts[0].endsWith(
                 ".\n\nThe countdown goes on: you may choose another action while it counts."),
             qPrintable(texts[0]));
    QVERIFY2(texts[1].startsWith("Could not hibernate: " + why), qPrintable(texts[1]));
    QVERIFY(!f.closed());
    QCOMPARE(f.notPausedAtZero(), QString());
    QVERIFY(f.powerCalls().isEmpty());
    QVERIFY(TimerDlgFixture::testBed().loginManager().requestTexts().isEmpty());
}

QTEST_MAIN(tst_NoModule)
#include "tst_nomodule.moc"
