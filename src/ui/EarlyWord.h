#pragma once

#include "actions/PowerActions.h"

#include <QObject>

#include <memory>

class QWidget;

// The early word at Go: finds out, off the window's thread, whether the
// module can do the chosen entry at all, asks the login manager whether the
// action can happen here and whether a block inhibitor holds it, and says so
// in a message. Go never waits for it; no answer
// within the bound, or no bus, says nothing.
class EarlyWord : public QObject
{
public:
    explicit EarlyWord(QWidget *window);
    ~EarlyWord() override;

    // A newer check makes an older one's answer void.
    void check(ModuleEntry entry);
    // Zero came or the count stopped: an answer still on its way is void.
    void forget() { ++m_generation; }

private:
    struct Mailbox;
    struct Findings
    {
        std::optional<MissingEntry> missing; // then nothing else is asked
        actions::Availability availability = actions::Availability::NoAnswer;
        std::vector<actions::Inhibitor> blockers;
    };

    void report(unsigned generation, ModuleEntry entry, const Findings &findings);

    QWidget *m_window;
    std::shared_ptr<Mailbox> m_mailbox;
    unsigned m_generation = 0;
};
