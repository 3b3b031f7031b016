#pragma once

#include "actions/KeepAwake.h"
#include "actions/PowerActions.h"
#include "actions/WakeSign.h"
#include "platform/ui/BackgroundCall.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "triggers/Waiter.h"
#include "ui/Countdown.h"
#include "ui/CountdownBus.h"
#include "ui/RunOverrides.h"

#include <QIcon>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

class CountdownService;
class EarlyWord;
class LastWarning;
class StatusItem;
class QTimer;

namespace platform {
class EventLoopBus;
}

// The countdown window: the count, its unit, the action at zero and Go/Pause.
class CTimerDlg : public platform::CDialog
{
public:
    // run: this run's choices over the stored ones, applied at start only.
    explicit CTimerDlg(QWidget *parent = nullptr, const RunOverrides &run = {});

    // What the window is doing and what it counts, for whatever shows or
    // tells of it; its changed() says when either moves.
    const Countdown &countdown() const { return *m_countdown; }
    // What the window waits for before it counts, as its caption says;
    // empty while it does not wait.
    QString waitingText() const;
    // Waits for these in turn at each Go; none: Go counts at once.
    void setTriggers(const std::vector<triggers::Wish> &wishes);
    const std::vector<triggers::Wish> &triggers() const { return m_waiter->wishes(); }

protected:
    void DoDataExchange(platform::CDataExchange *pDX) override;
    bool OnInitDialog() override;
    const platform::MessageMap &messageMap() const override;

private:
    // System-menu commands
    void OnSysCommand(unsigned commandId, long param);

    // Countdown run control
    void OnBnClickedGo();
    void OnTimer(int timerId);
    void OnBnClickedClose();
    // Every change of state: what the state left did stops, what the new
    // one does starts, and the window shows it.
    void enter(Countdown::Phase next);
    void stopCounting();
    void startCounting();
    void showPhase();
    void countFromGo();
    void showCount();
    void showWhatComes();
    // The panel's item follows the countdown: shown while counting or waiting.
    void showOnPanel();
    std::optional<ModuleEntry> chosenEntry() const;
    void actAtZero();
    void beepTheTick();
    void prepareForZeroIfNext();
    void keepAwakeUntilZero();
    void letGoOfLocks();
    // True when it set the count anew.
    bool catchUpWithRealTime(bool clockMayHaveMoved);
    void clockMayHaveMoved();
    void listenForWake();
    void stopListeningForWake();
    void stayAtZeroPassedAsleep();
    void startServiceAndItem();
    void askForService();
    void startServiceIfAsked();

    // Before counting: the triggers waited for
    void waitFor(const std::vector<triggers::Wish> &wishes);
    void startWaiting();
    void showWaiting();
    void countOnceFired();

    // Before zero: the early word at Go, the last warning's choices
    void checkChosenAction();
    void pauseIfCounting(); // or waiting
    void postpone();

    // From outside: --status and --cancel
    countdownbus::State countdownState() const;
    countdownbus::State pauseFromOutside();

    // Action and unit selection
    void OnBnClickedAction(int id);
    void OnBnClickedForce();
    void OnEnChangeCount();
    void OnBnClickedUnits();

    // The window icon. The window manager draws a minimised window, and what
    // is dragged, from it: there is no painting of our own for either.
    QIcon m_hIcon;
    int m_nCount = 0;
    int m_bReboot = 0;
    int m_bSuspend = 0;
    int m_bHibernate = 0;
    int m_bShutdown = 0;
    int m_bLogoff = 0;
    int m_bForce = 0;
    // One row per power action's check box, in the order zero looks at
    // them: the first checked one is the action.
    struct PowerActionBox
    {
        int controlId;
        int CTimerDlg::*member;
        actions::PowerAction action;
    };
    static const std::array<PowerActionBox, 5> PowerActionBoxes;
    platform::CButton m_btnGo;
    platform::CButton m_btnUnits;
    // The action at zero while its request is in flight.
    platform::BackgroundCall<ZeroOutcome> m_action;
    ModuleEntry m_actionEntry{};
    bool m_preparedForZero = false;
    bool m_keepingAwake = false; // "KeepAwake" as read at Go
    // Shared with the request at zero, which lets go first.
    std::shared_ptr<actions::KeepAwake> m_keepAwake = std::make_shared<actions::KeepAwake>();
    RunOverrides m_run;
    Countdown *m_countdown;
    LastWarning *m_lastWarning;
    EarlyWord *m_earlyWord;
    CountdownService *m_service;
    StatusItem *m_statusItem;
    // The service and the panel's item wait for the first paint, or for a
    // window that is not painted soon.
    bool m_startedUp = false;
    bool m_serviceAsked = false;
    // The login manager's word of a wake, besides the kernel's; while counting.
    std::unique_ptr<actions::WakeSign> m_wakeSign;
    platform::EventLoopBus *m_wakeBus;
    // When the program's own locks go, a little before zero.
    QTimer *m_letGoAhead;
    // The panel is told of a change once the window has shown it: its bus
    // does not hold up the caption at a tick.
    QTimer *m_panelFollows;
    triggers::Waiter *m_waiter;
};
