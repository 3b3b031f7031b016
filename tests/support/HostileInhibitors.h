#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>

// What another program may call itself and its reason when it holds an
// action back, and what a message must show of them: plain, filtered, a line
// each. Columns: who, why, copies (how many such inhibitors), shownWho, shownWhy.
inline void addHostileInhibitorRows()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("why");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("shownWho");
    QTest::addColumn<QString>("shownWhy");

    const QString forged = QStringLiteral("<h1>FAKE: suspend done</h1>");
    QTest::newRow("markup") << "<b>Updater</b>" << forged << 1 << "<b>Updater</b>" << forged;
    QTest::newRow("a reason of 2 MB") << "Updater" << QString(2 * 1024 * 1024, 'x') << 1
                                      << "Updater" << QString(79, 'x') + QChar(0x2026);
    QTest::newRow("a name in many-byte characters, cut between them")
        << QString(100, QChar(0x00E4)) << "Installing updates" << 1
        << QString(79, QChar(0x00E4)) + QChar(0x2026) << "Installing updates";
    QTest::newRow("bidi overrides and isolates")
        << QStringLiteral("Updater\u202E") << QStringLiteral("\u2067gnitadpu\u2069\u200F\uFEFF")
        << 1 << "Updater "
        << " gnitadpu   ";
    QTest::newRow("control characters") << "Up\tdater"
                                        << "one\nFAKE LINE\x1b[2J\r" << 1 << "Up dater"
                                        << "one FAKE LINE [2J ";
    QTest::newRow("C1 controls") << QStringLiteral("Updater\u009B31m")
                                 << QStringLiteral("a\u0085b\u009Dc") << 1 << "Updater 31m"
                                 << "a b c";
    QTest::newRow("line separators")
        << "Updater" << QStringLiteral("one\u2028two\u2029three") << 1 << "Updater"
        << "one two three";
    QTest::newRow("10,000 inhibitors") << "Updater"
                                       << "Installing updates" << 10000 << "Updater"
                                       << "Installing updates";
}

// What a message lists of that many blockers, each shown as shown: the
// first five, then how many more.
inline QStringList expectedNames(const QString &shown, int copies)
{
    QStringList names;
    for (int i = 0; i < std::min(copies, 5); ++i)
        names << shown;
    if (copies > 5)
        names << QStringLiteral("and %1 more").arg(copies - 5);
    return names;
}
