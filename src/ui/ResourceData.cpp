/*
 * Looks up the program's built-in strings and icon by numeric id, translating a string when it is
 * asked for. An unknown id gives an empty value and not an error.
 */
#include "ui/ResourceData.h"

#include "platform/ui/PrerenderedIcon.h"
#include "ui/Resource.h"

#include <QCoreApplication>

namespace {

struct StringResource
{
    int id;
    const char *text;
};

// The macro only marks a text for the translation tools; loadString translates it later under the
// same context name.
constexpr StringResource StringTable[] = {
    {IDS_ABOUTBOX, QT_TRANSLATE_NOOP("StringTable", "&About noctavo2...")},
    {IDS_CONFIGURE, QT_TRANSLATE_NOOP("StringTable", "Configure &Defaults")},
    {IDS_STARTWHEN, QT_TRANSLATE_NOOP("StringTable", "&Start When…")},
};

} // namespace

QString loadString(int id)
{
    for (const StringResource &entry : StringTable) {
        if (entry.id == id)
            return QCoreApplication::translate("StringTable", entry.text);
    }
    return {};
}

QIcon loadIcon(int id)
{
    // Drawn as one SVG: it scales to every size the desktop asks for.
    if (id == IDR_MAINFRAME)
        return platform::prerenderedIcon(QStringLiteral(":/icons/noctavo2.svg"));
    return {};
}
