#pragma once

#include "platform/ui/Dialog.h"
#include "triggers/Wish.h"

#include <vector>

// What the countdown waits for before it counts, chosen without the command
// line: nothing (Go counts at once), a program's end, a time idle, or a
// time the machine is quiet.
class CStartWhenDlg : public platform::CDialog
{
public:
    // shown: the triggers the window has now; the first is shown.
    CStartWhenDlg(QWidget *parent, const std::vector<triggers::Wish> &shown);

    // What was chosen, once the dialog has closed with OK.
    std::vector<triggers::Wish> wishes() const;

protected:
    void DoDataExchange(platform::CDataExchange *pDX) override;
    bool OnInitDialog() override;
    const platform::MessageMap &messageMap() const override;

private:
    int m_nChoice = 0; // a row of the choices: at Go, a program's end, idle, quiet
    QString m_strProgram;
    int m_nMinutes = 10;
    int m_nQuietMinutes = 5;
    triggers::QuietLimits m_quietLimits;
};
