/*
 * Runs the countdown and defaults windows under installed translations, then tests the layer
 * beneath: which catalogue a list of languages selects, and how catalogues are read out of a
 * program file's own section. The window tests install a Translations object first and then drive
 * real controls, comparing shown text, tick periods, stored settings and power calls. The
 * catalogue tests build sections byte by byte with sectionOf, graft them onto a copy of a system
 * program with programWithSection, and hand the result to BuiltInCatalogues. Most of those
 * sections are malformed on purpose, and the expected answer is then an empty list of names.
 */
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
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cstddef>
#include <elf.h>

using platform::IDOK;

// The window in other languages: the handlers that decide by a control's
// text still count, pause and cycle, and nothing stored follows the language.
class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot whose name ends in _data with the slot of the same name without it, and
    // runs that one once for each row; renaming one of the two alone breaks the pair.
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
    void damagedIndexGivesNone_data();
    void damagedIndexGivesNone();
    void hugeSectionNamesAreNotRead();
};

namespace {

// Sixteen bytes without padding, written to the section as they lie in memory. Offsets count from
// the start of the section, its leading count included, so with n entries the first byte after the
// index is at 4 + 16n.
struct IndexEntry
{
    quint32 nameOffset, nameSize, dataOffset, dataSize;
};

// A catalogue section as the build lays it out: a count, the index, then
// what the index points at.
QByteArray sectionOf(quint32 count, const QList<IndexEntry> &index, const QByteArray &after)
{
    // The count is taken as given and not derived from the index, so that a test can claim more
    // entries than it supplies.
    QByteArray section(reinterpret_cast<const char *>(&count), sizeof count);
    for (const IndexEntry &entry : index)
        section.append(reinterpret_cast<const char *>(&entry), sizeof entry);
    return section + after;
}

// /bin/true with that catalogue section added; empty without the tool for it.
QString programWithSection(const QTemporaryDir &dir, const QByteArray &section)
{
    // An empty result stands for each way this can fail: no objcopy, a section file that does not
    // open, or a run that ends with anything but 0. Callers must check for it before using the
    // path.
    const QString objcopy = QStandardPaths::findExecutable("objcopy");
    QFile sectionFile(dir.filePath("section"));
    if (objcopy.isEmpty() || !sectionFile.open(QIODevice::WriteOnly))
        return {};
    sectionFile.write(section);
    // Closing flushes the bytes to disk; objcopy is another process and would otherwise find the
    // file empty or cut short.
    sectionFile.close();
    const QString program = dir.filePath("program");
    // With a separate output name objcopy leaves /bin/true as it is and writes the extended copy
    // into the scratch folder.
    const int made = QProcess::execute(
        objcopy, {"--add-section", QString(NOCTAVO_CATALOGUE_SECTION "=") + sectionFile.fileName(),
                  "/bin/true", program});
    return made == 0 ? program : QString();
}

// At 20 the name, at 32 the catalogue: 35 bytes in all.
const QByteArray WholeContents = QByteArray("noctavo2_xx") + '\0' + "abc";
// One entry puts the contents at 4 + 16 = 20. The name takes 11 bytes, 20 to 30, its terminator is
// byte 31, and the three catalogue bytes run from 32 to 34. The damaged rows below change one of
// these numbers at a time, so a change to WholeContents has to be followed there too.
const IndexEntry WholeEntry{20, 11, 32, 3};

} // namespace

void tst_Languages::countdownPauseAndUnitCycle_data()
{
    QTest::addColumn<QString>("language");
    // The units as the caption names them; on the button each is followed by
    // its key where the script has no Latin letters.
    QTest::addColumn<QString>("seconds");
    // The unit texts carry their leading space, because the caption is the count with the unit
    // directly after it: "3" and " Minuten" give "3 Minuten".
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("hours");
    // Added to the unit only when the button is compared, never for the caption: the Japanese
    // button shows " 分(S)" while the caption ends in " 分". The go and pause columns hold their key
    // already.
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

    // Declared before the window, so that the language is in place when the window takes its
    // texts, and destroyed after it.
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
    // The stored unit is minutes, so three presses go through hours and seconds and end at minutes
    // again. Each round starts and pauses without a tick, which leaves the count at 3 for the run
    // to zero below.
    for (const auto &[unit, period] : cycle) {
        f.click(IDC_UNITS);
        QCOMPARE(f.shownText(IDC_UNITS), unit + unitKey);
        f.click(IDOK);
        QVERIFY2(f.counting(), qPrintable(unit));
        // The period is in milliseconds, so an hour is 3600000. A text that was not recognised
        // would show here as the wrong period, even with the right caption.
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
    // Three ticks take the count from 3 through 2 and 1 to zero, where the forced shutdown is
    // called and the window closes.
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
    // The windows below are in German, but the whole store is compared, so a translated key or
    // value, or one entry too many, fails the test. The two clicks move TimeUnits from 3 to 1 and
    // ShutdownMode from 5 to 1.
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
    // The stored 5000 is above the limit of 3000, so the click brings the range message; emptying
    // the field then brings the one for a missing number. The list is compared in that order.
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
    // An empty handler lets the real message box open, since only that has a button whose text Qt
    // supplies. The previous handler is put back before the comparisons, because a failing
    // QCOMPARE returns at once and would leave later tests without it.
    const auto previous = platform::setMessageBoxHandler(none);
    ScratchSettings scratch;
    scratch.writeSettings({{"TimeValue", "5000"}});
    CTimerDlg dlg;
    dlg.create();
    dlg.show();

    QString text, okText;
    // Queued before the click, because the message box runs its own event loop and the click does
    // not return until it is dismissed. The texts are copied out while the box still exists.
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
    // The access-key mark is removed first, as its place in the word is up to the translation.
    QCOMPARE(okText.remove('&'), "Aceptar");
}

void tst_Languages::unknownLanguageKeepsEnglish()
{
    const platform::Translations translations("noctavo2", QLocale(QLocale::Finnish));
    // No Finnish catalogue is built in, so nothing loads and the window keeps the English texts of
    // the source.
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
    // The singular has to come out right in every row, so it cannot depend on a catalogue being
    // loaded to choose between the forms.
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
    // Truncation drops the last part and tries again: de_AT has no catalogue, de has. In the next
    // row zh_Hans_CN is cut back to zh in the same way.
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
    // Both languages could be served, but de-CH cut back to de comes before pt-BR, although that
    // one matches exactly.
    QTest::newRow("truncated first before a later language")
        << QStringList{"de-CH", "pt-BR"} << shipped << "noctavo2_de";
    QTest::newRow("in lower case after as given")
        << QStringList{"en-US"} << QStringList{"noctavo2_en_us"} << "noctavo2_en_us";
    // Truncation only shortens: pt-PT falls back to pt and never sideways to pt_BR, so nothing is
    // chosen.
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
    // A lower bound, so that an empty list cannot pass by leaving the loop nothing to check.
    QVERIFY(builtIn.names().size() >= 16);
    for (const QString &name : builtIn.names()) {
        // QTranslator does not copy data loaded from memory, so the bytes must outlive the
        // translator; declaring them first ensures that.
        const QByteArray bytes = builtIn.read(name);
        QTranslator translator;
        QVERIFY2(
            translator.load(reinterpret_cast<const uchar *>(bytes.constData()), int(bytes.size())),
            qPrintable(name));
        // Everything after the first underscore is the language, so noctavo2_pt_BR must report
        // pt_BR.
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
    // Three different ways to have none: a program without the section, a file that is not a
    // program, and no file at all.
    for (const QString &file : {QString("/bin/sh"), notElf.fileName(), dir.filePath("missing")})
        QVERIFY2(platform::BuiltInCatalogues(file).names().isEmpty(), qPrintable(file));
}

void tst_Languages::damagedIndexGivesNone_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QStringList>("names");
    const QByteArray &contents = WholeContents;
    const IndexEntry &entry = WholeEntry;
    QTest::newRow("whole") << sectionOf(1, {entry}, contents) << QStringList{"noctavo2_xx"};
    // A thousand well-formed entries, each beyond what any program holds.
    QTest::newRow("more catalogues than a program has")
        << sectionOf(1000, QList<IndexEntry>(1000, {16004, 11, 16016, 3}), contents)
        << QStringList{};
    // Three entries would need 4 + 48 = 52 bytes, but the section has 35.
    QTest::newRow("an index beyond the section")
        << sectionOf(3, {entry}, contents) << QStringList{};
    // The name would end at 30 + 11 = 41, past the 35 bytes there are.
    QTest::newRow("a name beyond the section")
        << sectionOf(1, {{30, 11, 32, 3}}, contents) << QStringList{};
    // One byte too many: 32 + 4 = 36 against 35.
    QTest::newRow("a catalogue beyond the section")
        << sectionOf(1, {{20, 11, 32, 4}}, contents) << QStringList{};
    // Beside a short one, so that the two together are not too long.
    QTest::newRow("a name too long")
        << sectionOf(2, {{36, 100, 137, 3}, {136, 1, 137, 3}}, QByteArray(100, 'n') + "m" + "abc")
        << QStringList{};
    // Two entries put the contents at 36, and 201 bytes take the section to 237. Both one-byte
    // names, at 36 and 236, lie inside it, so it is the distance between them that is refused.
    QTest::newRow("names strewn far apart")
        << sectionOf(2, {{36, 1, 36, 1}, {236, 1, 36, 1}}, QByteArray(201, 'n')) << QStringList{};
}

// Whatever a damaged program file claims, nothing is read beyond its section.
void tst_Languages::damagedIndexGivesNone()
{
    QFETCH(QByteArray, section);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    const QString program = programWithSection(dir, section);
    // Without objcopy the test fails and is not skipped, so a missing tool cannot pass for a good
    // result.
    QVERIFY2(!program.isEmpty(), "objcopy made no program file");

    const platform::BuiltInCatalogues builtIn(program);
    QCOMPARE(builtIn.names(), names);
    for (const QString &name : names)
        QCOMPARE(builtIn.read(name), QByteArray("abc"));
}

// A table of section names that claims to be huge is not read: the file
// has no catalogues, and nothing the size it claims is asked for.
void tst_Languages::hugeSectionNamesAreNotRead()
{
    QTemporaryDir dir;
    const QString program = programWithSection(dir, sectionOf(1, {WholeEntry}, WholeContents));
    QVERIFY2(!program.isEmpty(), "objcopy made no program file");
    // Checked before the damage, so that the empty list at the end can only come from the changed
    // size.
    QVERIFY(!platform::BuiltInCatalogues(program).names().isEmpty());

    QFile file(program);
    QVERIFY(file.open(QIODevice::ReadWrite));
    Elf64_Ehdr elf;
    QCOMPARE(file.read(reinterpret_cast<char *>(&elf), sizeof elf), qint64(sizeof elf));
    // The ELF header gives the start of the section headers and the index of the one for the name
    // table. Headers are 64 bytes each, so index 30, for example, lies 1920 bytes after e_shoff.
    const qint64 namesHeader = qint64(elf.e_shoff + elf.e_shstrndx * sizeof(Elf64_Shdr));
    QVERIFY(file.seek(namesHeader + qint64(offsetof(Elf64_Shdr, sh_size))));
    // One tebibyte, far more than the file holds. The cast comes before the shift because shifting
    // a plain int by 40 is undefined.
    const quint64 huge = quint64(1) << 40;
    QCOMPARE(file.write(reinterpret_cast<const char *>(&huge), sizeof huge), qint64(sizeof huge));
    // Closed before the file is read again, so that the changed size has reached it.
    file.close();
    QVERIFY(platform::BuiltInCatalogues(program).names().isEmpty());
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
