#include "ui/ResourceData.h"

#include "platform/ui/PrerenderedIcon.h"
#include "ui/Resource.h"

namespace {

struct StringResource
{
    int id;
    const char *text;
};

constexpr StringResource StringTable[] = {
    {IDS_ABOUTBOX, "&About noctavo2..."},
    {IDS_CONFIGURE, "Configure Defaults"},
};

} // namespace

QString loadString(int id)
{
    for (const StringResource &entry : StringTable) {
        if (entry.id == id)
            return QString::fromUtf8(entry.text);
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
