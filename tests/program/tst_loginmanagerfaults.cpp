#include "harness/PowerTestBed.h"
#include "program/ProgramCopy.h"

#include <QTemporaryDir>
#include <QTest>

using harness::Logind;
using harness::PowerTestBed;

// The real program with the real module, when the system bus or the login
// manager is not there, refuses, or never answers: nothing begins, so the
// program stays open at zero (its window says why), and says in one line what
// went wrong. Before, with no bus, it ended as if the action had begun.
class tst_LoginManagerFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void failedRequestKeepsTheProgramOpenSayingWhy_data();
    void failedRequestKeepsTheProgramOpenSayingWhy();

private:
    PowerTestBed m_bed;
    QTemporaryDir m_runtimeDir;
};

namespace {

enum class Fault
{
    NoSystemBus,
    Absent,
    AccessDenied,
    InteractiveAuthorizationRequired,
    InvalidArgs,
    UnknownMethod,
    NeverAnswers,
};

// Every shutdown and sleep method, with and without flags, answers this error.
void answerEverythingWith(harness::StandInLoginManager &logind, const QString &errorName)
{
    logind.reset();
    const QString raise =
        QStringLiteral("raise dbus.exceptions.DBusException('refused', name='%1')").arg(errorName);
    for (const QString verb : {"Suspend", "Hibernate", "PowerOff", "Reboot"}) {
        logind.addMethod(verb + "WithFlags", "t", raise);
        logind.addMethod(verb, "b", raise);
    }
}

} // namespace

Q_DECLARE_METATYPE(Fault)

void tst_LoginManagerFaults::initTestCase()
{
    QString error;
    QVERIFY2(m_bed.start(&error), qPrintable(error));
}

void tst_LoginManagerFaults::cleanup()
{
    QString error;
    QVERIFY2(m_bed.recover(&error), qPrintable(error));
}

void tst_LoginManagerFaults::failedRequestKeepsTheProgramOpenSayingWhy_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("errorLine");

    const struct
    {
        const char *name;
        Fault fault;
        const char *error;
    } faults[] = {
        {"no system bus", Fault::NoSystemBus,
         "cannot connect to the system bus: No such file or directory"},
        {"absent", Fault::Absent,
         "org.freedesktop.DBus.Error.NameHasNoOwner: Name \"org.freedesktop.login1\" does not "
         "exist"},
        {"AccessDenied", Fault::AccessDenied,
         "org.freedesktop.DBus.Error.AccessDenied: Access denied"},
        {"InteractiveAuthorizationRequired", Fault::InteractiveAuthorizationRequired,
         "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired: refused"},
        {"InvalidArgs", Fault::InvalidArgs, "org.freedesktop.DBus.Error.InvalidArgs: refused"},
        {"UnknownMethod", Fault::UnknownMethod,
         "org.freedesktop.DBus.Error.UnknownMethod: refused"},
        {"never answers", Fault::NeverAnswers,
         "org.freedesktop.DBus.Error.Timeout: no answer within 2 s"},
    };
    // The module's own entry, and the request the program makes itself.
    const struct
    {
        const char *name;
        const char *mode;
        const char *force;
        const char *action;
    } actions[] = {
        {"Shutdown", "3", "0", "power off"},
        {"Shutdown_Force", "3", "1", "power off (forced)"},
        {"Reboot", "5", "0", "reboot"},
    };
    for (const auto &fault : faults) {
        for (const auto &action : actions)
            QTest::addRow("%s, %s", fault.name, action.name)
                << fault.fault << action.mode << action.force
                << QStringLiteral("noctavo2: %1 failed: %2").arg(action.action, fault.error);
    }
}

void tst_LoginManagerFaults::failedRequestKeepsTheProgramOpenSayingWhy()
{
    QFETCH(Fault, fault);
    QFETCH(QString, mode);
    QFETCH(QString, force);
    QFETCH(QString, errorLine);

    harness::StandInLoginManager &logind = m_bed.loginManager();
    switch (fault) {
    case Fault::NoSystemBus:
        m_bed.systemBus().stop();
        break;
    case Fault::Absent:
        logind.stop();
        break;
    case Fault::AccessDenied:
        logind.behaveLike(Logind::Refusing);
        break;
    case Fault::InteractiveAuthorizationRequired:
        answerEverythingWith(logind, "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired");
        break;
    case Fault::InvalidArgs:
        answerEverythingWith(logind, "org.freedesktop.DBus.Error.InvalidArgs");
        break;
    case Fault::UnknownMethod:
        answerEverythingWith(logind, "org.freedesktop.DBus.Error.UnknownMethod");
        break;
    case Fault::NeverAnswers:
        logind.behaveLike(Logind::Since257);
        logind.freeze();
        break;
    }

    ProgramCopy program(NOCTAVO_MODULE);
    program.writeAutoStart(1, mode.toInt(), force);
    QProcessEnvironment environment = program.environment();
    environment.insert("XDG_RUNTIME_DIR", m_runtimeDir.path());
    // The bound of a request that is never answered, here instead of a minute,
    // and of the wait for the action to begin.
    environment.insert("SYSTEMD_BUS_TIMEOUT", "2");
    environment.insert("NOCTAVO2_START_TIMEOUT_MS", "500");
    // Zero after 1 s, then the request, the wait and the questions after it,
    // each of which a login manager that never answers makes take its bound.
    const int limitMs = fault == Fault::NeverAnswers ? 9000 : 3500;
    const harness::ProgramRun outcome = m_bed.run(program.program(), environment, limitMs);

    QVERIFY2(!outcome.finished, "the program ended although nothing began");
    QCOMPARE(ProgramCopy::withoutPlatformNotes(outcome.errorLines), QStringList{errorLine});
}

QTEST_GUILESS_MAIN(tst_LoginManagerFaults)
#include "tst_loginmanagerfaults.moc"
