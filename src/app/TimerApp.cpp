#include "app/TimerApp.h"

#include "ui/TimerDlg.h"

bool CTimerApp::InitInstance()
{
    SetRegistryKey(QStringLiteral("Quillfern"));
    CWinApp::InitInstance();

    CTimerDlg dlg(nullptr, m_run);
    m_pMainWnd = &dlg;
    dlg.doModal();
    m_pMainWnd = nullptr;
    // The dialog was the whole program: report that there is nothing left to run.
    return false;
}
