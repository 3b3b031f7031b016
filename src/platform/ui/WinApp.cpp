#include "platform/ui/WinApp.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/EndSignals.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <csignal>

namespace platform {

CWinApp::CWinApp() = default;
CWinApp::~CWinApp() = default;

int CWinApp::run()
{
    QCoreApplication::setApplicationName(
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    // Asked to end from outside (a logout, its terminal closed): as the
    // window's close box does. Before the window there is nothing to undo.
    const EndSignals endSignals([this](int signal) {
        if (auto *dialog = dynamic_cast<CDialog *>(m_pMainWnd))
            dialog->sendSysCommand(SC_CLOSE);
        else
            std::raise(signal);
    });
    // The dialog applications run their dialog inside InitInstance and report
    // false once it has closed: whatever it reports, there is nothing left to run.
    InitInstance();
    return 0;
}

bool CWinApp::InitInstance()
{
    return true;
}

void CWinApp::SetRegistryKey(const QString &vendorKey)
{
    QCoreApplication::setOrganizationName(vendorKey);
}

} // namespace platform
