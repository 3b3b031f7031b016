#include "app/WrapColumns.h"

#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace {

bool isWide(char32_t c)
{
    // East Asian wide and full-width letters and signs.
    return (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf) ||
           (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60) ||
           (c >= 0xffe0 && c <= 0xffe6) || (c >= 0x20000 && c <= 0x3fffd);
}

int widthOf(char32_t c)
{
    return isWide(c) ? 2 : 1;
}

qsizetype leadingSpaces(const QString &line)
{
    qsizetype count = 0;
    while (count < line.size() && line[count] == u' ')
        ++count;
    return count;
}

QString withoutTrailingSpaces(QString line)
{
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

// Where the rest of a broken line goes on.
int hangingIndent(const QString &line)
{
    static const QRegularExpression gap(QStringLiteral("^( *\\S.*?  +)\\S"));
    const QRegularExpressionMatch match = gap.match(line);
    return match.hasMatch() ? terminalColumns(match.captured(1)) : int(leadingSpaces(line));
}

// The place in the line (a UTF-16 index) to break it so that what comes
// before fits the columns, and how many spaces to drop there; -1 when no
// place past the indent fits.
std::pair<qsizetype, qsizetype> breakOf(const QString &line, int columns, int indent)
{
    std::pair<qsizetype, qsizetype> found{-1, 0};
    int width = 0;
    char32_t before = 0;
    for (qsizetype i = 0; i < line.size();) {
        const char32_t c = line.at(i).isHighSurrogate() && i + 1 < line.size()
                               ? QChar::surrogateToUcs4(line.at(i), line.at(i + 1))
                               : line.at(i).unicode();
        if (width > indent) {
            if (c == U' ')
                found = {i, 1};
            else if (isWide(c) && isWide(before))
                found = {i, 0};
        }
        width += widthOf(c);
        if (width > columns)
            break;
        before = c;
        i += QChar::requiresSurrogates(c) ? 2 : 1;
    }
    return found;
}

QStringList wrapLine(QString line, int columns)
{
    const int indent = hangingIndent(line);
    QStringList lines;
    while (terminalColumns(line) > columns) {
        const auto [at, dropped] = breakOf(line, columns, indent);
        if (at < 0)
            break; // a word longer than the line: left whole
        lines << withoutTrailingSpaces(line.left(at));
        QString rest = line.mid(at + dropped);
        rest.remove(0, leadingSpaces(rest));
        line = QString(indent, u' ') + rest;
    }
    lines << line;
    return lines;
}

} // namespace

int terminalColumns(const QString &text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += widthOf(c);
    return width;
}

QString wrapToColumns(const QString &text, int columns)
{
    // Lines already broken under an entry's text are joined first, so that
    // the entry is broken afresh where these columns end.
    QStringList joined;
    for (const QString &line : text.split(u'\n')) {
        const qsizetype indent = leadingSpaces(line);
        if (!joined.isEmpty() && indent > 0 && indent < line.size() &&
            indent == hangingIndent(joined.last())) {
            QString &entry = joined.last();
            const QString rest = line.mid(indent);
            if (!(isWide(entry.back().unicode()) && isWide(rest.front().unicode())))
                entry += u' ';
            entry += rest;
        } else {
            joined << line;
        }
    }
    QStringList out;
    for (const QString &line : std::as_const(joined))
        out << wrapLine(line, columns);
    return out.join(u'\n');
}
