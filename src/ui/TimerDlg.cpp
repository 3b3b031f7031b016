#include "ui/TimerDlg.h"

#include "actions/PowerActions.h"
#include "platform/core/OsVersion.h"
#include "platform/core/Tone.h"
#include "platform/ui/AccessKey.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/EventLoopBus.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SleepWatch.h"
#include "platform/ui/SystemMenu.h"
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
#include <QDateTime>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <limits>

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
// Less is the jitter of reading two clocks, not a sleep.
constexpr std::chrono::milliseconds SleptAtLeast{1000};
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

// A start at zero acts at the first tick, and missed ticks stop at zero; a
// count below zero (one that was refused) runs on below it and never acts.
int countAfterTicks(int count, int ticks)
{
    if (count >= 0)
        return std::max(count - ticks, 0);
    return int(std::max<long long>(count - (long long)ticks, std::numeric_limits<int>::min()));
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

CTimerDlg::CTimerDlg(QWidget *parent, const RunOverrides &run)
    : CDialog(Template, parent), m_hIcon(loadIcon(IDR_MAINFRAME)), m_run(run),
      m_lastWarning(
          new LastWarning(this, {[this] { return chosenEntry(); }, [this] { pauseIfCounting(); },
                                 [this] { postpone(); },
                                 [this] { return timeunit::postponeMinutes(m_btnUnits.text()); },
                                 [this] { return zeroTime(); }})),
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
      m_waiter(new triggers::Waiter(this))
{
    // Owned by the window: it calls back while the window lives.
    new SleepWatch(this, [this] { clockMayHaveMoved(); });
    m_wakeBus->setLostHandler([this] { m_wakeSign.reset(); });
    m_letGoAhead->setSingleShot(true);
    m_letGoAhead->setTimerType(Qt::PreciseTimer);
    connect(m_letGoAhead, &QTimer::timeout, this, [this] { keepAwakeUntilZero(); });
    QObject::connect(m_waiter, &triggers::Waiter::standingChanged, this,
                     [this] { showWaitingInCaption(); });
    QObject::connect(m_waiter, &triggers::Waiter::fired, this, [this] { countOnceFired(); });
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
    updateData(false);

    // Loading the module is not needed to show the window; whatever calls it
    // first (even a tick at zero before the first paint) binds it then.
    afterFirstPaint(&bindPowerActions);
    afterFirstPaint([this] { m_service->start(); });
    afterFirstPaint([this] {
        m_painted = true;
        showOnPanel();
    });

    SystemMenu &menu = systemMenu();
    if (const QString about = loadString(IDS_ABOUTBOX); !about.isEmpty())
        menu.appendItem(IDM_ABOUTBOX, about);
    if (const QString configure = loadString(IDS_CONFIGURE); !configure.isEmpty())
        menu.appendItem(IDM_CONFIGURE, configure);
    if (const QString startWhen = loadString(IDS_STARTWHEN); !startWhen.isEmpty())
        menu.appendItem(IDM_STARTWHEN, startWhen);

    setWindowIcon(m_hIcon); // one icon for every size

    // A trigger given waits at once: it stands for Go.
    setTriggers(m_run.triggers);
    if (m_waiter->hasTriggers())
        startWaiting();
    else if (settings::read(settings::AutoStart) == 1 || m_run.go)
        OnBnClickedGo();
    return true;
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
        CStartWhenDlg dlgStartWhen(this, m_wishes);
        if (dlgStartWhen.doModal() == IDOK)
            waitFor(dlgStartWhen.wishes());
    } else {
        defaultSysCommand(commandId, param);
    }
}

void CTimerDlg::OnBnClickedGo()
{
    updateData(true);
    if (m_waiter->waiting())
        stopWaiting();
    else if (counting())
        pauseCounting();
    else if (m_waiter->hasTriggers())
        startWaiting();
    else
        countFromGo();
}

void CTimerDlg::countFromGo()
{
    // A count outside the range still counts after its message, but never acts.
    m_countRefused = m_nCount < settings::MinTimeValue || m_nCount > settings::MaxTimeValue;
    startCounting();
}

void CTimerDlg::setTriggers(const std::vector<triggers::Wish> &wishes)
{
    const bool wasWaiting = m_waiter->waiting();
    m_wishes = wishes;
    m_waiter->setWishes(wishes);
    if (wasWaiting && m_waiter->hasTriggers())
        m_waiter->start();
    else if (wasWaiting)
        stopWaiting();
}

// A choice from the Start When dialog: a window that is not counting waits
// for it at once, as when it is given on the command line; a countdown
// under way goes on, and Go waits for it next time.
void CTimerDlg::waitFor(const std::vector<triggers::Wish> &wishes)
{
    setTriggers(wishes);
    if (m_waiter->hasTriggers() && !m_waiter->waiting() && !counting())
        startWaiting();
}

// The window stays as it is, but for the caption and Pause; what zero will
// do is told now, as at Go.
void CTimerDlg::startWaiting()
{
    m_waiter->start();
    m_btnGo.setText(pauseText());
    showWaitingInCaption();
    QTimer::singleShot(0, this, [this] { checkChosenAction(); });
}

void CTimerDlg::stopWaiting()
{
    m_waiter->stop();
    m_btnGo.setText(goText());
    setWindowTitle(idleCaption());
    showOnPanel();
}

QString CTimerDlg::waitingText() const
{
    return m_waiter->waiting() ? ::waitingText(m_waiter->standing()) : QString();
}

void CTimerDlg::showWaitingInCaption()
{
    if (m_waiter->waiting())
        setWindowTitle(waitingText());
    showOnPanel();
}

// As after Go: the count, its warning and the action, as the window shows them now.
void CTimerDlg::countOnceFired()
{
    updateData(true);
    countFromGo();
}

void CTimerDlg::startCounting()
{
    // The count runs from Go; the steps after it may wait for the X server
    // or the settings file.
    if (const int period = timeunit::periodMs(m_btnUnits.text())) {
        // A start at zero acts at the first tick.
        milliseconds toZero(qint64(qMax(m_nCount, 1)) * period);
        // --at's time, once: its count is shown, and zero falls at the time itself.
        if (const std::optional<QDateTime> at = std::exchange(m_run.zeroAt, std::nullopt);
            at && !m_countRefused && SleepWatch::wallNow() < *at) {
            m_wallZero = at;
            toZero = milliseconds(SleepWatch::wallNow().msecsTo(*at));
            m_nCount = int((toZero.count() + period - 1) / period);
        }
        setTimer(CountdownTimer, period,
                 int(toZero.count() - qint64(qMax(m_nCount, 1) - 1) * period));
        m_zeroAt = SleepWatch::sinceBoot() + toZero;
        m_asleepSeen = SleepWatch::asleepSinceBoot();
        if (!m_countRefused)
            m_lastWarning->arm(toZero, period);
    }
    showCountInCaption();
    m_btnGo.setText(pauseText());
    showZeroTime(true);
    setTopmost();
    item(IDC_COUNT)->setEnabled(false);
    item(IDC_UNITS)->setEnabled(false);
    if (opacityAvailable())
        setOpacity(settings::read(settings::Transparency));
    if (settings::read(settings::Minimize) == 1)
        minimize();
    m_keepingAwake = !m_countRefused && settings::read(settings::KeepAwake) == 1;
    updateData(false);
    // Asked once Go's own changes are on their way to the screen, which the
    // asking thread's start would otherwise hold up.
    if (!m_countRefused)
        QTimer::singleShot(0, this, [this] {
            checkChosenAction();
            keepAwakeUntilZero();
            listenForWake();
        });
    prepareForZeroIfNext();
}

// Not while waiting, though the button reads "Pause" then too.
bool CTimerDlg::counting() const
{
    return sameShownText(m_btnGo.text(), pauseText()) && !m_waiter->waiting();
}

void CTimerDlg::checkChosenAction()
{
    if (const std::optional<ModuleEntry> chosen = chosenEntry())
        m_earlyWord->check(*chosen);
}

// Taken again whenever the action or the time of zero changes, as the reason
// names both; let go of a little before zero.
void CTimerDlg::keepAwakeUntilZero()
{
    const std::optional<ModuleEntry> chosen = chosenEntry();
    const int period = timeunit::periodMs(m_btnUnits.text());
    if (!m_keepingAwake || !counting() || !chosen || !period)
        return;
    const milliseconds untilLetGo = m_zeroAt - SleepWatch::sinceBoot() - LetGoAhead;
    if (untilLetGo <= milliseconds(0)) {
        letGoOfLocks();
        return;
    }
    m_letGoAhead->start(std::min(untilLetGo, LetGoCheckAtLeastEvery));
    const QString reason = textsOf(factsOf(*chosen).action)
                               .keepingAwake.text()
                               .arg(QLocale().toString(zeroTime().time(), QLocale::ShortFormat));
    m_keepAwake->hold(reason.toStdString());
}

void CTimerDlg::letGoOfLocks()
{
    m_letGoAhead->stop();
    m_keepAwake->letGo();
}

void CTimerDlg::pauseCounting()
{
    m_wallZero.reset(); // Go again counts what the window shows
    letGoOfLocks();
    stopListeningForWake();
    m_btnGo.setText(goText());
    stopTimer(CountdownTimer);
    m_lastWarning->disarm();
    setWindowTitle(idleCaption());
    showZeroTime(false);
    if (opacityAvailable())
        setOpacity(255);
    item(IDC_COUNT)->setEnabled(true);
    item(IDC_UNITS)->setEnabled(true);
}

void CTimerDlg::OnTimer(int timerId)
{
    // A sleep the wake watch missed is noticed here, a tick late; the count
    // is then what is left, not one less.
    if (catchUpWithRealTime(false))
        return;
    // Ticks missed while the process was held up count too: zero comes at its time.
    m_nCount = countAfterTicks(m_nCount, periodsPassed(timerId));
    // The new count shows first: the beep's setting is read from the file.
    showCountInCaption();
    if (settings::beepOnTicks())
        playTone(TickToneHz, TickToneMs);
    updateData(false);
    if (m_nCount == 0) {
        showZeroTime(false);
        stopTimer(CountdownTimer);
        m_lastWarning->disarm();
        letGoOfLocks();
        stopListeningForWake();
        actAtZero();
    } else {
        prepareForZeroIfNext();
    }
}

void CTimerDlg::prepareForZeroIfNext()
{
    // The module beeps before its request: with the sound library loaded a
    // period ahead, the request follows the zero without waiting for it.
    if (m_nCount <= 1 && !std::exchange(m_preparedForZero, true))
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
    if (!chosenOrNone)
        return; // no action chosen: stay open at zero
    if (m_countRefused) {
        bringToFront();
        messageBox(this, QCoreApplication::translate(
                             "CTimerDlg",
                             "Nothing was done: the count was refused when counting started."));
        return;
    }
    const ModuleEntry chosen = *chosenOrNone;
    // A login manager may take a while to answer (or ask for a password):
    // the window stays alive meanwhile, and asks for nothing more.
    if (m_action.running())
        return;
    m_actionEntry = chosen;
    m_btnGo.setText(requestInFlightText());
    item(IDOK)->setEnabled(false);
    const std::optional<ZeroOutcome> outcome = m_action.run([chosen, keepAwake = m_keepAwake] {
        // The desktop may hold the action with a lock it took for ours: gone
        // already, unless zero came early (a tick forced, a wake at zero).
        keepAwake->letGoAndWait(LetGoBeforeRequestMs);
        return performPowerAction(chosen);
    });
    if (!outcome)
        return; // the window closed meanwhile
    if (outcome->kind == ZeroOutcome::Kind::Started) {
        stopTimer(CountdownTimer);
        // A dialog or message the user has open stays theirs; the window ends once it closes.
        endDialogAfterOpenDialogs(IDCANCEL);
        return;
    }
    stayAtZeroSayingWhy(*outcome);
}

// As at a zero without an action: the button reads "Pause" and goes to Idle.
void CTimerDlg::stayAtZeroSayingWhy(const ZeroOutcome &outcome)
{
    m_btnGo.setText(pauseText());
    item(IDOK)->setEnabled(true);
    bringToFront();
    messageBox(this, notStartedMessage(outcome));
}

QDateTime CTimerDlg::zeroTime() const
{
    return zerotime::zeroTime(m_zeroAt);
}

// On the window and the count; none once zero has come, nor for a count that never acts.
void CTimerDlg::showZeroTime(bool zeroToCome)
{
    const bool comes =
        zeroToCome && counting() && !m_countRefused && timeunit::periodMs(m_btnUnits.text());
    const QString tip = comes ? zerotime::zeroAtText(zeroTime()) : QString();
    setToolTip(tip);
    item(IDC_COUNT)->setToolTip(tip);
    showOnPanel();
}

void CTimerDlg::showCountInCaption()
{
    setWindowTitle(QString::number(m_nCount) + nameText(m_btnUnits.text()));
    showOnPanel();
}

void CTimerDlg::showOnPanel()
{
    const bool counts = counting() && m_nCount > 0;
    if (!m_painted || (!counts && !m_waiter->waiting())) {
        m_statusItem->hide();
        return;
    }
    if (!counts) {
        m_statusItem->show({waitingText(), {}, false});
        return;
    }
    const bool zeroComes = !m_countRefused && timeunit::periodMs(m_btnUnits.text());
    m_statusItem->show(
        {countdowntext::whatAndWhen(zeroComes ? chosenEntry() : std::nullopt, zeroTime()),
         countdowntext::left(m_nCount, timeunit::codeForName(timeunit::nameOf(m_btnUnits.text()))),
         true});
}

// Cancel on the warning, and --cancel, are Pause.
void CTimerDlg::pauseIfCounting()
{
    if (counting() || m_waiter->waiting())
        OnBnClickedGo();
}

countdownbus::State CTimerDlg::countdownState() const
{
    countdownbus::State state;
    if (const std::optional<ModuleEntry> chosen = chosenEntry())
        state.action = factsOf(*chosen).optionName;
    state.forced = m_bForce == 1;
    state.left = m_nCount;
    state.unit = timeunit::nameOf(m_btnUnits.text());
    state.counting = counting();
    state.waiting = waitingText().toStdString();
    state.standing = m_waiter->standing();
    if (state.counting && !m_countRefused && timeunit::periodMs(m_btnUnits.text()))
        state.zeroUnixTime = zeroTime().toSecsSinceEpoch();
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
    if (!counting())
        return;
    const int before = m_nCount;
    m_nCount = qMin(m_nCount + timeunit::postponeCount(m_btnUnits.text()),
                    qMax(before, settings::MaxTimeValue));
    showCountInCaption();
    updateData(false);
    const milliseconds added(qint64(m_nCount - before) * timeunit::periodMs(m_btnUnits.text()));
    m_zeroAt += added;
    if (m_wallZero)
        m_wallZero = m_wallZero->addMSecs(added.count());
    showZeroTime(true);
    m_lastWarning->postpone(m_nCount - before);
    keepAwakeUntilZero();
}

// The ticks' clock stops while the machine sleeps; zero does not, and --at's
// zero follows the wall clock when it is set. A countdown that never slept
// keeps its ticks as they are.
bool CTimerDlg::catchUpWithRealTime(bool clockMayHaveMoved)
{
    const int period = timeunit::periodMs(m_btnUnits.text());
    if (!counting() || m_countRefused || !period || m_action.running())
        return false;
    const bool slept = sleptSinceLastLook();
    const bool wallMoved = clockMayHaveMoved && m_wallZero;
    if (wallMoved)
        m_zeroAt =
            SleepWatch::sinceBoot() + milliseconds(SleepWatch::wallNow().msecsTo(*m_wallZero));
    if (!slept && !wallMoved)
        return false;
    const milliseconds left = m_zeroAt - SleepWatch::sinceBoot();
    if (left <= milliseconds(0) && slept)
        stayAtZeroPassedAsleep();
    else // the clock set past --at's time: zero is now
        countTo(std::max(left, milliseconds(1)), period);
    return true;
}

// A wake, a clock set or a new time zone: the time of zero shown follows too.
void CTimerDlg::clockMayHaveMoved()
{
    catchUpWithRealTime(true);
    showZeroTime(m_nCount > 0);
}

bool CTimerDlg::sleptSinceLastLook()
{
    const milliseconds asleep = SleepWatch::asleepSinceBoot();
    return asleep - std::exchange(m_asleepSeen, asleep) >= SleptAtLeast;
}

void CTimerDlg::listenForWake()
{
    if (m_wakeSign || !counting())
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

// What is left, in whole periods started; the next tick ends the one under way.
void CTimerDlg::countTo(milliseconds left, int period)
{
    m_nCount = int((left.count() + period - 1) / period);
    setTimer(CountdownTimer, period, int(left.count() - qint64(m_nCount - 1) * period));
    showCountInCaption();
    updateData(false);
    m_lastWarning->catchUp(left);
    keepAwakeUntilZero();
    prepareForZeroIfNext();
}

// Acting on waking would surprise whoever opens the lid: the window says so instead.
void CTimerDlg::stayAtZeroPassedAsleep()
{
    m_nCount = 0;
    updateData(false);
    pauseCounting();
    bringToFront();
    const QString when = QLocale().toString(zeroTime().time(), QLocale::ShortFormat);
    messageBox(this, QCoreApplication::translate(
                         "CTimerDlg", "Zero came at %1 while the computer was asleep. Nothing was "
                                      "done on waking; the countdown is paused.")
                         .arg(when));
}

void CTimerDlg::OnBnClickedClose()
{
    // A request cannot be called back, and one that never returns must not
    // keep the program alive.
    if (m_action.running()) {
        reportLeftInFlight(m_actionEntry);
        m_action.abandon();
    }
    m_waiter->stop();
    stopTimer(CountdownTimer);
    m_lastWarning->disarm();
    m_statusItem->hide();
    letGoOfLocks();
    stopListeningForWake();
    endDialog(IDCANCEL);
}

void CTimerDlg::OnBnClickedAction(int id)
{
    for (const PowerActionBox &box : PowerActionBoxes)
        this->*box.member = box.controlId == id ? 1 : 0;
    updateData(false);
    updateData(true);
    // The action at zero changed: whether it can happen is asked again.
    if (counting() && !m_countRefused) {
        checkChosenAction();
        m_lastWarning->actionChanged();
        keepAwakeUntilZero();
        showOnPanel();
    }
}

void CTimerDlg::OnBnClickedForce()
{
    updateData(true);
    if (counting())
        m_lastWarning->actionChanged();
}

void CTimerDlg::OnEnChangeCount()
{
    updateData(true);
}

void CTimerDlg::OnBnClickedUnits()
{
    updateData(true);
    m_btnUnits.setText(timeunit::next(m_btnUnits.text()));
    updateData(true);
}
