#pragma once

#include "harness/PowerTestBed.h"
#include "support/MessageRecorder.h"
#include "support/ScratchSettings.h"
#include "ui/TimerDlg.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <QTemporaryFile>
#include <QTimer>

#include <memory>

// The countdown window on a scratch settings store, with messages recorded
// and the stand-in power module's calls logged. Whatever the window asks of
// the login manager goes to the private buses of the process's test bed.
class TimerDlgFixture
{
public:
    explicit TimerDlgFixture(const QMap<QString, QString> &stored = {},
                             const RunOverrides &run = {});
    ~TimerDlgFixture();

    // Started with the first fixture; the process's buses point at it.
    static harness::PowerTestBed &testBed();

    CTimerDlg &dialog() { return *m_dialog; }
    ScratchSettings &settings() { return m_settings; }
    MessageRecorder &messages() { return m_messages; }

    QAbstractButton *button(int id) { return dialog().item<QAbstractButton>(id); }
    // A button's text as it shows, without its access-key mark.
    QString shownText(int id);
    QLineEdit *countEdit();
    void click(int id);
    // Fires the countdown timer once, as if its period had passed; refuses
    // unless the buses in effect are the test bed's.
    void tick();
    bool counting();
    // Empty when the window is paused at zero, as a zero whose action did
    // not begin leaves it: Go, the count and its unit free to change, no
    // ticks; else what differs.
    QString notPausedAtZero();
    // Names of the power entry points called so far.
    QStringList powerCalls() const;
    QStringList checkedActions();
    bool closed();
    // As logind would once a power entry is called, the stand-in announces
    // the action (PrepareForSleep or PrepareForShutdown): on unless a test
    // turns it off to see an action that never begins.
    void setAnnouncing(bool announcing) { m_announcing = announcing; }

private:
    void announceNewCalls();

    ScratchSettings m_settings;
    MessageRecorder m_messages;
    QTemporaryFile m_powerLog;
    std::unique_ptr<CTimerDlg> m_dialog;
    QTimer m_announcer;
    qsizetype m_announced = 0;
    bool m_announcing = true;
};
