#include "platform/ui/AccessKey.h"

namespace platform {

QString withoutAccessKey(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i; // the mark goes; the character it marks (or a second "&") stays
        shown += text[i];
    }
    return shown;
}

// Scanned by hand: a regular expression here would load and compile the
// pattern engine at start-up for every control's name.
QString nameText(const QString &text)
{
    // An appended key: "(&", one character (of one or two code units) other than "&", ")".
    const auto appendedKeyAt = [&text](qsizetype i) -> qsizetype {
        if (text.mid(i, 2) != QLatin1String("(&") || i + 3 >= text.size() || text[i + 2] == u'&')
            return 0;
        const qsizetype key = text[i + 2].isHighSurrogate() && text[i + 3].isLowSurrogate() ? 2 : 1;
        return i + 2 + key < text.size() && text[i + 2 + key] == u')' ? 3 + key : 0;
    };
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const qsizetype length = appendedKeyAt(i))
            i += length - 1;
        else
            kept += text[i];
    }
    return withoutAccessKey(kept);
}

bool sameShownText(const QString &a, const QString &b)
{
    return withoutAccessKey(a) == withoutAccessKey(b);
}

} // namespace platform
