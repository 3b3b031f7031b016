#include "platform/ui/Dialog.h"

#include "platform/ui/Help.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/WindowSystem.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

// The window: its system menu, help and keys, the work left for after its
// first paint, and its placement and look.
namespace platform {

void CDialog::defaultSysCommand(unsigned commandId, long)
{
    switch (commandId) {
    case SC_MINIMIZE:
        minimize();
        break;
    case SC_RESTORE:
        showNormal();
        break;
    case SC_CLOSE:
        reject();
        break;
    default:
        break;
    }
}

SystemMenu &CDialog::systemMenu()
{
    if (!m_systemMenu) {
        m_systemMenu = new SystemMenu(*this);
        for (const auto &[commandId, text] : m_menuItems)
            m_systemMenu->appendItem(commandId, text);
    }
    return *m_systemMenu;
}

void CDialog::appendMenuItem(unsigned commandId, const QString &text)
{
    m_menuItems.emplace_back(commandId, text);
    if (m_systemMenu)
        m_systemMenu->appendItem(commandId, text);
}

void CDialog::OnHelp()
{
    // The dialog may end while the desktop is asked: then nothing opens.
    const HelpOutcome help = launchHelp([this] { return !m_ended; });
    if (help.opened)
        return;
    QString text = QCoreApplication::translate("CDialog", "Failed to launch help.");
    if (!help.guide.isEmpty())
        text += u'\n' + QCoreApplication::translate("CDialog",
                                                    "The guide is in %1: open it in a web browser.")
                            .arg(QDir::toNativeSeparators(help.guide));
    messageBox(this, text);
}

void CDialog::afterFirstPaint(std::function<void()> work)
{
    m_afterFirstPaint.push_back(std::move(work));
    if (m_painted)
        QTimer::singleShot(0, this, &CDialog::runAfterFirstPaint);
}

void CDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Queued, so that this paint reaches the screen first.
    if (!std::exchange(m_painted, true))
        QTimer::singleShot(0, this, &CDialog::runAfterFirstPaint);
}

void CDialog::runAfterFirstPaint()
{
    for (const std::function<void()> &work : std::exchange(m_afterFirstPaint, {}))
        work();
}

void CDialog::keyPressEvent(QKeyEvent *event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10)
        systemMenu().popup(mapToGlobal(QPoint(0, 0)));
    else if (event->matches(QKeySequence::HelpContents))
        OnHelp();
    else
        QDialog::keyPressEvent(event);
}

// Some platforms turn the Menu key into a context-menu request as well; the
// menu, once open, takes the key press that follows.
void CDialog::contextMenuEvent(QContextMenuEvent *event)
{
    systemMenu().popup(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                   : mapToGlobal(QPoint(0, 0)));
}

void CDialog::setTopmost()
{
    // The native window is made now if it is not yet (an auto-started
    // countdown): set before it exists, neither this flag nor the minimised
    // state reach it when it maps.
    winId();
    // Changed in place on the native window: re-creating it would move it
    // and lose it for screen readers.
    overrideWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    if (QWindow *window = windowHandle())
        window->setFlags(window->flags() | Qt::WindowStaysOnTopHint);
    raise();
    activateWindow();
}

void CDialog::setOpacity(int opacity)
{
    // Qt's Wayland plugin cannot, and would say so at each change; the
    // program says it once at start.
    if (onWayland())
        return;
    setWindowOpacity(qBound(0, opacity, 255) / 255.0);
}

void CDialog::minimize()
{
    winId(); // see setTopmost()
    if (isVisible())
        showMinimized();
    else
        setWindowState(windowState() | Qt::WindowMinimized);
}

void CDialog::bringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

} // namespace platform
