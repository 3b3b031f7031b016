#pragma once

#include "triggers/Waiter.h"

#include <QSignalSpy>

// Triggers waited for in turn on the waiting thread, as the window waits.
struct TriggerRun
{
    explicit TriggerRun(const triggers::Wish &wish) : TriggerRun(std::vector{wish}) {}

    explicit TriggerRun(const std::vector<triggers::Wish> &wishes)
    {
        waiter.setWishes(wishes);
        waiter.start();
    }

    bool fired() const { return !firings.isEmpty(); }

    triggers::Waiter waiter;
    // Declared after waiter, whose address it takes; both exist before the constructor's body
    // starts waiting, so no firing is missed.
    QSignalSpy firings{&waiter, &triggers::Waiter::fired};
};
