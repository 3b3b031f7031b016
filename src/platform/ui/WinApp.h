#pragma once

#include <QString>

class QWidget;

namespace platform {

// The application object. Its name is the executable's base name, which also
// names the per-user settings; the vendor key places them under a vendor.
class CWinApp
{
public:
    CWinApp();
    virtual ~CWinApp();

    // Runs InitInstance once a QApplication exists; returns the exit code.
    int run();

    virtual bool InitInstance();
    void SetRegistryKey(const QString &vendorKey);

    QWidget *m_pMainWnd = nullptr;
};

} // namespace platform
