/*
 * Counts a one-second forced shutdown down to zero, once for each account the module can give
 * through FAKE_SHUTDOWN_RESULT, and checks what the dialog makes of it. A row fixes the account
 * and whether the login manager's sign follows; both are in place before the tick that reaches
 * zero. The module must then have been called once, and either the window has closed in silence or
 * it stays open with a single message.
 */
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QElapsedTimer>
#include <QTest>

using platform::IDOK;

// A module built elsewhere that gives its own account of each request: the
// program reads only what lies within the struct, and an account it cannot
// read is as none.
class tst_ModuleAccount : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void accountDecidesWhatZeroSays_data();
    void accountDecidesWhatZeroSays();
};

void tst_ModuleAccount::cleanup()
{
    // Runs after each row, even one that failed, since a failed check returns early from the test
    // function.
    qunsetenv("FAKE_SHUTDOWN_RESULT");
    qunsetenv("NOCTAVO2_START_TIMEOUT_MS");
    QString error;
    QVERIFY2(TimerDlgFixture::testBed().recover(&error), qPrintable(error));
}

void tst_ModuleAccount::accountDecidesWhatZeroSays_data()
{
    QTest::addColumn<QString>("account"); // FAKE_SHUTDOWN_RESULT; null: none given
    QTest::addColumn<bool>("announced");  // the login manager's sign follows the call
    QTest::addColumn<QString>("message"); // empty: the program ends

    QTest::newRow("accepted, then the sign") << "accepted" << true << "";
    QTest::newRow("accepted, no sign")
        << "accepted" << false << "Could not shut down: the system did not start to shut down.";
    // The expected text keeps 159 characters and an ellipsis, 160 in all.
    QTest::newRow("refused, texts unterminated")
        << "refused, texts unterminated" << true
        << "Could not shut down: the system refused it (the login manager said: " +
               QString(159, 'y') + QChar(0x2026) + ").";
    // Five holders are named and the rest counted: 5 + 995 = 1000.
    QTest::newRow("held by more than fit")
        << "held by more than fit" << true
        << "Could not shut down: held by Holder 0; Holder 1; Holder 2; Holder 3; Holder 4; and "
           "995 more.";
    QTest::newRow("no bus") << "no bus" << true
                            << "Could not shut down: cannot reach the system's login manager.";
    QTest::newRow("a kind it does not know: waits for the sign") << "unknown" << true << "";
    QTest::newRow("none given: waits for the sign") << QString() << true << "";
}

void tst_ModuleAccount::accountDecidesWhatZeroSays()
{
    QFETCH(QString, account);
    QFETCH(bool, announced);
    QFETCH(QString, message);
    // Null and empty differ here: only a null account leaves the variable unset.
    if (!account.isNull())
        qputenv("FAKE_SHUTDOWN_RESULT", account.toUtf8());
    qputenv("NOCTAVO2_START_TIMEOUT_MS", "1500");

    TimerDlgFixture f(
        countdownSettings("1", settings::unit::Seconds, settings::mode::Shutdown, "1"));
    f.setAnnouncing(announced);
    f.click(IDOK);
    f.tick();

    QCOMPARE(f.powerCalls(), QStringList{"Shutdown_Force"});
    // An empty message stands for success, so it flips both this check and the next.
    QCOMPARE(f.closed(), message.isEmpty());
    QCOMPARE(f.messages().texts, message.isEmpty() ? QStringList() : QStringList{message});
}

QTEST_MAIN(tst_ModuleAccount)
#include "tst_moduleaccount.moc"
