#pragma once

#include "platform/ui/WinApp.h"

class CTimerApp : public platform::CWinApp
{
public:
    bool InitInstance() override;
};
