/*
 * Tests the two functions that make foreign text fit for one line: printableLine(), which blanks
 * or replaces characters, and shortLine(), which also limits the length. Tables give bytes and the
 * exact bytes expected back, a sweep over Unicode compares the filter with Qt's character
 * categories, and a timing test checks that the cost of a short line does not grow with its input.
 * Everything is compared as bytes, so that no conversion hides a difference.
 */
#include "platform/core/PrintableText.h"

#include <QElapsedTimer>
#include <QTest>

// Texts from a bus, a module or the command line, printed or shown: one line,
// in its own direction, nothing that steers a terminal, no longer than asked,
// the rest as it came.
class tst_PrintableText : public QObject
{
    Q_OBJECT

private slots:
    void controlsBecomeBlanks_data();
    void controlsBecomeBlanks();
    void everyControlFormatAndSeparatorCharacterBecomesBlank();
    void shortLineCutsOnCharacters_data();
    void shortLineCutsOnCharacters();
    void megabytesCostNoMoreThanALine();
};

namespace {

QByteArray printable(const QByteArray &text)
{
    // The length is passed along, since a view built from the pointer alone would end at the first
    // NUL.
    return QByteArray::fromStdString(
        platform::printableLine(std::string_view(text.constData(), size_t(text.size()))));
}

// Encoded here: Qt would take a leading U+FEFF for a byte order mark and drop it.
QByteArray utf8(char32_t c)
{
    std::string bytes;
    if (c < 0x80) {
        bytes += char(c);
    } else if (c < 0x800) {
        // The shift binds tighter than the bit-or. U+009B gives 0xC0 | 2 and 0x80 | 0x1B, the
        // bytes C2 9B.
        bytes += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
        bytes += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
    } else {
        bytes += {char(0xF0 | c >> 18), char(0x80 | (c >> 12 & 0x3F)), char(0x80 | (c >> 6 & 0x3F)),
                  char(0x80 | (c & 0x3F))};
    }
    return QByteArray::fromStdString(bytes);
}

} // namespace

void tst_PrintableText::controlsBecomeBlanks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("printed");

    QTest::newRow("plain") << QByteArray("Access denied") << QByteArray("Access denied");
    // One blank for each control, with no runs merged: "\r\n" leaves two.
    QTest::newRow("newlines") << QByteArray("one\ntwo\r\nthree") << QByteArray("one two  three");
    // Only ESC and BEL are replaced. The rest of the sequence stays as harmless-looking text,
    // since without ESC a terminal does not act on it.
    QTest::newRow("escape sequence")
        << QByteArray("\x1b[2J\x1b]0;title\a") << QByteArray(" [2J ]0;title ");
    QTest::newRow("tab and DEL") << QByteArray("a\tb\x7f") << QByteArray("a b ");
    // The literal is split because a hex escape takes in every hex digit that follows, here the 3
    // and the 1.
    QTest::newRow("C1 CSI") << QByteArray("x\xc2\x9b"
                                          "31my")
                            << QByteArray("x 31my");
    QTest::newRow("C1 NEL") << QByteArray("a\xc2\x85z") << QByteArray("a z");
    QTest::newRow("UTF-8 kept") << QByteArray("Zugriff verweigert: \xc3\xa4\xc2\xa0\xe2\x80\x94")
                                << QByteArray("Zugriff verweigert: \xc3\xa4\xc2\xa0\xe2\x80\x94");
    QTest::newRow("four bytes kept")
        << QByteArray("\xf0\x9f\x94\x8b") << QByteArray("\xf0\x9f\x94\x8b");
    // The explicit size keeps the NUL and the b; without it the array would end after the a.
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << QByteArray("a b");
    QTest::newRow("right-to-left override") << QByteArray("Updater \xe2\x80\xae"
                                                          "exe.txt")
                                            << QByteArray("Updater  exe.txt");
    QTest::newRow("isolates and marks")
        << QByteArray("\xe2\x81\xa6x\xe2\x81\xa9\xe2\x80\x8f\xd8\x9c") << QByteArray(" x   ");
    QTest::newRow("zero width and BOM") << QByteArray("a\xe2\x80\x8b"
                                                      "b\xef\xbb\xbf")
                                        << QByteArray("a b ");
    QTest::newRow("line and paragraph separators")
        << QByteArray("one\xe2\x80\xa8two\xe2\x80\xa9three") << QByteArray("one two three");
    // Not UTF-8: each broken sequence is one replacement character.
    const QByteArray fffd("\xef\xbf\xbd");
    QTest::newRow("lone 0xC2 at the end") << QByteArray("a\xc2") << "a" + fffd;
    QTest::newRow("lone continuation") << QByteArray("a\x80z") << "a" + fffd + "z";
    QTest::newRow("bare C1 byte") << QByteArray("x\x9b"
                                                "31m")
                                  << "x" + fffd + "31m";
    // C0 can never start a sequence and 9B cannot stand alone, so each byte is replaced
    // separately.
    QTest::newRow("overlong ESC") << QByteArray("\xc0\x9b") << fffd + fffd;
    // After E0 the second byte must be at least A0. 82 does not continue it, which leaves three
    // separate errors.
    QTest::newRow("overlong C1 in three bytes") << QByteArray("\xe0\x82\x9b") << fffd + fffd + fffd;
    // After ED the second byte may be at most 9F, which keeps surrogates out.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << fffd + fffd + fffd;
    // After F4 the second byte may be at most 8F, the limit that ends at U+10FFFF.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << fffd + fffd + fffd + fffd;
    // E2 80 is a valid beginning that lacks its third byte, so the two together make one
    // replacement, and the Z survives.
    QTest::newRow("sequence broken off by ASCII") << QByteArray("\xe2\x80Z") << fffd + "Z";
    QTest::newRow("Latin-1") << QByteArray("K\xf6ln") << "K" + fffd + "ln";
}

void tst_PrintableText::controlsBecomeBlanks()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, printed);
    QCOMPARE(printable(text), printed);
}

// Against Qt's own table of Unicode: every character that is a control, a
// format character or a line or paragraph separator becomes a blank, every
// other one that is assigned passes as it is.
void tst_PrintableText::everyControlFormatAndSeparatorCharacterBecomesBlank()
{
    int checked = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are no characters of their own and have no valid UTF-8 form; the table above
        // covers them as broken input.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QChar::Category category = QChar::category(c);
        const bool blank = category == QChar::Other_Control || category == QChar::Other_Format ||
                           category == QChar::Separator_Line ||
                           category == QChar::Separator_Paragraph;
        // Which characters are assigned depends on the Unicode version of Qt's table, so nothing
        // is demanded of the others.
        if (!blank && category == QChar::Other_NotAssigned)
            continue;
        const QByteArray text = utf8(c);
        const QByteArray printed = printable(text);
        QVERIFY2(printed == (blank ? QByteArray(" ") : text),
                 qPrintable(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'))));
        ++checked;
    }
    // Guards against a sweep that passes because it skipped nearly everything.
    QVERIFY(checked > 100000);
}

void tst_PrintableText::shortLineCutsOnCharacters_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QByteArray>("shown");

    const QByteArray ellipsis("\xe2\x80\xa6");
    QTest::newRow("short enough") << QByteArray("Updater") << 80 << QByteArray("Updater");
    QTest::newRow("exactly the length") << QByteArray(80, 'x') << 80 << QByteArray(80, 'x');
    // The ellipsis counts towards the limit: 79 characters and the ellipsis make 80.
    QTest::newRow("one more") << QByteArray(81, 'x') << 80 << QByteArray(79, 'x') + ellipsis;
    // Counted in characters, cut between them.
    QTest::newRow("two-byte characters") << QByteArray("\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f") << 3
                                         << QByteArray("\xc3\xa4\xc3\xb6") + ellipsis;
    QTest::newRow("four-byte characters")
        << QByteArray("\xf0\x9f\x94\x8b\xf0\x9f\x94\x8b\xf0\x9f\x94\x8b") << 2
        << QByteArray("\xf0\x9f\x94\x8b") + ellipsis;
    // The newline becomes a blank and counts as one: a, blank, b and the ellipsis fill the four
    // places.
    QTest::newRow("filtered as well") << QByteArray("a\nb\xe2\x80\xae"
                                                    "cdef")
                                      << 4 << QByteArray("a b") + ellipsis;
    QTest::newRow("broken UTF-8 counts as one character")
        << QByteArray("\xc3\xc3\xc3") << 2 << QByteArray("\xef\xbf\xbd") + ellipsis;
}

void tst_PrintableText::shortLineCutsOnCharacters()
{
    QFETCH(QByteArray, text);
    QFETCH(int, maxChars);
    QFETCH(QByteArray, shown);
    const std::string line = platform::shortLine(
        std::string_view(text.constData(), size_t(text.size())), size_t(maxChars));
    QCOMPARE(QByteArray::fromStdString(line), shown);
    // Counted in code points, because QString's own size() would count a character beyond U+FFFF
    // twice.
    QVERIFY(QString::fromStdString(line).toUcs4().size() <= maxChars);
}

// A reason of megabytes is cut where it is read: a window that shows it
// must not spend seconds on it.
void tst_PrintableText::megabytesCostNoMoreThanALine()
{
    const std::string huge(8 * 1024 * 1024, 'x');
    QElapsedTimer clock;
    clock.start();
    // Called without a length, so the default applies. The text is plain ASCII and the ellipsis is
    // a single UTF-16 unit, so here size() does equal the number of characters.
    for (int i = 0; i < 1000; ++i)
        QCOMPARE(size_t(QString::fromStdString(platform::shortLine(huge)).size()),
                 platform::LineLength);
    // Reading all of it a thousand times would take many seconds.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_APPLESS_MAIN(tst_PrintableText)
#include "tst_printabletext.moc"
