#pragma once

#include <functional>
#include <string>

struct sd_bus;
struct sd_bus_message;
struct sd_bus_slot;

namespace actions {

// The connection that owns a well-known name, kept up to date from the bus's
// word of each change. What only the name's owner may say counts from no
// other connection: the bus checks the sender named in a match only for
// broadcasts, not for a signal sent to this connection alone.
class NameOwner
{
public:
    // Subscribes to the changes, then asks who owns the name now, without
    // waiting: the bus takes the subscription before it answers, so no change
    // goes unseen. answered(ok) is called for each of the two answers.
    NameOwner(sd_bus *bus, const char *name, std::function<void(bool ok)> answered = {});
    ~NameOwner();
    NameOwner(const NameOwner &) = delete;
    NameOwner &operator=(const NameOwner &) = delete;

    static constexpr int Answers = 2;
    // False when the bus would not take the questions.
    bool asked() const { return m_asked; }
    // Whether the name's owner, as last heard, sent it; none while no one owns it.
    bool sent(sd_bus_message *message) const;

private:
    // The bus's callbacks.
    struct Signals;
    friend struct Signals;

    std::string m_name;
    std::string m_owner;
    std::function<void(bool)> m_answered;
    sd_bus_slot *m_changes = nullptr;
    sd_bus_slot *m_asking = nullptr;
    bool m_asked = false;
};

} // namespace actions
