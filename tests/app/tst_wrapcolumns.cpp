/*
 * Feeds a table of texts and column counts to wrapToColumns() and compares the whole returned
 * string, line breaks and indentation included, with the expected one. The data slot declares the
 * columns that the test slot then fetches by name, so names and types must agree in both.
 */
#include "app/WrapColumns.h"

#include <QTest>

// Text broken for a terminal: under its entry's own text, at a space or
// between wide letters, and never past the columns.
class tst_WrapColumns : public QObject
{
    Q_OBJECT

private slots:
    void brokenUnderItsText_data();
    void brokenUnderItsText();
};

void tst_WrapColumns::brokenUnderItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("wrapped");

    QTest::newRow("short lines stay") << "  --go  now\nUsage: x" << 20 << "  --go  now\nUsage: x";
    // The text starts at column 10, so "start" ends at 15 and " counting" would reach 24, past 20.
    // On the next line "counting" ends at 18 and " at" would reach 21.
    QTest::newRow("an option's text under its text") << "  --go    start counting at once" << 20
                                                     << "  --go    start\n          counting\n"
                                                        "          at once";
    QTest::newRow("a paragraph at its indentation")
        << "one two three four" << 9 << "one two\nthree\nfour";
    // Joined, the first entry is 5 columns of lead and 26 of text: exactly 31, so a full line must
    // still count as fitting.
    QTest::newRow("lines already broken under the text are joined and broken afresh")
        << "  0  the window\n     closed, or done\n  1  none" << 31
        << "  0  the window closed, or done\n  1  none";
    QTest::newRow("a word longer than the line is left whole")
        << "  x  abcdefghijklmnop" << 10 << "  x  abcdefghijklmnop";
    QTest::newRow("wide letters take two columns and break between them")
        << QString::fromUtf8("ガイドはここにあります") << 10
        << QString::fromUtf8("ガイドはこ\nこにありま\nす");
    QTest::newRow("wide letters joined without a space")
        << QString::fromUtf8("  x  ガイドは\n     ここ") << 40
        << QString::fromUtf8("  x  ガイドはここ");
    QTest::newRow("an example's own line is not joined to its text below")
        << "  noctavo2 --go\n          shut down" << 40 << "  noctavo2 --go\n          shut down";
}

void tst_WrapColumns::brokenUnderItsText()
{
    QFETCH(QString, text);
    QFETCH(int, columns);
    QFETCH(QString, wrapped);
    QCOMPARE(wrapToColumns(text, columns), wrapped);
}

QTEST_APPLESS_MAIN(tst_WrapColumns)
#include "tst_wrapcolumns.moc"
