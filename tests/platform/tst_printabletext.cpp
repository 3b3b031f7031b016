/*
 * Feeds byte strings to printableLine() and compares the whole result, so each row fixes both what
 * turns into a blank and what must pass unchanged.
 */
#include "platform/core/PrintableText.h"

#include <QTest>

// Texts from a bus or a module, printed or shown: one line, nothing that
// steers a terminal, the rest as it came.
class tst_PrintableText : public QObject
{
    Q_OBJECT

private slots:
    void controlsBecomeBlanks_data();
    void controlsBecomeBlanks();
};

void tst_PrintableText::controlsBecomeBlanks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("printed");

    QTest::newRow("plain") << QByteArray("Access denied") << QByteArray("Access denied");
    // Each control gets its own blank, so \r\n leaves two.
    QTest::newRow("newlines") << QByteArray("one\ntwo\r\nthree") << QByteArray("one two  three");
    QTest::newRow("escape sequence")
        << QByteArray("\x1b[2J\x1b]0;title\a") << QByteArray(" [2J ]0;title ");
    QTest::newRow("tab and DEL") << QByteArray("a\tb\x7f") << QByteArray("a b ");
    // The literal is split because \x9b followed by 31 would be read as one longer hex escape. The
    // two bytes C2 9B become a single blank.
    QTest::newRow("C1 CSI") << QByteArray("x\xc2\x9b"
                                          "31my")
                            << QByteArray("x 31my");
    // C2 A0 begins like the control above but is kept, so the second byte decides.
    QTest::newRow("UTF-8 kept") << QByteArray("Zugriff verweigert: \xc3\xa4\xc2\xa0\xe2\x80\x94")
                                << QByteArray("Zugriff verweigert: \xc3\xa4\xc2\xa0\xe2\x80\x94");
    // The length is given because the text would otherwise end at the NUL.
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << QByteArray("a b");
    QTest::newRow("lone 0xC2 at the end") << QByteArray("a\xc2") << QByteArray("a\xc2");
}

void tst_PrintableText::controlsBecomeBlanks()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, printed);
    const std::string line =
        platform::printableLine(std::string_view(text.constData(), size_t(text.size())));
    QCOMPARE(QByteArray::fromStdString(line), printed);
}

QTEST_APPLESS_MAIN(tst_PrintableText)
#include "tst_printabletext.moc"
