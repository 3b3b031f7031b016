/*
 * Makes words that come from other programs fit for a message: outsideText() filters and shortens
 * them, blockerName() falls back to a general word, and namedBlockers() limits how many are
 * listed.
 */
#include "ui/OutsideText.h"

#include <QCoreApplication>

#include <algorithm>

QString outsideText(std::string_view text, std::size_t maxChars)
{
    return QString::fromStdString(platform::shortLine(text, maxChars));
}

QString blockerName(const actions::Inhibitor &blocker)
{
    if (blocker.wholeSession)
        return QCoreApplication::translate("Blockers", "the desktop session");
    if (blocker.who.empty())
        return QCoreApplication::translate("Blockers", "someone");
    return outsideText(blocker.who);
}

QStringList namedBlockers(const std::vector<actions::Inhibitor> &blockers,
                          const std::function<QString(const actions::Inhibitor &)> &name,
                          std::size_t unlisted)
{
    const size_t named = std::min(blockers.size(), actions::NamedBlockers);
    QStringList names;
    for (size_t i = 0; i < named; ++i)
        names << name(blockers[i]);
    // The subtraction cannot wrap, as named is at most the size. With a limit of 3, five blockers
    // and 2 unlisted give "and 4 more".
    if (const size_t more = blockers.size() - named + unlisted)
        names << QCoreApplication::translate("Blockers", "and %n more", nullptr, int(more));
    return names;
}
