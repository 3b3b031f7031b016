#include "platform/ui/WinApp.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

CWinApp::CWinApp() = default;
CWinApp::~CWinApp() = default;

int CWinApp::run()
{
    QCoreApplication::setApplicationName(
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    // An application whose initialisation reports failure ends at once; the
    // dialog applications run their dialog inside InitInstance.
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
