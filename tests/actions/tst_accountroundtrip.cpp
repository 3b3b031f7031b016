#include "actions/ModuleAccount.h"

#include <QTest>

#include <string>

using actions::RequestOutcome;
using Kind = RequestOutcome::Kind;

Q_DECLARE_METATYPE(Kind)

// What the module writes of a request is what the program reads back: each
// kind keeps its meaning across the struct, and what does not fit is cut
// where the reader expects it.
class tst_AccountRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void eachKindReadsBackAsWritten_data();
    void eachKindReadsBackAsWritten();
    void whatDoesNotFitIsCutOrCounted();
    void aKindNotKnownReadsAsNoAccount();
};

namespace {

RequestOutcome roundTrip(const RequestOutcome &outcome)
{
    ShutdownRequestResult result{};
    result.size = sizeof result;
    actions::writeAccount(outcome, result);
    const std::optional<RequestOutcome> read = actions::readAccount(result);
    if (!read)
        QTest::qFail("the account written was not read", __FILE__, __LINE__);
    return read.value_or(RequestOutcome{});
}

} // namespace

void tst_AccountRoundTrip::eachKindReadsBackAsWritten_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("refused") << Kind::Refused;
    QTest::newRow("held back") << Kind::HeldBack;
    QTest::newRow("no bus") << Kind::NoBus;
    QTest::newRow("no answer") << Kind::NoAnswer;
}

void tst_AccountRoundTrip::eachKindReadsBackAsWritten()
{
    QFETCH(Kind, kind);
    RequestOutcome outcome;
    outcome.kind = kind;
    outcome.errorName = "org.freedesktop.DBus.Error.AccessDenied";
    outcome.errorText = "Access denied";
    outcome.blockers = {{"Updater", "Installing updates"}, {"Player", "Playing"}};

    const RequestOutcome read = roundTrip(outcome);
    QCOMPARE(read.kind, kind);
    QCOMPARE(read.errorName, outcome.errorName);
    QCOMPARE(read.errorText, outcome.errorText);
    QCOMPARE(read.blockers.size(), std::size_t(2));
    QCOMPARE(read.blockers[1].who, "Player");
    QCOMPARE(read.blockers[1].why, "Playing");
    QCOMPARE(read.unlistedBlockers, std::size_t(0));
}

void tst_AccountRoundTrip::whatDoesNotFitIsCutOrCounted()
{
    RequestOutcome outcome;
    outcome.kind = Kind::HeldBack;
    // 255 bytes fit before the NUL: the last é would be cut in half, so it goes.
    outcome.errorText = QString(200, QChar(0x00e9)).toStdString();
    for (int i = 0; i < SHUTDOWN_REQUEST_MAX_BLOCKERS + 3; ++i)
        outcome.blockers.push_back({"Holder " + std::to_string(i), "busy"});
    // And two the login manager counted without naming them.
    outcome.unlistedBlockers = 2;

    const RequestOutcome read = roundTrip(outcome);
    QCOMPARE(read.errorText.size(), std::size_t(254));
    QCOMPARE(read.errorText, outcome.errorText.substr(0, 254));
    QCOMPARE(read.blockers.size(), std::size_t(SHUTDOWN_REQUEST_MAX_BLOCKERS));
    QCOMPARE(read.blockers.back().who, "Holder 7");
    QCOMPARE(read.unlistedBlockers, std::size_t(5));
}

void tst_AccountRoundTrip::aKindNotKnownReadsAsNoAccount()
{
    RequestOutcome accepted;
    accepted.errorText = "left over";
    QVERIFY(roundTrip(accepted).accepted());
    QCOMPARE(roundTrip(accepted).errorText, "");

    ShutdownRequestResult result{};
    result.size = sizeof result;
    result.kind = 99;
    QVERIFY(!actions::readAccount(result));
}

QTEST_APPLESS_MAIN(tst_AccountRoundTrip)
#include "tst_accountroundtrip.moc"
