#pragma once

#include <QString>

namespace platform {

// A control's text as it shows: the access-key marks taken out, "&&" as "&".
QString withoutAccessKey(const QString &text);
// A control's text as a caption or a name: shown, less a key that a
// translation appends in brackets where its script has no such letter
// ("取消(&C)" names "取消"), as the desktops' own captions drop it.
QString nameText(const QString &text);
// Whether two control texts show the same, whichever letter each underlines.
bool sameShownText(const QString &a, const QString &b);

} // namespace platform
