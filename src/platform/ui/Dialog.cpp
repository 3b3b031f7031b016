#include "platform/ui/Dialog.h"

#include "platform/ui/ControlFactory.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Help.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OnTimeWake.h"
#include "platform/ui/SystemMenu.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWindow>

namespace platform {

namespace {
Qt::WindowFlags windowFlagsFor(unsigned styles)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    flags |= (styles & OwnTaskbarButton) ? Qt::Window : Qt::Dialog;
    if (styles & MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}
} // namespace

const MessageMapEntry *MessageMap::find(Message message, int id) const
{
    for (const MessageMap *map = this; map; map = map->base) {
        for (const MessageMapEntry &entry : map->entries) {
            const bool matchesId = message == Message::Timer || message == Message::SysCommand || entry.id == id;
            if (entry.message == message && matchesId)
                return &entry;
        }
    }
    return nullptr;
}

CDialog::CDialog(const DialogTemplate &dialogTemplate, QWidget *parent)
    : QDialog(parent), m_template(dialogTemplate)
{
}

CDialog::~CDialog() = default;

const MessageMap &CDialog::baseMessageMap()
{
    static const MessageMap map{nullptr,
                                {
                                    onClicked(IDOK, &CDialog::OnOK),
                                    onClicked(IDCANCEL, &CDialog::OnCancel),
                                }};
    return map;
}

const MessageMap &CDialog::messageMap() const
{
    return baseMessageMap();
}

void CDialog::create()
{
    if (m_created)
        return;
    m_created = true;
    makeControls();
    bindMessageMap();
    if (OnInitDialog())
        focusNextChild();
}

int CDialog::doModal()
{
    create();
    if (m_ended)
        return result();
    if ((m_template.styles & CentredOnScreen) && !parentWidget()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    return exec();
}

void CDialog::endDialog(int result)
{
    m_ended = true;
    closeOwnedWindows();
    done(result);
}

void CDialog::closeOwnedWindows()
{
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (!child->isWindow() || !child->isVisible())
            continue;
        if (auto *dialog = dynamic_cast<CDialog *>(child))
            dialog->endDialog(IDCANCEL);
        else if (auto *other = qobject_cast<QDialog *>(child))
            other->reject();
        else
            child->close();
    }
}

void CDialog::makeControls()
{
    setWindowFlags(windowFlagsFor(m_template.styles));
    const DialogUnits units(font());
    setFixedSize(units.toPixelsX(m_template.cx), units.toPixelsY(m_template.cy));
    ControlFactory factory(this, units, m_template);
    setWindowTitle(factory.translated(m_template.caption));
    for (const ControlTemplate &control : m_template.controls) {
        QWidget *widget = factory.make(control);
        if (control.id != NoId)
            m_controls.insert(control.id, widget);
    }
    factory.linkLabels();
    m_systemMenu = new SystemMenu(*this);
}

void CDialog::bindMessageMap()
{
    QSet<QPair<int, int>> bound;
    for (const MessageMap *map = &messageMap(); map; map = map->base) {
        const bool ownEntries = map != &baseMessageMap();
        for (const MessageMapEntry &entry : map->entries) {
            if (entry.message != Message::Clicked && entry.message != Message::TextChanged)
                continue;
            if (!hasControl(entry.id)) {
                if (ownEntries)
                    qFatal("message map of dialog %d names control %d, which its template lacks",
                           m_template.id, entry.id);
                continue;
            }
            const QPair<int, int> key(int(entry.message), entry.id);
            if (bound.contains(key))
                continue;
            bound.insert(key);
            const int id = entry.id;
            if (entry.message == Message::Clicked) {
                auto *button = qobject_cast<QAbstractButton *>(item(id));
                if (!button)
                    qFatal("control %d of dialog %d is not a button", id, m_template.id);
                // A check box also changes without a click (a screen reader toggles
                // it); pushes by the exchange are ignored in dispatch.
                const auto signal = qobject_cast<QCheckBox *>(button) ? &QAbstractButton::toggled
                                                                     : &QAbstractButton::clicked;
                connect(button, signal, this, [this, id] { dispatch(Message::Clicked, id); });
            } else {
                auto *edit = qobject_cast<QLineEdit *>(item(id));
                if (!edit)
                    qFatal("control %d of dialog %d is not an edit", id, m_template.id);
                connect(edit, &QLineEdit::textChanged, this, [this, id] { dispatch(Message::TextChanged, id); });
            }
        }
    }
}

void CDialog::dispatch(Message message, int id)
{
    if (isExchanging() && (message == Message::Clicked || message == Message::TextChanged))
        return;
    const MessageMapEntry *entry = messageMap().find(message, id);
    if (!entry)
        return;
    if (auto *command = std::get_if<CommandHandler>(&entry->handler))
        (this->**command)();
    else if (auto *timer = std::get_if<TimerHandler>(&entry->handler))
        (this->**timer)(id);
}

void CDialog::sendSysCommand(unsigned commandId, long param)
{
    const MessageMapEntry *entry = messageMap().find(Message::SysCommand, 0);
    if (auto *handler = entry ? std::get_if<SysCommandHandler>(&entry->handler) : nullptr)
        (this->**handler)(commandId, param);
    else
        defaultSysCommand(commandId, param);
}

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

SystemMenu &CDialog::systemMenu() const
{
    if (!m_systemMenu)
        qFatal("dialog %d has no system menu before it is created", m_template.id);
    return *m_systemMenu;
}

void CDialog::OnHelp()
{
    if (!launchHelp())
        messageBox(this, QCoreApplication::translate("CDialog", "Failed to launch help."));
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
    systemMenu().popup(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(QPoint(0, 0)));
}

QWidget *CDialog::controlOrDie(int id) const
{
    QWidget *widget = m_controls.value(id);
    if (!widget)
        qFatal("dialog %d has no control %d", m_template.id, id);
    return widget;
}

bool CDialog::updateData(bool saveAndValidate)
{
    ++m_exchangeDepth;
    CDataExchange exchange(*this, saveAndValidate);
    bool succeeded = true;
    try {
        DoDataExchange(&exchange);
    } catch (const ExchangeFailure &) {
        succeeded = false;
    }
    --m_exchangeDepth;
    return succeeded;
}

void CDialog::DoDataExchange(CDataExchange *)
{
}

bool CDialog::OnInitDialog()
{
    updateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (updateData(true))
        endDialog(IDOK);
}

void CDialog::OnCancel()
{
    endDialog(IDCANCEL);
}

void CDialog::reject()
{
    dispatch(Message::Clicked, IDCANCEL);
}

void CDialog::setTimer(int id, int periodMs)
{
    Timer &entry = m_timers[id];
    if (!entry.timer) {
        entry.timer = new QTimer(this);
        entry.timer->setObjectName(QStringLiteral("timer%1").arg(id));
        // The default coarse timer may fire up to 5% late, which adds up over hours.
        entry.timer->setTimerType(Qt::PreciseTimer);
        connect(entry.timer, &QTimer::timeout, this, [this, id] { onTimerFired(id); });
        entry.onTime = new OnTimeWake(entry.timer);
    }
    entry.periodMs = periodMs;
    entry.periodsCounted = 0;
    // Before the timer's start, so that no period is counted before it is due.
    entry.sinceStart.start();
    entry.timer->start(periodMs);
    entry.onTime->start(periodMs);
}

void CDialog::onTimerFired(int id)
{
    Timer &entry = m_timers[id];
    if (entry.periodMs <= 0)
        return;
    const qint64 elapsedMs = entry.sinceStart.elapsed();
    const qint64 due = elapsedMs / entry.periodMs;
    entry.periodsPassed = int(qMax<qint64>(1, due - entry.periodsCounted));
    entry.periodsCounted += entry.periodsPassed;
    // A timer that fired a period or more late starts its next period when
    // it fires (Qt's rule): a shorter one puts it back on its schedule.
    const qint64 nextDueMs = (entry.periodsCounted + 1) * entry.periodMs;
    if (entry.periodsPassed > 1)
        entry.timer->start(int(qMax<qint64>(0, nextDueMs - elapsedMs)));
    else if (entry.timer->interval() != entry.periodMs)
        entry.timer->start(entry.periodMs);
    dispatch(Message::Timer, id);
}

int CDialog::periodsPassed(int id) const
{
    return qMax(1, m_timers.value(id).periodsPassed);
}

void CDialog::stopTimer(int id)
{
    if (const Timer entry = m_timers.value(id); entry.timer) {
        entry.timer->stop();
        entry.onTime->stop();
    }
}

QTimer *CDialog::activeTimer(int id) const
{
    QTimer *timer = m_timers.value(id).timer;
    return timer && timer->isActive() ? timer : nullptr;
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
