#pragma once

#include "platform/core/PowerRequest.h"

#include <QObject>

#include <memory>

class QWidget;

// The early word at Go: asks the login manager, off the window's thread,
// whether the chosen action can happen here and whether a block inhibitor
// holds it, and says so in a message. Go never waits for it; no answer
// within the bound, or no bus, says nothing.
class ActionCheck : public QObject
{
public:
    explicit ActionCheck(QWidget *window);
    ~ActionCheck() override;

    // A newer check makes an older one's answer void.
    void check(platform::PowerAction action, bool force);

private:
    struct Mailbox;
    struct Findings
    {
        std::string canPerform;
        std::vector<platform::Inhibitor> blockers;
    };

    void report(unsigned generation, platform::PowerAction action, const Findings &findings);

    QWidget *m_window;
    std::shared_ptr<Mailbox> m_mailbox;
    unsigned m_generation = 0;
};
