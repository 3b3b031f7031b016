#pragma once

#include "triggers/Waiter.h"
#include "triggers/Wish.h"

#include <QSignalSpy>

// One trigger waited for on the waiting thread, as the window waits.
struct TriggerRun
{
    explicit TriggerRun(const triggers::Wish &wish)
    {
        std::vector<std::unique_ptr<triggers::Trigger>> made;
        made.push_back(triggers::makeTrigger(wish));
        waiter.setTriggers(std::move(made));
        waiter.start();
    }

    bool fired() const { return !firings.isEmpty(); }

    triggers::Waiter waiter;
    QSignalSpy firings{&waiter, &triggers::Waiter::fired};
};
