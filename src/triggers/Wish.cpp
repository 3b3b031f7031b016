/*
 * Turns a wish into the trigger that will do the waiting, handing each kind only the fields of the
 * wish that apply to it; the caller owns the result.
 */
#include "triggers/Wish.h"

#include "triggers/Idle.h"
#include "triggers/ProgramEnd.h"
#include "triggers/Quiet.h"

#include <QtGlobal>

namespace triggers {

std::unique_ptr<Trigger> makeTrigger(const Wish &wish)
{
    switch (wish.kind) {
    case Standing::Kind::ProgramEnds:
        return std::make_unique<ProgramEnd>(wish.target);
    case Standing::Kind::Idle:
        return std::make_unique<Idle>(wish.durationMs);
    case Standing::Kind::Quiet:
        return std::make_unique<Quiet>(wish.durationMs, wish.quiet);
    }
    Q_UNREACHABLE(); // every kind is made above
}

} // namespace triggers
