/*
 * Makes a trigger from each wish, in order, and starts a waiter on them.
 */
#pragma once

#include "triggers/Waiter.h"
#include "triggers/Wish.h"

#include <QSignalSpy>

// Triggers waited for in turn on the waiting thread, as the window waits.
struct TriggerRun
{
    explicit TriggerRun(const triggers::Wish &wish) : TriggerRun(std::vector{wish}) {}

    explicit TriggerRun(const std::vector<triggers::Wish> &wishes)
    {
        std::vector<std::unique_ptr<triggers::Trigger>> made;
        for (const triggers::Wish &wish : wishes)
            made.push_back(triggers::makeTrigger(wish));
        waiter.setTriggers(std::move(made));
        waiter.start();
    }

    bool fired() const { return !firings.isEmpty(); }

    triggers::Waiter waiter;
    // Declared after waiter, whose address it takes; both exist before the constructor's body
    // starts waiting, so no firing is missed.
    QSignalSpy firings{&waiter, &triggers::Waiter::fired};
};
