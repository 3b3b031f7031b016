/*
 * Runs the timer dialog against private buses and lets a test press its buttons, drive its
 * countdown and read the power calls it led to. Those calls arrive as lines in a log file, which a
 * short timer rereads so that the fake login manager can announce the matching sleep or shutdown.
 * The buses are shared by all fixtures in the program, while each fixture has its own log and
 * dialog.
 */
#include "ui/TimerDlgFixture.h"

#include "platform/ui/AccessKey.h"
#include "ui/Resource.h"

#include <QTest>
#include <QTimer>

harness::PowerTestBed &TimerDlgFixture::testBed()
{
    static harness::PowerTestBed bed;
    // A static initialiser runs once, so later fixtures reuse the started bed; a failed start ends
    // the program.
    static const bool started = [] {
        QString error;
        if (!bed.start(&error))
            qFatal("cannot start the private buses: %s", qPrintable(error));
        return true;
    }();
    Q_UNUSED(started);
    return bed;
}

TimerDlgFixture::TimerDlgFixture(const QMap<QString, QString> &stored, const RunOverrides &run)
{
    testBed();
    if (!stored.isEmpty())
        m_settings.writeSettings(stored);
    if (!m_powerLog.open())
        qFatal("cannot make the power log");
    // Set before the dialog exists, so that whatever it starts inherits the path.
    qputenv("FAKE_SHUTDOWN_LOG", m_powerLog.fileName().toLocal8Bit());
    // The window waits for the sign in its own event loop, where this runs.
    QObject::connect(&m_announcer, &QTimer::timeout, [this] { announceNewCalls(); });
    m_announcer.start(10);
    m_dialog = std::make_unique<CTimerDlg>(nullptr, run);
    m_dialog->create();
    m_dialog->show();
}

TimerDlgFixture::~TimerDlgFixture()
{
    qunsetenv("FAKE_SHUTDOWN_LOG");
}

QLineEdit *TimerDlgFixture::countEdit()
{
    return dialog().item<QLineEdit>(IDC_COUNT);
}

QString TimerDlgFixture::shownText(int id)
{
    return platform::withoutAccessKey(button(id)->text());
}

void TimerDlgFixture::click(int id)
{
    QTest::mouseClick(button(id), Qt::LeftButton);
}

// Fires the countdown's timeout at once instead of waiting for it. The signal is private to
// QTimer, hence the call by name; on the same thread its handlers have run by the return. A failed
// check leaves only this method, not the calling test.
void TimerDlgFixture::tick()
{
    QTimer *timer = dialog().activeTimer(0);
    QVERIFY2(timer, "the countdown timer is not running");
    testBed().requireOwnBuses();
    QMetaObject::invokeMethod(timer, "timeout");
}

bool TimerDlgFixture::counting()
{
    return dialog().activeTimer(0) != nullptr;
}

// Empty when all is as expected; otherwise every difference, such as "the count shows 5; it
// ticks".
QString TimerDlgFixture::notPausedAtZero()
{
    QStringList differs;
    if (shownText(platform::IDOK) != "Go" || !button(platform::IDOK)->isEnabled())
        differs << "the button reads " + shownText(platform::IDOK);
    if (!countEdit()->isEnabled() || !button(IDC_UNITS)->isEnabled())
        differs << "the count or its unit cannot be changed";
    if (countEdit()->text() != "0")
        differs << "the count shows " + countEdit()->text();
    if (counting())
        differs << "it ticks";
    return differs.join("; ");
}

// Reads the whole log anew, so the list covers every call since the fixture was made.
QStringList TimerDlgFixture::powerCalls() const
{
    QFile log(m_powerLog.fileName());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TimerDlgFixture::announceNewCalls()
{
    const QStringList calls = powerCalls();
    // Entries are passed over for good even while announcing is off, so switching it on later
    // announces only newer calls.
    for (; m_announced < calls.size(); ++m_announced) {
        const QString &entry = calls[m_announced];
        if (!m_announcing)
            continue;
        if (entry.startsWith("Suspend") || entry.startsWith("Hibernate"))
            testBed().loginManager().announce("PrepareForSleep");
        else if (entry.startsWith("Shutdown") || entry.startsWith("Reboot"))
            testBed().loginManager().announce("PrepareForShutdown");
    }
}

QStringList TimerDlgFixture::checkedActions()
{
    QStringList checked;
    // The result follows this order, whatever was clicked first.
    for (int id : {IDC_SUSPEND, IDC_HIBERNATE, IDC_SHUTDOWN, IDC_LOGOFF, IDC_REBOOT}) {
        if (button(id)->isChecked())
            checked << shownText(id);
    }
    return checked;
}

bool TimerDlgFixture::closed()
{
    return !dialog().isVisible() && dialog().result() == platform::IDCANCEL;
}
