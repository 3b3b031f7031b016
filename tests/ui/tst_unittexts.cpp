/*
 * Checks how button and caption texts are reduced to the words they show, and how a time unit is
 * recognised from its text. Table-driven tests cover the two text helpers and the unit lookup,
 * each row giving an input and the expected result. The last test runs the unit functions under
 * each shipped language, where the lookup must succeed on translated words.
 */
#include "platform/ui/AccessKey.h"
#include "platform/ui/Translations.h"
#include "support/ShippedLanguages.h"
#include "ui/TimeUnit.h"

#include <QTest>

// Texts are compared as they show: whichever letter carries the access key,
// a unit is known by its words, and "&&" stays a shown "&".
class tst_UnitTexts : public QObject
{
    Q_OBJECT

private slots:
    void shownText_data();
    void shownText();
    void nameText_data();
    void nameText();
    void unitKnownByItsShownText_data();
    void unitKnownByItsShownText();
    void unitsCycleInEveryLanguage_data();
    void unitsCycleInEveryLanguage();
};

void tst_UnitTexts::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("leading key") << "&Go"
                                 << "Go";
    QTest::newRow("inner key") << "Shut &Down?"
                               << "Shut Down?";
    QTest::newRow("no key") << "Close"
                            << "Close";
    QTest::newRow("doubled is one shown") << "Save && Close"
                                          << "Save & Close";
    // Read from the left, the first two ampersands make one shown "&" and the third marks x as the
    // key, which gives "&x".
    QTest::newRow("doubled then key") << "&&&x"
                                      << "&x";
    // An ampersand with no character after it marks nothing, so it is kept.
    QTest::newRow("trailing mark stays") << "a&"
                                         << "a&";
    QTest::newRow("leading space kept") << " Minute&s"
                                        << " Minutes";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_UnitTexts::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(platform::withoutAccessKey(text), shown);
}

// A caption or a name leaves out the key that a translation without Latin
// letters appends in brackets; what it shows otherwise stays.
void tst_UnitTexts::nameText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    QTest::newRow("key inside") << " Minute&s"
                                << " Minutes";
    QTest::newRow("appended key") << " 分(&S)"
                                  << " 分";
    QTest::newRow("appended before a colon") << "時間(&I):"
                                             << "時間:";
    QTest::newRow("appended before dots") << "noctavo2 について(&A)..."
                                          << "noctavo2 について...";
    // Only the bracket holding an ampersand and one character goes: "(%)" stays, "(&T)" is dropped
    // and the colon closes up.
    QTest::newRow("brackets without a key stay") << "透明度 (%)(&T):"
                                                 << "透明度 (%):";
    QTest::newRow("a shown ampersand in brackets stays") << "A (&&)"
                                                         << "A (&)";
    // Two characters follow the ampersand, so this is ordinary bracketed text: the brackets stay
    // and just the key mark is removed.
    QTest::newRow("more than a letter stays") << "(&Ab)"
                                              << "(Ab)";
    // This character takes two UTF-16 units in a QString, so a check that allows a single QChar
    // between "&" and ")" would miss it.
    QTest::newRow("a key beyond the first plane") << QString::fromUtf8("X(&\U0001F600)") << "X";
    QTest::newRow("cut short at the end stays") << "Time(&T"
                                                << "Time(T";
    QTest::newRow("two appended keys both go") << "A(&B)C(&D)"
                                               << "AC";
}

void tst_UnitTexts::nameText()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(platform::nameText(text), name);
}

void tst_UnitTexts::unitKnownByItsShownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<QString>("next");

    QTest::newRow("as made") << timeunit::textForCode(settings::unit::Minutes) << 60000 << " Hours";
    QTest::newRow("without the key") << " Minutes" << 60000 << " Hours";
    QTest::newRow("key elsewhere") << " &Hours" << 3600000 << " Seconds";
    QTest::newRow("seconds") << " Seconds" << 1000 << " Minutes";
    // The leading space is part of the text that is matched. An unknown text has period 0, and
    // next() hands it back unchanged, as in the two rows below.
    QTest::newRow("no leading space") << "Minutes" << 0 << "Minutes";
    QTest::newRow("other case") << " minutes" << 0 << " minutes";
    QTest::newRow("empty") << "" << 0 << "";
}

void tst_UnitTexts::unitKnownByItsShownText()
{
    QFETCH(QString, text);
    QFETCH(int, periodMs);
    QFETCH(QString, next);
    QCOMPARE(timeunit::periodMs(text), periodMs);
    // The key mark is stripped from the result, so the rows hold whichever letter carries it.
    QCOMPARE(platform::withoutAccessKey(timeunit::next(text)), next);
}

void tst_UnitTexts::unitsCycleInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The button is known by its translated text: in each language the three
// texts name their own unit, and a click goes round all three.
void tst_UnitTexts::unitsCycleInEveryLanguage()
{
    QFETCH(QString, language);
    // A named local, so that it lives until the end of the test, through each lookup below.
    const platform::Translations translations("noctavo2", QLocale(language));
    const QString seconds = timeunit::textForCode(settings::unit::Seconds);
    QString text = seconds;
    QList<int> periods;
    for (int click = 0; click < 3; ++click) {
        // The period is read before stepping on, so the list starts with seconds: 1000, 60000,
        // 3600000.
        periods << timeunit::periodMs(text);
        text = timeunit::next(text);
    }
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(periods, (QList<int>{1000, 60000, 3600000}));
    // After the third step the text must equal the starting one exactly, access key included.
    QCOMPARE(text, seconds);
}

QTEST_GUILESS_MAIN(tst_UnitTexts)
#include "tst_unittexts.moc"
