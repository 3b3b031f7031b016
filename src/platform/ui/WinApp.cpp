#include "platform/ui/WinApp.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/EndSignals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTimer>

#include <csignal>

namespace platform {

namespace {

// As the close box does, whatever box is open: a box runs a loop of its own,
// which the program would wait in until someone answered it, and a box open
// while the window reads its controls holds the close back until it is gone.
void endOnSignal(CDialog *dialog)
{
    dialog->sendSysCommand(SC_CLOSE);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QDialog *>(window); box && box != dialog && box->isVisible())
            box->done(QDialog::Rejected);
    }
    if (!dialog->hasEnded())
        QTimer::singleShot(0, dialog, [dialog] { endOnSignal(dialog); });
}

} // namespace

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
            endOnSignal(dialog);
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
