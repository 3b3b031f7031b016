#include "support/ToneRecorder.h"
#include "support/ValidationTexts.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QFile>
#include <QTest>

#include <climits>
#include <sys/stat.h>

using platform::IDOK;

// Every key of the settings file holding the same hand-typed odd text: the
// window opens and runs on what it reads, and no key's text is lost.
class tst_OddSettings : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyHoldingOddText_data();
    void everyKeyHoldingOddText();
    void fileTurnedFifoWhileCountingHoldsNoTick();
};

namespace {
const QStringList Keys{"TimeValue",  "TimeUnits", "ShutdownMode", "ForceClose",
                       "AutoStart",  "Beep",      "Minimize",     "Transparency",
                       "WarnBefore", "KeepAwake", "RemindBefore", "Tray"};
}

void tst_OddSettings::everyKeyHoldingOddText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    const QString forty = "1234567890123456789012345678901234567890";
    QTest::newRow("spaces around") << "  7  " << 7;
    QTest::newRow("quoted spaces") << "\"  7  \"" << 7;
    QTest::newRow("plus sign") << "+3" << 3;
    QTest::newRow("minus sign") << "-2" << -2;
    QTest::newRow("forty digits saturate") << forty << INT_MAX;
    QTest::newRow("word") << "word" << 0;
    QTest::newRow("quoted word") << "\"word\"" << 0;
    QTest::newRow("semicolon") << "4;rest" << 4;
    QTest::newRow("serialised garbage") << "@Variant(garbage)" << 0;
    QTest::newRow("bytes") << "@ByteArray(9)" << 9;
    QTest::newRow("list") << "2, 1" << 2;
}

void tst_OddSettings::everyKeyHoldingOddText()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    QMap<QString, QString> file;
    for (const QString &key : Keys)
        file.insert(key, typed);

    TimerDlgFixture f(file);
    QCOMPARE(f.countEdit()->text(), QString::number(value));
    QCOMPARE(f.button(IDC_FORCE)->isChecked(), value == 1 || value == 2);
    f.click(IDOK);
    if (value >= 0 && value <= 3000) {
        QVERIFY(f.messages().texts.isEmpty());
        QVERIFY(f.counting());
        ToneRecorder recorder;
        f.tick();
        // A tick sounds only for a "Beep" of 1, and none of these reads 1.
        QCOMPARE(recorder.tones, 0);
        f.click(IDOK);
    } else {
        QCOMPARE(f.messages().texts, {CountRangeMessage});
    }
    QVERIFY(f.dialog().isVisible());
    QVERIFY(f.powerCalls().isEmpty());

    // Every key was there, so the file stands as it was typed.
    QCOMPARE(f.settings().storedLines(), file);
}

// Each tick reads the store: opening a FIFO there would wait for a writer
// that never comes, and the action at zero with it.
void tst_OddSettings::fileTurnedFifoWhileCountingHoldsNoTick()
{
    TimerDlgFixture f({{"TimeValue", "2"},
                       {"TimeUnits", "1"},
                       {"ShutdownMode", "1"},
                       {"ForceClose", "0"},
                       {"Beep", "0"}});
    f.click(IDOK);
    QVERIFY(f.counting());
    QVERIFY(QFile::remove(f.settings().filePath()));
    QCOMPARE(mkfifo(QFile::encodeName(f.settings().filePath()).constData(), 0600), 0);

    f.tick();
    QCOMPARE(f.dialog().windowTitle(), "1 Seconds");
    f.tick();
    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
    QVERIFY(f.closed());
}

QTEST_MAIN(tst_OddSettings)
#include "tst_oddsettings.moc"
