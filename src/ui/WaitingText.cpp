#include "ui/WaitingText.h"

#include "triggers/Processes.h"
#include "ui/OutsideText.h"

#include <QCoreApplication>

namespace {

QString programEnds(const QString &target)
{
    if (triggers::processes::pidIn(target))
        return QCoreApplication::translate("WaitingText", "Waiting: process %1 ends").arg(target);
    // A name as the user typed it, shown as other programs' text is.
    return QCoreApplication::translate("WaitingText", "Waiting: %1 ends")
        .arg(outsideText(target.toStdString()));
}

// In minutes when the duration is a whole number of them, else in seconds.
QString idle(const triggers::Standing &standing)
{
    if (standing.heldMs < 0)
        return QCoreApplication::translate("WaitingText",
                                           "Waiting: idle (the desktop does not tell how long)");
    constexpr qint64 MinuteMs = 60000;
    const qint64 held = qMin(standing.heldMs, standing.neededMs);
    if (standing.neededMs % MinuteMs == 0)
        return QCoreApplication::translate("WaitingText", "Waiting: idle %1 of %2 min")
            .arg(held / MinuteMs)
            .arg(standing.neededMs / MinuteMs);
    return QCoreApplication::translate("WaitingText", "Waiting: idle %1 of %2 s")
        .arg(held / 1000)
        .arg(standing.neededMs / 1000);
}

} // namespace

QString waitingText(const std::optional<triggers::Standing> &standing)
{
    if (!standing)
        return QCoreApplication::translate("WaitingText", "Waiting…");
    switch (standing->kind) {
    case triggers::Standing::Kind::ProgramEnds:
        return programEnds(standing->subject);
    case triggers::Standing::Kind::Idle:
        return idle(*standing);
    case triggers::Standing::Kind::Quiet:
        break;
    }
    return QCoreApplication::translate("WaitingText", "Waiting…");
}
