#include "ui/TimerDlg.h"

#include "actions/PowerActions.h"
#include "platform/core/OsVersion.h"
#include "platform/core/Tone.h"
#include "platform/ui/AccessKey.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/EventLoopBus.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SleepWatch.h"
#include "settings/Settings.h"
#include "ui/AboutDlg.h"
#include "ui/CountdownService.h"
#include "ui/CountdownText.h"
#include "ui/DefaultsDlg.h"
#include "ui/EarlyWord.h"
#include "ui/LastWarning.h"
#include "ui/NotStartedMessage.h"
#include "ui/PowerActionTexts.h"
#include "ui/Resource.h"
#include "ui/ResourceData.h"
#include "ui/StartWhenDlg.h"
#include "ui/StatusItem.h"
#include "ui/TimeUnit.h"
#include "ui/WaitingText.h"
#include "ui/ZeroTime.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

using namespace platform;
using namespace std::chrono;

namespace {

// Access keys: no two alike, counting both texts of Go/Pause and all three
// of the unit button (the hidden Close button is Escape's).
// clang-format off
constexpr ControlTemplate Controls[] = {
    {IDOK, ControlKind::DefaultPushButton, QT_TRANSLATE_NOOP("CTimerDlg", "&Go"), 7, 118, 85, 21},
    {IDCANCEL, ControlKind::PushButton, QT_TRANSLATE_NOOP("CTimerDlg", "Close"), 7, 132, 85, 7, Hidden},
    {NoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("CTimerDlg", "Shutdown &In:"), 7, 7, 82, 25},
    {IDC_COUNT, ControlKind::Edit, "", 13, 16, 32, 12, DigitsOnly | Centred | Bordered},
    {IDC_FORCE, ControlKind::AutoCheckBox, QT_TRANSLATE_NOOP("CTimerDlg", "&Force Close?"), 15, 36, 65, 9},
    {IDC_SUSPEND, ControlKind::AutoCheckBox, QT_TRANSLATE_NOOP("CTimerDlg", "S&uspend?"), 15, 49, 65, 8},
    {IDC_HIBERNATE, ControlKind::AutoCheckBox, QT_TRANSLATE_NOOP("CTimerDlg", "&Hibernate?"), 15, 61, 65, 9},
    {IDC_SHUTDOWN, ControlKind::AutoCheckBox, QT_TRANSLATE_NOOP("CTimerDlg", "Shut &Down?"), 15, 74, 65, 9},
    {IDC_LOGOFF, ControlKind::AutoCheckBox, QT_TRANSLATE_NOOP("CTimerDlg", "&Logoff?"), 15, 87, 53, 9},
    {IDC_REBOOT, ControlKind::AutoCheckBox, QT_TRANSLATE_NOOP("CTimerDlg", "&Reboot?"), 15, 100, 55, 10},
    {IDC_UNITS, ControlKind::FlatPushButton, timeunit::HoursText, 49, 16, 35, 12, NoTabStop},
};

constexpr DialogTemplate Template{IDD_NOCTAVO2_DIALOG, QT_TRANSLATE_NOOP("CTimerDlg", "Noctavo 2"), 99, 145,
                                  MinimizeBox | CentredOnScreen | OwnTaskbarButton, Controls, "CTimerDlg"};
// clang-format on

QString idleCaption()
{
    return QCoreApplication::translate("CTimerDlg", "Noctavo 2");
}

QString goText()
{
    return QCoreApplication::translate("CTimerDlg", "&Go");
}

QString pauseText()
{
    return QCoreApplication::translate("CTimerDlg", "&Pause");
}

// While the request at zero is in flight: nothing to pause, and Escape still closes.
QString requestInFlightText()
{
    return QCoreApplication::translate("CTimerDlg", "Waiting…");
}

constexpr int CountdownTimer = 0;
// The program's own locks go this long before zero, so that the request at
// zero need not wait for them (nor the desktop for a lock it took for ours);
// one that is still going then is waited for at most LetGoBeforeRequestMs.
constexpr milliseconds LetGoAhead{2000};
constexpr int LetGoBeforeRequestMs = 3000;
// A long wait for the time to let go is checked again at least this often.
constexpr milliseconds LetGoCheckAtLeastEvery = hours(1);
constexpr int TickToneHz = 1500;
constexpr int TickToneMs = 10;

// Window opacity is applied only from this kernel major version on.
constexpr int OpacityFromOsMajor = 5;

bool opacityAvailable()
{
    return osMajorVersion() >= OpacityFromOsMajor;
}

} // namespace

// clang-format off
const std::array<CTimerDlg::PowerActionBox, 5> CTimerDlg::PowerActionBoxes{{
    {IDC_SHUTDOWN, &CTimerDlg::m_bShutdown, actions::PowerAction::PowerOff},
    {IDC_HIBERNATE, &CTimerDlg::m_bHibernate, actions::PowerAction::Hibernate},
    {IDC_SUSPEND, &CTimerDlg::m_bSuspend, actions::PowerAction::Suspend},
    {IDC_REBOOT, &CTimerDlg::m_bReboot, actions::PowerAction::Reboot},
    {IDC_LOGOFF, &CTimerDlg::m_bLogoff, actions::PowerAction::LogOff},
}};
// clang-format on

using Phase = Countdown::Phase;

CTimerDlg::CTimerDlg(QWidget *parent, const RunOverrides &run)
    : CDialog(Template, parent), m_hIcon(loadIcon(IDR_MAINFRAME)), m_run(run),
      m_countdown(new Countdown(this)),
      m_lastWarning(new LastWarning(
          this, *m_countdown,
          {[this] { return chosenEntry(); }, [this] { pauseIfCounting(); }, [this] { postpone(); },
           [this] { return timeunit::postponeMinutes(m_btnUnits.text()); }})),
      m_earlyWord(new EarlyWord(this)),
      m_service(new CountdownService(
          this, {[this] { return countdownState(); }, [this] { return pauseFromOutside(); },
                 [this](const QString &text) { messageBox(this, text); }})),
      // Paused from the panel, the window shows: the item goes, and Go is there.
      m_statusItem(new StatusItem(this, m_hIcon,
                                  {[this] { bringToFront(); },
                                   [this] {
                                       pauseIfCounting();
                                       bringToFront();
                                   },
                                   [this] { postpone(); }})),
      m_wakeBus(new EventLoopBus(this, EventLoopBus::Kind::System)), m_letGoAhead(new QTimer(this)),
      m_panelFollows(new QTimer(this)), m_waiter(new triggers::Waiter(this))
{
    // Owned by the window: it calls back while the window lives.
    new SleepWatch(this, [this] { clockMayHaveMoved(); });
    m_wakeBus->setLostHandler([this] { m_wakeSign.reset(); });
    m_letGoAhead->setSingleShot(true);
    m_letGoAhead->setTimerType(Qt::PreciseTimer);
    connect(m_letGoAhead, &QTimer::timeout, this, [this] { keepAwakeUntilZero(); });
    QObject::connect(m_waiter, &triggers::Waiter::standingChanged, this, [this] { showWaiting(); });
    QObject::connect(m_waiter, &triggers::Waiter::fired, this, [this] { countOnceFired(); });
    m_panelFollows->setSingleShot(true);
    connect(m_panelFollows, &QTimer::timeout, this, [this] { showOnPanel(); });
    QObject::connect(m_countdown, &Countdown::changed, m_panelFollows, qOverload<>(&QTimer::start));
}

const MessageMap &CTimerDlg::messageMap() const
{
    static const MessageMap map{
        &baseMessageMap(),
        {
            onSysCommand(&CTimerDlg::OnSysCommand),
            onClicked(IDOK, &CTimerDlg::OnBnClickedGo),
            onTimer(&CTimerDlg::OnTimer),
            onClicked(IDCANCEL, &CTimerDlg::OnBnClickedClose),
            onTextChanged(IDC_COUNT, &CTimerDlg::OnEnChangeCount),
            onClicked(IDC_FORCE, &CTimerDlg::OnBnClickedForce),
            onClickedRange(IDC_SUSPEND, IDC_REBOOT, &CTimerDlg::OnBnClickedAction),
            onClicked(IDC_UNITS, &CTimerDlg::OnBnClickedUnits),
        }};
    return map;
}

void CTimerDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    exchangeInt(pDX, IDC_COUNT, m_nCount);
    validateRange(pDX, m_nCount, settings::MinTimeValue, settings::MaxTimeValue);
    exchangeCheck(pDX, IDC_REBOOT, m_bReboot);
    exchangeCheck(pDX, IDC_SUSPEND, m_bSuspend);
    exchangeCheck(pDX, IDC_HIBERNATE, m_bHibernate);
    exchangeCheck(pDX, IDC_SHUTDOWN, m_bShutdown);
    exchangeCheck(pDX, IDC_LOGOFF, m_bLogoff);
    exchangeCheck(pDX, IDC_FORCE, m_bForce);
    bindControl(pDX, IDOK, m_btnGo);
    bindControl(pDX, IDC_UNITS, m_btnUnits);
}

bool CTimerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // Stored values are read (so a missing one gets its default) even where this run overrides
    // them.
    m_nCount = m_run.count.value_or(settings::read(settings::TimeValue));
    m_bForce = m_run.force.value_or(settings::read(settings::ForceClose));
    const int modeCode = m_run.modeCode.value_or(settings::read(settings::ShutdownMode));
    for (const PowerActionBox &box : PowerActionBoxes) {
        if (actions::factsOf(box.action).modeCode == modeCode)
            this->*box.member = 1;
    }
    if (const QString unit =
            timeunit::textForCode(m_run.unitCode.value_or(settings::read(settings::TimeUnits)));
        !unit.isEmpty())
        m_btnUnits.setText(unit);
    const bool autoStart = settings::read(settings::AutoStart) == 1;
    updateData(false);
    m_countdown->setCount(m_nCount);

    // Loading the module is not needed to show the window; whatever calls it
    // first (even a tick at zero before the first paint) binds it then.
    afterFirstPaint(&bindPowerActions);
    startServiceAndItem();

    if (const QString about = loadString(IDS_ABOUTBOX); !about.isEmpty())
        appendMenuItem(IDM_ABOUTBOX, about);
    if (const QString configure = loadString(IDS_CONFIGURE); !configure.isEmpty())
        appendMenuItem(IDM_CONFIGURE, configure);
    if (const QString startWhen = loadString(IDS_STARTWHEN); !startWhen.isEmpty())
        appendMenuItem(IDM_STARTWHEN, startWhen);

    setWindowIcon(m_hIcon); // one icon for every size

    // A trigger given waits at once: it stands for Go.
    setTriggers(m_run.triggers);
    if (m_waiter->hasTriggers())
        startWaiting();
    else if (autoStart || m_run.go)
        OnBnClickedGo();
    return true;
}

// Answers and the panel's item from the start, so that a countdown minimised
// before it was ever painted can still be seen and paused; a window that is
// shown paints first.
void CTimerDlg::startServiceAndItem()
{
    const auto start = [this] {
        m_startedUp = true;
        startServiceIfAsked();
        showOnPanel();
    };
    afterFirstPaint(start);
    QTimer::singleShot(0, this, [this, start] {
        if (!isVisible() || isMinimized())
            start();
    });
}

// Only a window that was set going has anything to tell or pause: one at
// rest does not take its name, nor pay for the bus. Asked at Go, before the
// count is checked, so that a countdown whose message is still open is seen.
void CTimerDlg::askForService()
{
    m_serviceAsked = true;
    QTimer::singleShot(0, this, [this] { startServiceIfAsked(); });
}

void CTimerDlg::startServiceIfAsked()
{
    if (m_startedUp && m_serviceAsked)
        m_service->start();
}

void CTimerDlg::OnSysCommand(unsigned commandId, long param)
{
    // The countdown goes on while either dialog is open.
    if (commandId == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout(this);
        dlgAbout.doModal();
    } else if (commandId == IDM_CONFIGURE) {
        CDefaultsDlg dlgDefaults(this);
        dlgDefaults.doModal();
    } else if (commandId == IDM_STARTWHEN) {
        CStartWhenDlg dlgStartWhen(this, m_waiter->wishes());
        if (dlgStartWhen.doModal() == IDOK)
            waitFor(dlgStartWhen.wishes());
    } else {
        defaultSysCommand(commandId, param);
    }
}

void CTimerDlg::OnBnClickedGo()
{
    if (m_countdown->paused())
        askForService();
    updateData(true);
    switch (m_countdown->phase()) {
    case Phase::Idle:
    case Phase::NotStarted:
        if (m_waiter->hasTriggers())
            startWaiting();
        else
            countFromGo();
        break;
    case Phase::Waiting:
    case Phase::Counting:
    case Phase::AtZero:
        enter(Phase::Idle);
        break;
    case Phase::Requesting:
        break; // nothing to pause: the button is off meanwhile
    }
}

void CTimerDlg::enter(Phase next)
{
    const Phase was = m_countdown->phase();
    if (was == next)
        return;
    if (was == Phase::Waiting)
        m_waiter->stop();
    if (was == Phase::Counting)
        stopCounting();
    if (next == Phase::Idle || next == Phase::NotStarted) {
        m_countdown->forgetWallZero(); // Go again counts what the window shows
        if (opacityAvailable() && was != Phase::Waiting)
            setOpacity(255);
    }
    // The early word is of a zero still to come; once it came, its outcome tells.
    if (next != Phase::Waiting && next != Phase::Counting)
        m_earlyWord->forget();
    m_countdown->setPhase(next);
    // The ticks run from Go, not from once the window shows the count.
    if (next == Phase::Counting && m_countdown->periodMs())
        setTimer(CountdownTimer, m_countdown->periodMs(), m_countdown->firstTickMs());
    if (next == Phase::Waiting)
        m_waiter->start();
    showPhase();
    if (next == Phase::Counting)
        startCounting();
}

// Whatever ends the count (Pause, zero, a sleep past it, Close) stops the same things in this
// order.
void CTimerDlg::stopCounting()
{
    stopTimer(CountdownTimer);
    m_lastWarning->disarm();
    letGoOfLocks();
    stopListeningForWake();
}

void CTimerDlg::startCounting()
{
    // The count runs from Go; the steps after it may wait for the X server
    // or the settings file.
    const bool refused = m_countdown->refused();
    if (m_countdown->periodMs()) {
        if (!refused)
            m_countdown->setLead(seconds(settings::read(settings::WarnBefore)));
        m_lastWarning->arm();
    }
    setTopmost();
    if (opacityAvailable())
        setOpacity(settings::read(settings::Transparency));
    if (settings::read(settings::Minimize) == 1)
        minimize();
    m_keepingAwake = !refused && settings::read(settings::KeepAwake) == 1;
    updateData(false);
    // Asked once Go's own changes are on their way to the screen, which the
    // asking thread's start would otherwise hold up.
    if (!refused)
        QTimer::singleShot(0, this, [this] {
            checkChosenAction();
            keepAwakeUntilZero();
            listenForWake();
        });
    prepareForZeroIfNext();
}

// The button, the caption and what may be changed follow from the state alone.
void CTimerDlg::showPhase()
{
    const Phase phase = m_countdown->phase();
    m_btnGo.setText(m_countdown->paused()        ? goText()
                    : phase == Phase::Requesting ? requestInFlightText()
                                                 : pauseText());
    item(IDOK)->setEnabled(phase != Phase::Requesting);
    const bool counted =
        phase == Phase::Counting || phase == Phase::Requesting || phase == Phase::AtZero;
    item(IDC_COUNT)->setEnabled(!counted);
    item(IDC_UNITS)->setEnabled(!counted);
    // Paused at zero, the caption still says zero came.
    if (phase == Phase::Idle)
        setWindowTitle(idleCaption());
    else if (phase == Phase::Waiting)
        setWindowTitle(waitingText());
    else
        showCount();
    showWhatComes();
}

void CTimerDlg::countFromGo()
{
    // A count outside the range still counts after its message, but never acts.
    const bool refused = m_nCount < settings::MinTimeValue || m_nCount > settings::MaxTimeValue;
    const int period = timeunit::periodMs(m_btnUnits.text());
    // --at's time, once: its count is shown, and zero falls at the time itself.
    m_countdown->start(m_nCount, period, refused, std::exchange(m_run.zeroAt, std::nullopt));
    enter(Phase::Counting);
}

void CTimerDlg::setTriggers(const std::vector<triggers::Wish> &wishes)
{
    const bool wasWaiting = m_countdown->phase() == Phase::Waiting;
    m_waiter->setWishes(wishes);
    if (wasWaiting && m_waiter->hasTriggers())
        m_waiter->start();
    else if (wasWaiting)
        enter(Phase::Idle);
}

// A choice from the Start When dialog: a window that is not counting waits
// for it at once, as when it is given on the command line; a countdown
// under way goes on, and Go waits for it next time.
void CTimerDlg::waitFor(const std::vector<triggers::Wish> &wishes)
{
    setTriggers(wishes);
    if (m_waiter->hasTriggers() && m_countdown->paused())
        startWaiting();
}

// The window stays as it is, but for the caption, Pause and what the count
// says it waits for; what zero will do is told now, as at Go.
void CTimerDlg::startWaiting()
{
    askForService();
    enter(Phase::Waiting);
    QTimer::singleShot(0, this, [this] { checkChosenAction(); });
}

QString CTimerDlg::waitingText() const
{
    return m_countdown->phase() == Phase::Waiting ? ::waitingText(m_waiter->standing()) : QString();
}

// How the trigger waited on stands, wherever the window tells what it waits for.
void CTimerDlg::showWaiting()
{
    if (m_countdown->phase() != Phase::Waiting)
        return;
    setWindowTitle(waitingText());
    showWhatComes();
    showOnPanel();
}

// As after Go: the count, its warning and the action, as the window shows them now.
void CTimerDlg::countOnceFired()
{
    if (m_countdown->phase() != Phase::Waiting)
        return;
    updateData(true);
    countFromGo();
}

void CTimerDlg::checkChosenAction()
{
    // Asked late (a zero that came first): the request at zero tells instead.
    if (m_countdown->phase() != Phase::Waiting && m_countdown->phase() != Phase::Counting)
        return;
    if (const std::optional<ModuleEntry> chosen = chosenEntry())
        m_earlyWord->check(*chosen);
}

// Taken again whenever the action or the time of zero changes, as the reason
// names both; let go of a little before zero.
void CTimerDlg::keepAwakeUntilZero()
{
    const std::optional<ModuleEntry> chosen = chosenEntry();
    if (!m_keepingAwake || !m_countdown->hasZero() || !chosen)
        return;
    const milliseconds untilLetGo = m_countdown->left() - LetGoAhead;
    if (untilLetGo <= milliseconds(0)) {
        letGoOfLocks();
        return;
    }
    m_letGoAhead->start(std::min(untilLetGo, LetGoCheckAtLeastEvery));
    const QString reason = textsOf(factsOf(*chosen).action)
                               .keepingAwake.text()
                               .arg(zerotime::timeOfDay(m_countdown->zeroTime()));
    m_keepAwake->hold(reason.toStdString());
}

void CTimerDlg::letGoOfLocks()
{
    m_letGoAhead->stop();
    m_keepAwake->letGo();
}

void CTimerDlg::OnTimer(int timerId)
{
    // A sleep the wake watch missed is noticed here, a tick late; the count
    // is then what is left, not one less.
    if (catchUpWithRealTime(false))
        return;
    // Ticks missed while the process was held up count too: zero comes at its time.
    const bool atZero = m_countdown->ticked(periodsPassed(timerId));
    // The new count shows first: the beep's setting is read from the file.
    showCount();
    if (atZero) {
        actAtZero();
        return;
    }
    beepTheTick();
    prepareForZeroIfNext();
}

void CTimerDlg::beepTheTick()
{
    if (settings::beepOnTicks())
        playTone(TickToneHz, TickToneMs);
}

void CTimerDlg::prepareForZeroIfNext()
{
    // The module beeps before its request: with the sound library loaded a
    // period ahead, the request follows the zero without waiting for it.
    if (m_countdown->count() <= 1 && !std::exchange(m_preparedForZero, true))
        prepareTones();
}

std::optional<ModuleEntry> CTimerDlg::chosenEntry() const
{
    for (const PowerActionBox &box : PowerActionBoxes) {
        if (this->*box.member)
            return entryOf(box.action, m_bForce);
    }
    return std::nullopt;
}

void CTimerDlg::actAtZero()
{
    const std::optional<ModuleEntry> chosenOrNone = chosenEntry();
    if (!chosenOrNone || m_countdown->refused()) {
        beepTheTick();
        enter(Phase::AtZero); // stays open at zero; Pause goes to Idle
        if (!chosenOrNone)
            return;
        bringToFront();
        messageBox(this, QCoreApplication::translate(
                             "CTimerDlg",
                             "Nothing was done: the count was refused when counting started."));
        return;
    }
    const ModuleEntry chosen = *chosenOrNone;
    m_actionEntry = chosen;
    // A login manager may take a while to answer (or ask for a password):
    // the window stays alive meanwhile, and asks for nothing more.
    m_action.start([chosen, keepAwake = m_keepAwake] {
        // The desktop may hold the action with a lock it took for ours: gone
        // already, unless zero came early (a tick forced, a wake at zero).
        keepAwake->letGoAndWait(LetGoBeforeRequestMs);
        return performPowerAction(chosen);
    });
    // The tick's beep, and the window's turn to the request, while it is on its way.
    beepTheTick();
    enter(Phase::Requesting);
    const std::optional<ZeroOutcome> outcome = m_action.wait();
    if (!outcome)
        return; // the window closed meanwhile
    if (outcome->kind == ZeroOutcome::Kind::Started) {
        // A dialog or message the user has open stays theirs; the window ends once it closes.
        endDialogAfterOpenDialogs(IDCANCEL);
        return;
    }
    // Paused, as a zero that passed asleep is: Go counts again, and the
    // count and the action may be changed first.
    enter(Phase::NotStarted);
    bringToFront();
    messageBox(this, notStartedMessage(*outcome));
}

// On the window and the count: the time of zero while there is one to
// come, or what the window waits for.
void CTimerDlg::showWhatComes()
{
    const QString zero =
        m_countdown->hasZero() ? zerotime::zeroAtText(m_countdown->zeroTime()) : QString();
    const QString count = m_countdown->phase() == Phase::Waiting ? waitingText() : zero;
    setToolTip(zero);
    item(IDC_COUNT)->setToolTip(count);
    item(IDC_COUNT)->setAccessibleDescription(count);
}

// The count in the edit and the caption, as the countdown has it.
void CTimerDlg::showCount()
{
    m_nCount = m_countdown->count();
    setWindowTitle(QString::number(m_nCount) + nameText(m_btnUnits.text()));
    updateData(false);
}

// What will happen and when, and what is left; what a waiting window waits for.
void CTimerDlg::showOnPanel()
{
    const Phase phase = m_countdown->phase();
    const bool counts = phase == Phase::Counting && m_countdown->count() > 0;
    if (!m_startedUp || (!counts && phase != Phase::Waiting)) {
        m_statusItem->hide();
        return;
    }
    if (!counts) {
        m_statusItem->show({waitingText(), {}, false});
        return;
    }
    m_statusItem->show(
        {countdowntext::whatAndWhen(m_countdown->hasZero() ? chosenEntry() : std::nullopt,
                                    m_countdown->zeroTime()),
         countdowntext::left(m_countdown->count(),
                             timeunit::codeForName(timeunit::nameOf(m_btnUnits.text()))),
         true});
}

// Cancel on the warning, and --cancel, are Pause.
void CTimerDlg::pauseIfCounting()
{
    const Phase phase = m_countdown->phase();
    if (phase == Phase::Counting || phase == Phase::Waiting || phase == Phase::AtZero)
        OnBnClickedGo();
}

countdownbus::State CTimerDlg::countdownState() const
{
    countdownbus::State state;
    if (const std::optional<ModuleEntry> chosen = chosenEntry())
        state.action = factsOf(*chosen).optionName;
    state.forced = m_bForce == 1;
    state.left = m_countdown->count();
    state.unit = timeunit::nameOf(m_btnUnits.text());
    // At zero without an action, Pause is still there to press.
    state.counting =
        m_countdown->phase() == Phase::Counting || m_countdown->phase() == Phase::AtZero;
    state.waiting = waitingText().toStdString();
    state.standing = m_waiter->standing();
    if (m_countdown->hasZero())
        state.zeroUnixTime = m_countdown->zeroTime().toSecsSinceEpoch();
    return state;
}

countdownbus::State CTimerDlg::pauseFromOutside()
{
    const countdownbus::State before = countdownState();
    pauseIfCounting();
    return before;
}

// Ten minutes more to what is left, never beyond the count the window accepts.
void CTimerDlg::postpone()
{
    if (m_countdown->phase() != Phase::Counting)
        return;
    m_countdown->postpone(timeunit::postponeCount(m_btnUnits.text()), settings::MaxTimeValue);
    showCount();
    showWhatComes();
    m_lastWarning->postpone();
    keepAwakeUntilZero();
}

bool CTimerDlg::catchUpWithRealTime(bool clockMayHaveMoved)
{
    switch (m_countdown->catchUp(clockMayHaveMoved)) {
    case Countdown::CatchUp::Unchanged:
        return false;
    case Countdown::CatchUp::PassedAsleep:
        stayAtZeroPassedAsleep();
        return true;
    case Countdown::CatchUp::Recounted:
        break;
    }
    setTimer(CountdownTimer, m_countdown->periodMs(), m_countdown->nextTickMs());
    showCount();
    m_lastWarning->catchUp();
    keepAwakeUntilZero();
    prepareForZeroIfNext();
    return true;
}

// A wake, a clock set or a new time zone: the time of zero shown follows too.
void CTimerDlg::clockMayHaveMoved()
{
    catchUpWithRealTime(true);
    showWhatComes();
    showOnPanel();
}

void CTimerDlg::listenForWake()
{
    if (m_wakeSign || m_countdown->phase() != Phase::Counting)
        return;
    m_wakeBus->open([this](sd_bus *bus) {
        // Caught up with once the bus is done with the signal: a message may open.
        m_wakeSign = std::make_unique<actions::WakeSign>(
            bus, [this] { QTimer::singleShot(0, this, [this] { clockMayHaveMoved(); }); });
        if (!m_wakeSign->listening())
            m_wakeSign.reset();
        return m_wakeSign != nullptr;
    });
}

void CTimerDlg::stopListeningForWake()
{
    m_wakeSign.reset(); // its subscriptions go before the connection
    m_wakeBus->close();
}

// Acting on waking would surprise whoever opens the lid: the window says so instead.
void CTimerDlg::stayAtZeroPassedAsleep()
{
    m_countdown->setCount(0);
    showCount();
    enter(Phase::Idle);
    bringToFront();
    messageBox(this, QCoreApplication::translate(
                         "CTimerDlg", "Zero came at %1 while the computer was asleep. Nothing was "
                                      "done on waking; the countdown is paused.")
                         .arg(zerotime::timeOfDay(m_countdown->zeroTime())));
}

void CTimerDlg::OnBnClickedClose()
{
    // A request cannot be called back, and one that never returns must not
    // keep the program alive.
    if (m_action.running()) {
        reportLeftInFlight(m_actionEntry);
        m_action.abandon();
    }
    enter(Phase::Idle);
    endDialog(IDCANCEL);
}

void CTimerDlg::OnBnClickedAction(int id)
{
    for (const PowerActionBox &box : PowerActionBoxes)
        this->*box.member = box.controlId == id ? 1 : 0;
    updateData(false);
    updateData(true);
    // The action at zero changed: whether it can happen is asked again.
    if (m_countdown->hasZero()) {
        checkChosenAction();
        m_lastWarning->actionChanged();
        keepAwakeUntilZero();
        showOnPanel();
    }
}

void CTimerDlg::OnBnClickedForce()
{
    updateData(true);
    if (m_countdown->phase() == Phase::Counting)
        m_lastWarning->actionChanged();
}

void CTimerDlg::OnEnChangeCount()
{
    updateData(true);
    if (m_countdown->paused() || m_countdown->phase() == Phase::Waiting)
        m_countdown->setCount(m_nCount);
}

void CTimerDlg::OnBnClickedUnits()
{
    updateData(true);
    m_btnUnits.setText(timeunit::next(m_btnUnits.text()));
    updateData(true);
}
