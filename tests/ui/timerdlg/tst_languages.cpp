#include "platform/ui/BuiltInCatalogues.h"
#include "platform/ui/Translations.h"
#include "ui/DefaultsDlg.h"
#include "ui/PowerActionTexts.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using platform::IDOK;

// The window in other languages: the handlers that decide by a control's
// text still count, pause and cycle, and nothing stored follows the language.
class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    void countdownPauseAndUnitCycle_data();
    void countdownPauseAndUnitCycle();
    void storedCodesAndKeysStayTheSame();
    void validationMessagesAreTranslated();
    void standardButtonsComeFromQtsTranslations();
    void unknownLanguageKeepsEnglish();
    void englishCountsOneSecondInTheSingular_data();
    void englishCountsOneSecondInTheSingular();
    void catalogueChosenInTheTranslatorsOrder_data();
    void catalogueChosenInTheTranslatorsOrder();
    void everyLanguageBuiltInIsRead();
    void programFileWithoutCataloguesHasNone();
};

void tst_Languages::countdownPauseAndUnitCycle_data()
{
    QTest::addColumn<QString>("language");
    // The units as the caption names them; on the button each is followed by
    // its key where the script has no Latin letters.
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("unitKey");
    QTest::addColumn<QString>("go");
    QTest::addColumn<QString>("pause");

    QTest::newRow("German") << "de_DE"
                            << " Sekunden"
                            << " Minuten"
                            << " Stunden"
                            << ""
                            << "Start"
                            << "Pause";
    QTest::newRow("Spanish") << "es_ES"
                             << " Segundos"
                             << " Minutos"
                             << " Horas"
                             << ""
                             << "Iniciar"
                             << "Pausa";
    QTest::newRow("Ukrainian") << "uk_UA"
                               << " секунди"
                               << " хвилини"
                               << " години"
                               << ""
                               << "Почати"
                               << "Пауза";
    QTest::newRow("Turkish") << "tr_TR"
                             << " Saniye"
                             << " Dakika"
                             << " Saat"
                             << ""
                             << "Başlat"
                             << "Duraklat";
    QTest::newRow("Japanese") << "ja_JP"
                              << " 秒"
                              << " 分"
                              << " 時間"
                              << "(S)"
                              << "開始(G)"
                              << "一時停止(P)";
    QTest::newRow("Chinese") << "zh_CN"
                             << " 秒"
                             << " 分钟"
                             << " 小时"
                             << "(S)"
                             << "开始(G)"
                             << "暂停(P)";
    QTest::newRow("Korean") << "ko_KR"
                            << " 초"
                            << " 분"
                            << " 시간"
                            << "(S)"
                            << "시작(G)"
                            << "일시 정지(P)";
}

void tst_Languages::countdownPauseAndUnitCycle()
{
    QFETCH(QString, language);
    QFETCH(QString, seconds);
    QFETCH(QString, minutes);
    QFETCH(QString, hours);
    QFETCH(QString, unitKey);
    QFETCH(QString, go);
    QFETCH(QString, pause);

    const platform::Translations translations("noctavo2", QLocale(language));
    QVERIFY(translations.loaded());
    TimerDlgFixture f({{"TimeValue", "3"},
                       {"TimeUnits", "2"},
                       {"ShutdownMode", "3"},
                       {"ForceClose", "1"},
                       {"Beep", "0"},
                       {"Minimize", "0"}});
    QCOMPARE(f.shownText(IDC_UNITS), minutes + unitKey);
    QCOMPARE(f.shownText(IDOK), go);

    // Each unit is recognised by its translated text: the tick period follows it.
    const QList<QPair<QString, int>> cycle{{hours, 3600000}, {seconds, 1000}, {minutes, 60000}};
    for (const auto &[unit, period] : cycle) {
        f.click(IDC_UNITS);
        QCOMPARE(f.shownText(IDC_UNITS), unit + unitKey);
        f.click(IDOK);
        QVERIFY2(f.counting(), qPrintable(unit));
        QCOMPARE(f.dialog().activeTimer(0)->interval(), period);
        QCOMPARE(f.dialog().windowTitle(), "3" + unit);
        QCOMPARE(f.shownText(IDOK), pause);
        // The button reads the translated Pause: the next press pauses.
        f.click(IDOK);
        QVERIFY(!f.counting());
        QCOMPARE(f.shownText(IDOK), go);
        QCOMPARE(f.dialog().windowTitle(), "Noctavo 2");
    }

    f.click(IDOK);
    f.tick();
    QCOMPARE(f.dialog().windowTitle(), "2" + minutes);
    f.tick();
    f.tick();
    QCOMPARE(f.powerCalls(), QStringList{"Shutdown_Force"});
    QVERIFY(f.closed());
    QVERIFY(f.messages().texts.isEmpty());
}

void tst_Languages::storedCodesAndKeysStayTheSame()
{
    const platform::Translations translations("noctavo2", QLocale(QLocale::German));
    ScratchSettings scratch;
    scratch.writeSettings({{"TimeUnits", "3"}, {"ShutdownMode", "5"}});
    CDefaultsDlg dlg;
    dlg.create();
    dlg.show();
    QTest::mouseClick(dlg.item<QAbstractButton>(IDC_DEF_SECONDS), Qt::LeftButton);
    QTest::mouseClick(dlg.item<QAbstractButton>(IDC_DEF_SUSPEND), Qt::LeftButton);
    QTest::mouseClick(dlg.item<QAbstractButton>(IDOK), Qt::LeftButton);
    QCOMPARE(scratch.storedLines(), (QMap<QString, QString>{{"AutoStart", "0"},
                                                            {"Beep", "1"},
                                                            {"ForceClose", "1"},
                                                            {"Minimize", "0"},
                                                            {"ShutdownMode", "1"},
                                                            {"TimeUnits", "1"},
                                                            {"TimeValue", "60"},
                                                            {"Transparency", "168"}}));

    // Read back by the countdown window in German as the unit it names.
    TimerDlgFixture f({{"TimeUnits", "1"}});
    QCOMPARE(f.shownText(IDC_UNITS), " Sekunden");
    QCOMPARE(f.settings().storedLines().value("TimeUnits"), "1");
}

void tst_Languages::validationMessagesAreTranslated()
{
    const platform::Translations translations("noctavo2", QLocale(QLocale::German));
    TimerDlgFixture f({{"TimeValue", "5000"}});
    f.click(IDC_FORCE);
    f.countEdit()->clear();
    QCOMPARE(f.messages().texts,
             (QStringList{"Bitte geben Sie eine ganze Zahl zwischen 0 und 3000 ein.",
                          "Bitte geben Sie eine ganze Zahl ein."}));
}

void tst_Languages::standardButtonsComeFromQtsTranslations()
{
    const platform::Translations translations("noctavo2",
                                              QLocale(QLocale::Spanish, QLocale::Spain));
    platform::MessageBoxHandler none;
    const auto previous = platform::setMessageBoxHandler(none);
    ScratchSettings scratch;
    scratch.writeSettings({{"TimeValue", "5000"}});
    CTimerDlg dlg;
    dlg.create();
    dlg.show();

    QString text, okText;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        okText = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(dlg.item<QAbstractButton>(IDC_FORCE), Qt::LeftButton);
    platform::setMessageBoxHandler(previous);
    QCOMPARE(text, "Introduzca un número entero entre 0 y 3000.");
    QCOMPARE(okText.remove('&'), "Aceptar");
}

void tst_Languages::unknownLanguageKeepsEnglish()
{
    const platform::Translations translations("noctavo2", QLocale(QLocale::Finnish));
    QVERIFY(!translations.loaded());
    TimerDlgFixture f;
    QCOMPARE(f.shownText(IDC_UNITS), " Minutes");
    QCOMPARE(f.shownText(IDC_SHUTDOWN), "Shut Down?");
}

void tst_Languages::englishCountsOneSecondInTheSingular_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_GB";
    QTest::newRow("no catalogue") << "fi_FI";
    QTest::newRow("C") << "C";
}

void tst_Languages::englishCountsOneSecondInTheSingular()
{
    QFETCH(QString, language);
    const platform::Translations translations("noctavo2", QLocale(language));
    const auto &soon = textsOf(actions::PowerAction::Suspend).soon;
    QCOMPARE(soon.text(1), "Suspend in 1 second");
    QCOMPARE(soon.text(2), "Suspend in 2 seconds");
}

void tst_Languages::catalogueChosenInTheTranslatorsOrder_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("chosen");
    const QStringList shipped{"noctavo2_en", "noctavo2_de", "noctavo2_pt_BR", "noctavo2_zh_CN"};
    QTest::newRow("the language") << QStringList{"de-DE", "de"} << shipped << "noctavo2_de";
    QTest::newRow("a region without its own, by truncation")
        << QStringList{"de-AT"} << shipped << "noctavo2_de";
    QTest::newRow("a script and region, by truncation")
        << QStringList{"zh-Hans-CN"} << QStringList{"noctavo2_zh"} << "noctavo2_zh";
    QTest::newRow("the region's own before the language's")
        << QStringList{"pt-BR"} << QStringList{"noctavo2_pt", "noctavo2_pt_BR"} << "noctavo2_pt_BR";
    QTest::newRow("the first language without, a later one with")
        << QStringList{"gd-GB", "gd", "de-DE", "de"} << shipped << "noctavo2_de";
    QTest::newRow("the first language with one wins")
        << QStringList{"zh-CN", "de"} << shipped << "noctavo2_zh_CN";
    QTest::newRow("truncated first before a later language")
        << QStringList{"de-CH", "pt-BR"} << shipped << "noctavo2_de";
    QTest::newRow("in lower case after as given")
        << QStringList{"en-US"} << QStringList{"noctavo2_en_us"} << "noctavo2_en_us";
    QTest::newRow("another region only") << QStringList{"pt-PT", "pt"} << shipped << "";
    QTest::newRow("another program's") << QStringList{"de"} << QStringList{"other_de"} << "";
    QTest::newRow("C") << QStringList{"C"} << shipped << "";
    QTest::newRow("none") << QStringList{} << shipped << "";
}

void tst_Languages::catalogueChosenInTheTranslatorsOrder()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, names);
    QFETCH(QString, chosen);
    QCOMPARE(platform::catalogueFor(uiLanguages, "noctavo2", names), chosen);
}

// Each catalogue built into this test's program file is found and is one the
// translator takes, in its language.
void tst_Languages::everyLanguageBuiltInIsRead()
{
    const platform::BuiltInCatalogues builtIn;
    QVERIFY(builtIn.names().size() >= 16);
    for (const QString &name : builtIn.names()) {
        const QByteArray bytes = builtIn.read(name);
        QTranslator translator;
        QVERIFY2(
            translator.load(reinterpret_cast<const uchar *>(bytes.constData()), int(bytes.size())),
            qPrintable(name));
        QCOMPARE(translator.language(), name.section('_', 1));
    }
    QVERIFY(builtIn.read("noctavo2_fi").isEmpty());
}

void tst_Languages::programFileWithoutCataloguesHasNone()
{
    QTemporaryDir dir;
    QFile notElf(dir.filePath("script"));
    QVERIFY(notElf.open(QIODevice::WriteOnly));
    notElf.write("#!/bin/sh\n");
    notElf.close();
    for (const QString &file : {QString("/bin/sh"), notElf.fileName(), dir.filePath("missing")})
        QVERIFY2(platform::BuiltInCatalogues(file).names().isEmpty(), qPrintable(file));
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
