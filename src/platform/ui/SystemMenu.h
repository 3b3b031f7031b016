#pragma once

#include <QMenu>

namespace platform {

class CDialog;

// The window's own system menu: desktops keep the window manager's menu to
// themselves. It holds the standard commands the window's style allows, then
// what the dialog appends; a choice reaches the dialog as a system command.
class SystemMenu : public QMenu
{
public:
    explicit SystemMenu(CDialog &dialog);

    // Appends a plain text item (no separator before it).
    QAction *appendItem(unsigned commandId, const QString &text);
    static unsigned commandOf(const QAction *item);

private:
    CDialog &m_dialog;
};

} // namespace platform
