#include "ui/OutsideText.h"

#include <QCoreApplication>

#include <algorithm>

QString outsideText(std::string_view text, std::size_t maxChars)
{
    return QString::fromStdString(platform::shortLine(text, maxChars));
}

QStringList namedBlockers(const std::vector<platform::Inhibitor> &blockers,
                          const std::function<QString(const platform::Inhibitor &)> &name,
                          std::size_t unlisted)
{
    const size_t named = std::min(blockers.size(), platform::NamedBlockers);
    QStringList names;
    for (size_t i = 0; i < named; ++i)
        names << name(blockers[i]);
    if (const size_t more = blockers.size() - named + unlisted)
        names << QCoreApplication::translate("Blockers", "and %n more", nullptr, int(more));
    return names;
}
