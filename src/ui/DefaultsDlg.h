#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

// The per-user defaults: shows the eight stored settings and saves them all.
class CDefaultsDlg : public platform::CDialog
{
public:
    explicit CDefaultsDlg(QWidget *parent = nullptr);

protected:
    void DoDataExchange(platform::CDataExchange *pDX) override;
    bool OnInitDialog() override;
    const platform::MessageMap &messageMap() const override;

private:
    void OnBnClickedSave();

    platform::CSliderCtrl m_slider;
    int m_bBeep = 0;
    int m_bAutoStart = 0;
    int m_bMinimize = 0;
    int m_bForceClose = 0;
    int m_nTimeValue = 0;
    int m_nUnits = 0;        // 0 Seconds, 1 Minutes, 2 Hours
    int m_nMode = 0;         // a row of actions::PowerActionTable: 0 Suspend … 4 Reboot
    int m_nTransparency = 0; // trackbar position, 0 to 100
};
