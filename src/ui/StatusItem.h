#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <sys/types.h>
#include <unistd.h>

struct sd_bus;
struct sd_bus_message;

namespace platform {
class CallerCheck;
class EventLoopBus;
} // namespace platform

// The countdown's item on the desktop's panel, as a status notifier item on
// the session bus with its menu: Show the window, Pause, Postpone. It is
// registered with the panel's watcher, and again whenever a watcher comes;
// with none, nothing shows and nothing waits. What it is asked to do counts
// only from a caller of the user running the program (the bus is asked), and
// nothing in it acts at once.
class StatusItem : public QObject
{
public:
    struct Hooks
    {
        std::function<void()> showWindow;
        std::function<void()> pause;
        std::function<void()> postpone;
    };
    // What the item says: what will happen and when, and what is left.
    struct Shown
    {
        QString title;
        QString details;
        bool canPostpone = false;
    };

    StatusItem(QObject *parent, QIcon icon, Hooks hooks, uid_t owner = getuid());
    ~StatusItem() override;

    // Shows the item, or brings it up to date. The first since hide() reads
    // "Tray": 0 shows nothing until then.
    void show(const Shown &shown);
    // Off the panel: its name leaves the bus.
    void hide();

private:
    struct Calls;
    friend struct Calls;

    bool open();
    void registerWithWatcher(sd_bus *bus);
    void changed(const Shown &before);
    void act(int menuId);

    platform::EventLoopBus *m_bus;
    platform::CallerCheck *m_callers;
    QIcon m_icon;
    Hooks m_hooks;
    Shown m_shown;
    bool m_visible = false; // between show() and hide(), "Tray" allowing
    bool m_off = false;     // "Tray" was 0 at this show
    // Changes with each hide: a caller's check that ends later acts on nothing.
    unsigned m_epoch = 0;
    unsigned m_menuRevision = 1;
};
