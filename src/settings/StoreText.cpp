#include "settings/StoreText.h"

#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>
#include <utility>

namespace storetext {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isTrimmed(char c)
{
    return isBlank(c) || c == '\v' || c == '\f';
}

// A section's header or an entry, as QSettings reads them. Comments, blank
// lines and lines it skips are not listed: they are only ever copied.
struct Line
{
    bool header = false;
    qsizetype start = 0; // the first byte after leading blanks
    qsizetype end = 0;   // before the line's end, or before a comment after it
    qsizetype equals = -1;
    QString section; // "" for [General], otherwise the name and "/"
    QString key;     // an entry's section and name
};

// The next line from pos, split where QSettings splits: quotes and a
// backslash carry a line over its end; ";" starts a comment outside quotes.
bool nextLine(const QByteArray &text, qsizetype &pos, Line &line)
{
    const qsizetype size = text.size();
    bool quoted = false;
    qsizetype start = pos;
    while (start < size && isBlank(text[start]))
        ++start;
    line.equals = -1;
    qsizetype i = start;
    while (i < size) {
        const char c = text[i++];
        if (c == '=') {
            if (!quoted && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1)
                ++start;
            else if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = text[i++];
                if (i < size &&
                    ((escaped == '\n' && text[i] == '\r') || (escaped == '\r' && text[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && text[i] != '\n' && text[i] != '\r')
                    ++i;
                while (i < size && isBlank(text[i]))
                    ++i;
                start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.start = start;
    line.end = i;
    return i > start;
}

QByteArray trimmed(const QByteArray &text, qsizetype from, qsizetype to)
{
    return QByteArray::fromRawData(text.constData() + from, to - from).trimmed();
}

// A key or section name as QSettings reads it: "\" for "/", "%XX" and
// "%UXXXX" for the character of that code.
QString unescapedName(const QByteArray &name)
{
    const QString text = QString::fromUtf8(name);
    QString result;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == '\\') {
            result += '/';
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < text.size()) {
            const bool wide = text[i + 1] == 'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            bool ok = false;
            const ushort code = first + digits <= text.size()
                                    ? QStringView(text).sliced(first, digits).toUShort(&ok, 16)
                                    : 0;
            if (ok) {
                result += QChar(code);
                i = first + digits;
                continue;
            }
        }
        result += c;
        ++i;
    }
    return result;
}

QString sectionName(const QByteArray &header)
{
    qsizetype close = header.indexOf(']');
    if (close < 0)
        close = header.size();
    const QByteArray name = header.mid(1, close - 1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.mid(1)) + '/';
    return unescapedName(name) + '/';
}

QList<Line> linesOf(const QByteArray &text)
{
    QList<Line> lines;
    qsizetype pos = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    QString section;
    Line line;
    while (nextLine(text, pos, line)) {
        line.header = text[line.start] == '[';
        if (line.header) {
            section = sectionName(text.mid(line.start, line.end - line.start));
            line.section = section;
            lines.append(line);
        } else if (line.equals >= 0) {
            const QByteArray name = trimmed(text, line.start, line.equals);
            if (name.isEmpty())
                continue;
            line.section = section;
            line.key = section + unescapedName(name);
            lines.append(line);
        }
    }
    return lines;
}

// Where the line that ends at end is over, past the comment and line end.
qsizetype afterLine(const QByteArray &text, qsizetype end)
{
    while (end < text.size() && text[end] != '\n' && text[end] != '\r')
        ++end;
    if (end < text.size())
        end += text.mid(end, 2) == "\r\n" ? 2 : 1;
    return end;
}

// The value after the equals sign, without the blanks around it.
std::pair<qsizetype, qsizetype> valueOf(const QByteArray &text, const Line &entry)
{
    qsizetype from = entry.equals + 1;
    qsizetype to = entry.end;
    while (from < to && isTrimmed(text[from]))
        ++from;
    while (to > from && isTrimmed(text[to - 1]))
        --to;
    return {from, to};
}

QByteArray lineText(const QByteArray &text, const Line &line)
{
    return text.mid(line.start, line.end - line.start);
}

// Where a new entry of the section goes: after its last entry, in the last
// place the section is written; -1 when it is nowhere.
qsizetype placeInSection(const QByteArray &text, const QList<Line> &lines, const QString &section)
{
    qsizetype place = -1;
    bool inSection = section.isEmpty();
    for (const Line &line : lines) {
        if (line.header)
            inSection = line.section == section;
        if (inSection)
            place = afterLine(text, line.end);
    }
    return place;
}

const Line *lastNaming(const QList<Line> &lines, const QString &key)
{
    const Line *found = nullptr;
    for (const Line &line : lines)
        if (!line.header && line.key == key)
            found = &line;
    return found;
}

} // namespace

QByteArray withKeysOf(const QByteArray &old, const QByteArray &rewritten, const QStringList &keys)
{
    const QList<Line> oldLines = linesOf(old);
    const QList<Line> newLines = linesOf(rewritten);
    const qsizetype firstEnd = old.indexOf('\n');
    const QByteArray eol = firstEnd > 0 && old[firstEnd - 1] == '\r' ? "\r\n" : "\n";
    const bool endsOpen = !old.isEmpty() && !old.endsWith('\n') && !old.endsWith('\r');

    // What replaces each stretch of the old text, by where it starts.
    struct Edit
    {
        qsizetype length = 0;
        QByteArray bytes;
    };
    QMap<qsizetype, Edit> edits;
    QList<std::pair<QString, QByteArray>> newSections;
    bool lastLineEnded = !endsOpen;
    const auto insert = [&](qsizetype at, const QByteArray &bytes) {
        Edit &edit = edits[at];
        if (at == old.size() && !lastLineEnded) {
            edit.bytes += eol;
            lastLineEnded = true;
        }
        edit.bytes += bytes;
    };

    for (const QString &key : keys) {
        const Line *written = lastNaming(newLines, key);
        if (!written)
            continue;
        const auto [valueFrom, valueTo] = valueOf(rewritten, *written);
        const QByteArray value = rewritten.mid(valueFrom, valueTo - valueFrom);
        bool found = false;
        for (const Line &line : oldLines) {
            if (line.header || line.key != key)
                continue;
            const auto [from, to] = valueOf(old, line);
            // Before anything added at the same place: the end of the text.
            Edit &edit = edits[from];
            edit.length = to - from;
            edit.bytes.prepend(value);
            found = true;
        }
        if (found)
            continue;
        const QByteArray entry = lineText(rewritten, *written) + eol;
        if (const qsizetype place = placeInSection(old, oldLines, written->section); place >= 0) {
            insert(place, entry);
            continue;
        }
        auto section = std::find_if(newSections.begin(), newSections.end(),
                                    [&](const auto &s) { return s.first == written->section; });
        if (section == newSections.end()) {
            QByteArray header = "[General]";
            for (const Line &line : newLines)
                if (line.header && line.section == written->section)
                    header = lineText(rewritten, line);
            section = newSections.insert(newSections.end(), {written->section, header + eol});
        }
        section->second += entry;
    }

    // A blank line between sections, as QSettings writes them.
    for (qsizetype i = 0; i < newSections.size(); ++i)
        insert(old.size(), (old.isEmpty() && i == 0 ? QByteArray() : eol) + newSections[i].second);

    QByteArray text;
    qsizetype copied = 0;
    for (auto it = edits.cbegin(); it != edits.cend(); ++it) {
        text += old.mid(copied, it.key() - copied);
        text += it->bytes;
        copied = it.key() + it->length;
    }
    text += old.mid(copied);
    return text;
}

} // namespace storetext
