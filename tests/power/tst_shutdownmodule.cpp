#include "actions/RequestResult.h"
#include "harness/PowerTestBed.h"
#include "harness/SoundSink.h"
#include "harness/ToneMeasure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <dlfcn.h>

using namespace harness;

// Lets QTest::addColumn and QFETCH carry the type in a QVariant. The macro has to stand outside
// any namespace and ahead of the first use.
Q_DECLARE_METATYPE(harness::Logind)

namespace {

using EntryPoint = int (*)();

// Ties an exported symbol to what a call of it must turn into at logind.
struct Entry
{
    // Looked up with dlsym, and also the key by which plainEntryRespectsBlockInhibitors finds its
    // row again, so it must be unique in the table.
    const char *name;
    const char *verb;   // logind's
    const char *action; // as the error line names it
    // Picks the expected ladder of calls, adds " (forced)" to the expected error line and decides
    // whether an inhibitor stops the request.
    bool forced;
};

// The ladder of methods and flags for each logind is the request's own
// (tst_powerrequest); here each name must reach its verb, plain or forced.

constexpr Entry Entries[] = {
    {"Suspend", "Suspend", "suspend", false},
    {"Suspend_Force", "Suspend", "suspend", true},
    {"Hibernate", "Hibernate", "hibernate", false},
    {"Hibernate_Force", "Hibernate", "hibernate", true},
    {"Shutdown", "PowerOff", "power off", false},
    {"Shutdown_Force", "PowerOff", "power off", true},
};

} // namespace

// The real Shutdown.dll, loaded as the program loads it, against the stand-in
// login manager.
class tst_ShutdownModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void asksLogindAndReturnsOne_data();
    void asksLogindAndReturnsOne();
    void beepsOnceBeforeTheRequest_data();
    void beepsOnceBeforeTheRequest();
    void withoutSystemBusReturnsOneAtOnce_data();
    void withoutSystemBusReturnsOneAtOnce();
    void loginManagerThatNeverAnswersIsGivenUpAtTheBound();
    void plainEntryRespectsBlockInhibitors_data();
    void plainEntryRespectsBlockInhibitors();
    void lastRequestResultTellsHowItWent_data();
    void lastRequestResultTellsHowItWent();
    void lastRequestResultHoldsEveryBlockerWithinItsFields();
    void lastRequestResultFillsNoSmallerStruct();

private:
    void addEntryRows();
    // The entry point, or a test failure when the module lacks it.
    EntryPoint entryPoint(const QString &name) const;
    // The module's account of the last request on this thread.
    int lastRequestResult(ShutdownRequestResult &result) const;

    PowerTestBed m_bed;
    // Opened in initTestCase and kept open, so that function pointers taken from it stay valid for
    // the whole run.
    void *m_module = nullptr;
};

// QtTest runs this once, before the first test; when it fails, no test runs, so the tests may rely
// on a started bed and a non-null m_module.
void tst_ShutdownModule::initTestCase()
{
    QString error;
    QVERIFY2(m_bed.start(&error), qPrintable(error));
    // RTLD_NOW resolves the module's undefined functions here, so a missing one fails in this step
    // and not in the middle of a request. RTLD_LOCAL keeps its symbols out of later lookups by
    // other libraries.
    m_module = dlopen(NOCTAVO_MODULE, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(m_module, dlerror());
}

// Runs after each data row, failed ones included: a row may have stopped the bus, frozen the login
// manager or changed the environment, and the next one must not inherit that.
void tst_ShutdownModule::cleanup()
{
    // Otherwise the two-second bound of the frozen login manager's test would hold for later rows
    // too.
    qunsetenv("SYSTEMD_BUS_TIMEOUT");
    // Sound clients look here for their server. A socket that does not exist keeps later rows away
    // from the beep test's sink and from a real sound server.
    qputenv("PULSE_SERVER", "unix:/nonexistent/noctavo2-test-pulse");
    QString error;
    QVERIFY2(m_bed.recover(&error), qPrintable(error));
}

// A missing symbol is recorded as a failure, and a stub is returned in place of null so that
// callers can call the result unchecked. The stub's 0 also misses the 1 that the tests expect of
// an entry.
EntryPoint tst_ShutdownModule::entryPoint(const QString &name) const
{
    if (const auto found = reinterpret_cast<EntryPoint>(dlsym(m_module, qPrintable(name))))
        return found;
    // The function behind QFAIL is called directly, because the macro contains a plain return,
    // which does not compile in a function that returns a value.
    QTest::qFail(qPrintable(QStringLiteral("the module has no ") + name), __FILE__, __LINE__);
    return [] { return 0; };
}

// Crosses the six entries with two behaviours into twelve rows, so that each name is tried both
// where the request is accepted and where it is refused.
void tst_ShutdownModule::asksLogindAndReturnsOne_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Logind>("logind");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("errorLine"); // empty: none

    struct Behaviour
    {
        const char *name;
        Logind logind;
    };
    const Behaviour behaviours[] = {
        {"257", Logind::Since257},
        {"refusing", Logind::Refusing},
    };
    for (const Entry &entry : Entries) {
        for (const Behaviour &behaviour : behaviours) {
            const QStringList calls =
                ladderCalls(behaviour.logind, QLatin1String(entry.verb), entry.forced);
            // Only a refusal is reported. For Shutdown_Force, %1 becomes "power off" and %2 "
            // (forced)", so the line reads "power off (forced) failed:" and then the D-Bus error's
            // name and text.
            const QString errorLine =
                behaviour.logind != Logind::Refusing
                    ? QString()
                    : QStringLiteral("tst_shutdownmodule: %1%2 failed: "
                                     "org.freedesktop.DBus.Error.AccessDenied: Access denied")
                          .arg(QLatin1String(entry.action), entry.forced ? " (forced)" : "");
            QTest::addRow("%s, logind %s", entry.name, behaviour.name)
                << QString::fromLatin1(entry.name) << behaviour.logind << calls << errorLine;
        }
    }
}

void tst_ShutdownModule::asksLogindAndReturnsOne()
{
    QFETCH(QString, entry);
    QFETCH(Logind, logind);
    QFETCH(QStringList, calls);
    QFETCH(QString, errorLine);
    m_bed.loginManager().behaveLike(logind);

    const PowerCall call = m_bed.call(entryPoint(entry));

    // Also 1 when the login manager refuses: the refusal shows in the error lines, not in the
    // return value.
    QCOMPARE(call.result, 1);
    QCOMPARE(m_bed.loginManager().callTexts(), calls);
    QCOMPARE(call.errorLines, errorLine.isEmpty() ? QStringList() : QStringList{errorLine});
}

// Shared by the data functions whose tests need nothing but the name. The column has to be there
// before the first row is added.
void tst_ShutdownModule::addEntryRows()
{
    QTest::addColumn<QString>("entry");
    for (const Entry &entry : Entries)
        QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
}

void tst_ShutdownModule::beepsOnceBeforeTheRequest_data()
{
    addEntryRows();
}

// At the request the login manager notes how much sound has been recorded:
// the beep must already have begun by then.
void tst_ShutdownModule::beepsOnceBeforeTheRequest()
{
    QFETCH(QString, entry);
    SoundSink sink;
    QTemporaryDir dir;
    QString error;
    QVERIFY2(sink.start(&error), qPrintable(error));
    qputenv("PULSE_SERVER", sink.serverAddress().toUtf8());
    const QString marks = dir.filePath("marks");
    // The snippet runs in the login manager and appends the recording's size in bytes at that
    // moment. Appending, not overwriting, makes a second request visible as a second line. arg()
    // fills in %1 and %2 only; the %d is left for Python.
    m_bed.loginManager().behaveLike(
        Logind::Since257, QStringLiteral("import os\n"
                                         "with open('%1', 'a') as marks:\n"
                                         "    marks.write('%d\\n' % os.path.getsize('%2'))")
                              .arg(marks, sink.recordingPath()));

    // Recording starts ahead of the call so that the beginning of the beep is in it, and tone
    // times and file sizes count from the same start.
    QVERIFY2(sink.startRecording(&error), qPrintable(error));
    const PowerCall call = m_bed.call(entryPoint(entry));
    const QList<MeasuredTone> tones = measureTones(sink.stopRecording(), SoundSink::SampleRate);

    QCOMPARE(call.result, 1);
    // Checked before tones[0] is read: a failed QCOMPARE leaves the function, so an empty list is
    // never indexed.
    QCOMPARE(tones.size(), 1);
    QVERIFY2(qAbs(tones[0].frequencyHz - 880) < 10,
             qPrintable(QString::number(tones[0].frequencyHz)));
    QFile file(marks);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One line such as "88200" and its newline split into two pieces, the second one empty. Two
    // requests would give three pieces, and with no request at all the open above fails.
    const QList<QByteArray> recordedAtRequest = file.readAll().split('\n');
    QCOMPARE(recordedAtRequest.size(), 2); // one request, then the end of the file
    // Bytes to samples to milliseconds, for one channel of 16-bit samples. At a rate of 44100, for
    // example, 88200 bytes are 44100 samples, or 1000 ms. Starting from a double keeps the
    // fractions.
    const double recordedMsAtRequest =
        recordedAtRequest[0].toDouble() / sizeof(qint16) * 1000 / SoundSink::SampleRate;
    QVERIFY2(tones[0].startMs < recordedMsAtRequest,
             qPrintable(QStringLiteral("beep at %1 ms, request at %2 ms")
                            .arg(tones[0].startMs)
                            .arg(recordedMsAtRequest)));
}

void tst_ShutdownModule::withoutSystemBusReturnsOneAtOnce_data()
{
    addEntryRows();
}

void tst_ShutdownModule::withoutSystemBusReturnsOneAtOnce()
{
    QFETCH(QString, entry);
    m_bed.systemBus().stop();

    const PowerCall call = m_bed.call(entryPoint(entry));

    QCOMPARE(call.result, 1);
    QVERIFY2(call.elapsedMs < 1000, qPrintable(QString::number(call.elapsedMs)));
    QCOMPARE(call.errorLines.size(), 1);
    // Only the part common to the rows is compared: the action named before it differs from entry
    // to entry, and the system's reason comes after it.
    QVERIFY2(call.errorLines[0].contains("failed: cannot connect to the system bus"),
             qPrintable(call.errorLines[0]));
}

// The bound comes from SYSTEMD_BUS_TIMEOUT here, so that the test need not
// wait out the real one.
void tst_ShutdownModule::loginManagerThatNeverAnswersIsGivenUpAtTheBound()
{
    // A bare number counts as seconds, hence the "2 s" in the expected line. It must be set before
    // the call.
    qputenv("SYSTEMD_BUS_TIMEOUT", "2");
    m_bed.loginManager().freeze();

    const PowerCall call = m_bed.call(entryPoint("Shutdown"));

    QCOMPARE(call.result, 1);
    // The lower limit shows that the answer was really waited for, with 100 ms allowed for inexact
    // timing; the upper one leaves 4 s beyond the bound for a slow machine.
    QVERIFY2(call.elapsedMs >= 1900 && call.elapsedMs < 6000,
             qPrintable(QString::number(call.elapsedMs)));
    QCOMPARE(call.errorLines,
             QStringList{"tst_shutdownmodule: power off failed: "
                         "org.freedesktop.DBus.Error.Timeout: no answer within 2 s"});
}

void tst_ShutdownModule::plainEntryRespectsBlockInhibitors_data()
{
    addEntryRows();
}

// One inhibitor holds both sleep and shutdown: no plain entry asks for its
// action, each forced one does.
void tst_ShutdownModule::plainEntryRespectsBlockInhibitors()
{
    QFETCH(QString, entry);
    // Only the name travels as test data, so the rest of the row is looked up again. The result is
    // dereferenced unchecked, which holds because addEntryRows takes its names from this same
    // table.
    const Entry &row = *std::find_if(std::begin(Entries), std::end(Entries),
                                     [&](const Entry &e) { return entry == e.name; });
    m_bed.loginManager().behaveLike(Logind::Since257);
    QVERIFY(m_bed.loginManager().inhibit("sleep:shutdown", "Updater", "Installing updates"));
    // Emptied after the inhibitor is taken, so that the record holds nothing but what the entry
    // itself asks.
    m_bed.loginManager().clearCalls();

    const PowerCall call = m_bed.call(entryPoint(entry));

    QCOMPARE(call.result, 1);
    const QString verb = QLatin1String(row.verb);
    if (row.forced) {
        // A forced entry goes straight to its verb: Suspend_Force must give SuspendWithFlags(16)
        // alone, with no question about inhibitors before it.
        QCOMPARE(m_bed.loginManager().callTexts(), QStringList{verb + "WithFlags(16)"});
        QCOMPARE(call.errorLines, QStringList());
    } else {
        // A plain entry asks who holds a lock and stops there, so no verb may follow in the
        // record. The error line then names the holder and its reason.
        QCOMPARE(m_bed.loginManager().callTexts(), QStringList{"ListInhibitors()"});
        QCOMPARE(call.errorLines,
                 QStringList{QStringLiteral("tst_shutdownmodule: %1 failed: held by Updater "
                                            "(Installing updates)")
                                 .arg(QLatin1String(row.action))});
    }
}

// The caller sets result.size first. The tests expect 1 when the struct was filled and 0 when it
// was not; -1 means that the function is missing, which matches neither.
int tst_ShutdownModule::lastRequestResult(ShutdownRequestResult &result) const
{
    const auto ask =
        reinterpret_cast<LastRequestResultFunction>(dlsym(m_module, SHUTDOWN_LAST_REQUEST_RESULT));
    if (!ask) {
        QTest::qFail("the module has no LastRequestResult", __FILE__, __LINE__);
        return -1;
    }
    return ask(&result);
}

// Has to come before the first addColumn with this type, which needs the declaration.
Q_DECLARE_METATYPE(ShutdownRequestKind)

void tst_ShutdownModule::lastRequestResultTellsHowItWent_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Logind>("logind");
    QTest::addColumn<QString>("fault"); // "no bus", "inhibited"
    QTest::addColumn<ShutdownRequestKind>("kind");
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<QString>("errorText");

    QTest::newRow("accepted") << "Shutdown" << Logind::Since257 << "" << SHUTDOWN_REQUEST_ACCEPTED
                              << ""
                              << "";
    QTest::newRow("refused") << "Suspend_Force" << Logind::Refusing << ""
                             << SHUTDOWN_REQUEST_REFUSED
                             << "org.freedesktop.DBus.Error.AccessDenied"
                             << "Access denied";
    // Being held back is no D-Bus error, so name and text stay empty and the blockers carry the
    // reason.
    QTest::newRow("held back") << "Hibernate" << Logind::Since257 << "inhibited"
                               << SHUTDOWN_REQUEST_HELD_BACK << ""
                               << "";
    // Nobody on a bus answered, so there is no error name; the text alone tells why the connection
    // failed.
    QTest::newRow("no bus") << "Shutdown_Force" << Logind::Since257 << "no bus"
                            << SHUTDOWN_REQUEST_NO_BUS << ""
                            << "cannot connect to the system bus: No such file or directory";
}

// Filled from the request the entry just made, and forgotten once told.
void tst_ShutdownModule::lastRequestResultTellsHowItWent()
{
    QFETCH(QString, entry);
    QFETCH(Logind, logind);
    QFETCH(QString, fault);
    QFETCH(ShutdownRequestKind, kind);
    QFETCH(QString, errorName);
    QFETCH(QString, errorText);
    m_bed.loginManager().behaveLike(logind);
    if (fault == "inhibited")
        QVERIFY(m_bed.loginManager().inhibit("sleep", "Updater", "Installing updates"));
    if (fault == "no bus")
        m_bed.systemBus().stop();

    ShutdownRequestResult result{};
    result.size = sizeof result;
    // The account is kept per thread, so the request and the question about it go into one
    // callable. It gives 1 only if both returned 1, and after a failed entry the question is not
    // asked.
    const PowerCall call = m_bed.call([&] {
        const int returned = entryPoint(entry)();
        return returned == 1 && lastRequestResult(result) == 1 ? 1 : 0;
    });

    QCOMPARE(call.result, 1);
    QCOMPARE(result.size, uint32_t(sizeof result));
    QCOMPARE(result.kind, uint32_t(kind));
    QCOMPARE(QString::fromUtf8(result.errorName), errorName);
    QCOMPARE(QString::fromUtf8(result.errorText), errorText);
    if (fault == "inhibited") {
        QCOMPARE(result.blockerCount, 1u);
        QCOMPARE(QString::fromUtf8(result.blockers[0].who), "Updater");
        QCOMPARE(QString::fromUtf8(result.blockers[0].why), "Installing updates");
    } else {
        QCOMPARE(result.blockerCount, 0u);
    }
    // A fresh struct with its full size, so that the 0 below can only mean that nothing is left to
    // tell.
    ShutdownRequestResult again{};
    again.size = sizeof again;
    QCOMPARE(lastRequestResult(again), 0);
}

// More blockers than fit are counted; each text is cut short at a
// character's edge, never inside one, and ends within its field.
void tst_ShutdownModule::lastRequestResultHoldsEveryBlockerWithinItsFields()
{
    m_bed.loginManager().behaveLike(Logind::Since257);
    // 600 bytes in UTF-8, more than the field holds. With two bytes to a character, a cut at an
    // odd byte would split one.
    const QString longName = QString(300, QChar(0x00e9)); // é: two bytes each
    const int held = SHUTDOWN_REQUEST_MAX_BLOCKERS + 3;
    for (int i = 0; i < held; ++i)
        QVERIFY(m_bed.loginManager().inhibit("shutdown", longName, "Holder " + QString::number(i)));

    ShutdownRequestResult result{};
    result.size = sizeof result;
    const PowerCall call = m_bed.call([&] {
        entryPoint("Shutdown")();
        return lastRequestResult(result);
    });

    QCOMPARE(call.result, 1);
    QCOMPARE(result.kind, uint32_t(SHUTDOWN_REQUEST_HELD_BACK));
    QCOMPARE(result.blockerCount, uint32_t(held));
    // Goes over the array and not up to blockerCount, which counts the holders and is larger than
    // the array here.
    for (const ShutdownBlocker &blocker : result.blockers) {
        QVERIFY(QString::fromUtf8(blocker.why).startsWith("Holder "));
        // Cut to a line as it was read, then again to the field.
        const QByteArray who(blocker.who, qsizetype(strnlen(blocker.who, sizeof blocker.who)));
        // strnlen returns the full field size when it meets no zero byte, so a smaller size proves
        // that the text ends within the field.
        QVERIFY(who.size() < qsizetype(sizeof blocker.who));
        // One byte goes to the closing zero and at most one more is lost where half a character
        // would not fit. In a field of 64 bytes, 63 are left and 31 characters fill 62, which is
        // 64 - 2.
        QVERIFY2(who.size() >= qsizetype(sizeof blocker.who) - 2, who.constData());
        // A split character at the end would decode to a replacement character and make the texts
        // differ.
        QCOMPARE(QString::fromUtf8(who), QString(who.size() / 2, QChar(0x00e9)));
    }
}

// A caller built against a smaller struct is not written past its end.
void tst_ShutdownModule::lastRequestResultFillsNoSmallerStruct()
{
    // A refusal has a kind and an error name to report, so fields still zero afterwards show that
    // nothing was written.
    m_bed.loginManager().behaveLike(Logind::Refusing);
    ShutdownRequestResult result{};
    // Claims that the struct ends where blockers begins. The object behind it has its full size,
    // so a write past the claimed end would still land in the test's own memory.
    result.size = offsetof(ShutdownRequestResult, blockers);
    const PowerCall call = m_bed.call([&] {
        entryPoint("Suspend")();
        return lastRequestResult(result);
    });

    QCOMPARE(call.result, 0);
    QCOMPARE(result.kind, 0u);
    QCOMPARE(result.errorName[0], '\0');
}

QTEST_GUILESS_MAIN(tst_ShutdownModule)
#include "tst_shutdownmodule.moc"
