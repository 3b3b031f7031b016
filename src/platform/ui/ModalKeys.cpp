#include "platform/ui/ModalKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace platform {

// Watches the keys the application is given. While the modal window is open,
// every key goes to it (the windows below are blocked).
class HeldKeyFilter : public QObject
{
public:
    HeldKeyFilter() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // The window has closed: what is left is the key pressed in it and not
    // yet let go, if any.
    void modalClosed()
    {
        m_closed = true;
        if (!m_pressedInside)
            done();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const bool press = event->type() == QEvent::KeyPress;
        if (!m_closed) {
            if (press && !key->isAutoRepeat())
                m_pressedInside = key->key();
            else if (!press && !key->isAutoRepeat() && key->key() == m_pressedInside)
                m_pressedInside = 0;
            // Repeats of a key held from before it opened.
            return key->isAutoRepeat() && key->key() != m_pressedInside;
        }
        if (press && !key->isAutoRepeat()) {
            // A new key: the closing one was let go unseen (in another window).
            done();
            return false;
        }
        if (key->key() != m_pressedInside)
            return false;
        if (!key->isAutoRepeat())
            done(); // its release, the last of it
        return true;
    }

private:
    void done()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        m_pressedInside = 0;
        deleteLater();
    }

    int m_pressedInside = 0;
    bool m_closed = false;
};

ModalKeys::ModalKeys() : m_filter(new HeldKeyFilter) {}

ModalKeys::~ModalKeys()
{
    m_filter->modalClosed();
}

} // namespace platform
