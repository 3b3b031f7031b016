/*
 * Strips access-key marks from control texts in one left-to-right pass, on which naming and
 * comparing both build.
 */
#include "platform/ui/AccessKey.h"

#include <QRegularExpression>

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

QString nameText(const QString &text)
{
    static const QRegularExpression appendedKey(QStringLiteral("\\(&[^&]\\)"));
    // The bracketed key goes first, while its "&" still tells it from plain brackets such as
    // "(C)".
    return withoutAccessKey(QString(text).remove(appendedKey));
}

bool sameShownText(const QString &a, const QString &b)
{
    return withoutAccessKey(a) == withoutAccessKey(b);
}

} // namespace platform
