#pragma once

#include <QString>

namespace platform {

// A control's text as it shows: the access-key marks taken out, "&&" as "&".
QString withoutAccessKey(const QString &text);
// Whether two control texts show the same, whichever letter each underlines.
bool sameShownText(const QString &a, const QString &b);

} // namespace platform
