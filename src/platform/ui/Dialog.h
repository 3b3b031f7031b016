#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageMap.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <utility>
#include <vector>

class QTimer;

namespace platform {

class CDataExchange;
class PreciseTimer;
class SystemMenu;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// A dialog built from its template. Its controls' notifications, its timers
// and its system commands reach the handlers of the class's message map;
// while a data exchange runs, control notifications are ignored.
class CDialog : public QDialog
{
public:
    explicit CDialog(const DialogTemplate &dialogTemplate, QWidget *parent = nullptr);
    ~CDialog() override;

    // Makes the controls, binds the message map and initialises the dialog,
    // without showing it. doModal() does this first if it has not been done.
    void create();
    // Shows the dialog and runs it until endDialog(); returns its result.
    int doModal();
    // Ends the dialog, and with it the windows it owns that are still open
    // (a nested dialog, a message, its menu), whose loops run inside its own.
    void endDialog(int result);
    // The same, except that a dialog or message open over it stays until the
    // user closes it (what they typed there is theirs), and then this one
    // ends. Its menu closes at once, and no new message opens over it.
    void endDialogAfterOpenDialogs(int result);
    bool hasEnded() const { return m_ended; }

    // Reads the fields back (true) or pushes the members to the controls
    // (false). Returns false when a field failed its validation.
    bool updateData(bool saveAndValidate = true);
    bool isExchanging() const { return m_exchangeDepth > 0; }

    // The control with that id, of that kind; a missing id or another kind
    // is a programming error, and stops the program naming both.
    template <class Widget = QWidget> Widget *item(int id) const
    {
        auto *widget = qobject_cast<Widget *>(controlOrDie(id));
        if (!widget)
            wrongKind(id, Widget::staticMetaObject.className());
        return widget;
    }
    bool hasControl(int id) const { return m_controls.contains(id); }
    const DialogTemplate &dialogTemplate() const { return m_template; }

    // The first period may be shorter (firstMs), as after a sleep.
    void setTimer(int id, int periodMs, int firstMs = 0);
    void stopTimer(int id);
    // In a timer's handler: how many of its periods passed since it last
    // fired, counted on the monotonic clock (time asleep does not count).
    // More than one when the process was held up (stopped, a stalled loop).
    int periodsPassed(int id) const;
    // The running timer of that id, or null.
    QTimer *activeTimer(int id) const;

    // Passes a system command to the class's handler, or to defaultSysCommand.
    void sendSysCommand(unsigned commandId, long param = 0);
    // The window's system menu, shown on right-click, the Menu key and
    // Shift+F10; made when first asked for, not at start.
    SystemMenu &systemMenu();
    // A plain text item after the standard commands, in the order appended.
    void appendMenuItem(unsigned commandId, const QString &text);

    // Window placement and look.
    void setTopmost();
    void setOpacity(int opacity); // 0 transparent to 255 opaque; beyond is clamped
    void minimize();
    // Restored if minimised, raised and activated: for news the user must see.
    void bringToFront();

protected:
    virtual void DoDataExchange(CDataExchange *pDX);
    // Pushes the members to the controls; returns true when the focus is
    // left to the dialog's first control.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // The standard system commands (restore, minimise, close).
    void defaultSysCommand(unsigned commandId, long param);
    // F1: the help named after the program, or a message when it cannot start.
    void OnHelp();
    // Runs work once the window has first been painted, or soon if it has
    // been: start-up work that the first sight of the window need not wait for.
    void afterFirstPaint(std::function<void()> work);

    virtual const MessageMap &messageMap() const;
    static const MessageMap &baseMessageMap();

    // Escape and the close box are the Cancel command.
    void reject() override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *controlOrDie(int id) const;
    [[noreturn]] void wrongKind(int id, const char *expected) const;
    void makeControls();
    void bindMessageMap();
    void connectControl(Message message, int id);
    void dispatch(Message message, int id);
    // Its menu, and unless told otherwise its dialogs and messages too.
    void closeOwnedWindows(bool dialogsToo);
    QList<QDialog *> openOwnedDialogs() const;
    void runAfterFirstPaint();

    const DialogTemplate &m_template;
    QHash<int, QWidget *> m_controls;
    QHash<int, PreciseTimer *> m_timers;
    SystemMenu *m_systemMenu = nullptr;
    std::vector<std::pair<unsigned, QString>> m_menuItems;
    int m_exchangeDepth = 0;
    bool m_created = false;
    bool m_ended = false;
    bool m_painted = false;
    std::vector<std::function<void()>> m_afterFirstPaint;
};

// Standard system commands.
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_CLOSE = 0xF060;
inline constexpr unsigned SC_RESTORE = 0xF120;

} // namespace platform
