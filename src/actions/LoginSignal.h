#pragma once

#include "actions/NameOwner.h"

#include <functional>
#include <memory>

struct sd_bus;
struct sd_bus_message;
struct sd_bus_slot;

namespace actions {

// One of the login manager's signals that say true as an action begins and
// false as it ends (PrepareForSleep, PrepareForShutdown), believed from the
// owner of its name only. It listens on the caller's connection, driven by
// whoever drives that; nothing here waits.
class LoginSignal
{
public:
    // Subscribes, and asks who owns the login manager's name. answered(ok),
    // when given, is called for each of the Answers answers; without it a
    // subscription the bus refuses ends the connection, as sd-bus does.
    LoginSignal(sd_bus *bus, const char *member, std::function<void(bool starting)> onSignal,
                std::function<void(bool ok)> answered = {});
    ~LoginSignal();
    LoginSignal(const LoginSignal &) = delete;
    LoginSignal &operator=(const LoginSignal &) = delete;

    static constexpr int Answers = NameOwner::Answers + 1;
    // False when the bus would not take the questions.
    bool asked() const { return m_match != nullptr; }

private:
    // The bus's callbacks.
    struct Signals;
    friend struct Signals;

    std::function<void(bool)> m_onSignal;
    std::function<void(bool)> m_answered;
    std::unique_ptr<NameOwner> m_owner;
    sd_bus_slot *m_match = nullptr;
};

} // namespace actions
