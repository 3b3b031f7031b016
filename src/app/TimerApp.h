#pragma once

#include "platform/ui/WinApp.h"
#include "ui/RunOverrides.h"

class CTimerApp : public platform::CWinApp
{
public:
    bool InitInstance() override;
    // The command line's choices for this run's window.
    void setRunOverrides(const RunOverrides &run) { m_run = run; }

private:
    RunOverrides m_run;
};
