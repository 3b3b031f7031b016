/*
 * Checks how a countdown's State is written into a D-Bus message and read out again, and how a pid
 * is taken from a bus name. The Message helper holds an unsent message on a private socket pair,
 * so no bus has to run. A test fills it, seals it and then reads it, in that order. One test fills
 * it with append(), another by hand, to give read() contents that append() might not write.
 */
#include "ui/CountdownBus.h"

#include <QTest>

#include <systemd/sd-bus.h>

#include <sys/socket.h>
#include <unistd.h>

using countdownbus::State;
using triggers::Standing;

// Lets a table column hold a Standing or the lack of one.
Q_DECLARE_METATYPE(std::optional<Standing>)

namespace {

// A message made and read back without a bus, as the answer would travel.
struct Message
{
    Message()
    {
        // A bus object takes messages once started, on a socket no one reads.
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
        sd_bus_new(&bus);
        // The bus object takes over ends[0] and closes it with itself, so the destructor closes
        // only ends[1].
        sd_bus_set_fd(bus, ends[0], ends[0]);
        sd_bus_start(bus);
        // The names only have to be well formed, since the call is never sent.
        sd_bus_message_new_method_call(bus, &message, "org.example.Peer", "/", "org.example.Peer",
                                       "Status");
    }
    ~Message()
    {
        // The message goes before the bus it was made on.
        sd_bus_message_unref(message);
        sd_bus_close_unref(bus);
        close(ends[1]);
    }
    bool sealed() const
    {
        // A message can be read only once it is sealed, and after that nothing more can be
        // appended. The rewind goes back to the start of the whole body, not just of the container
        // last written.
        return sd_bus_message_seal(message, 1, 0) >= 0 && sd_bus_message_rewind(message, 1) >= 0;
    }

    int ends[2] = {-1, -1};
    sd_bus *bus = nullptr;
    sd_bus_message *message = nullptr;
};

// Held comes before needed, both in milliseconds. They have the same type, so the compiler does
// not notice a swap.
Standing standing(Standing::Kind kind, const QString &subject, qint64 held, qint64 needed,
                  double level, double limit = 0)
{
    Standing made;
    made.limit = limit;
    made.kind = kind;
    made.subject = subject;
    made.heldMs = held;
    made.neededMs = needed;
    made.level = level;
    return made;
}

} // namespace

// The answer's values as a window sends them and --status reads them, and
// the pid in a countdown's name.
class tst_CountdownBus : public QObject
{
    Q_OBJECT

private slots:
    void stateTravelsWhole_data();
    void stateTravelsWhole();
    void pidInName_data();
    void pidInName();
    void standingFromAnotherVersion_data();
    void standingFromAnotherVersion();
};

void tst_CountdownBus::stateTravelsWhole_data()
{
    QTest::addColumn<std::optional<Standing>>("told");

    QTest::newRow("not waiting, or nothing told yet") << std::optional<Standing>();
    QTest::newRow("a program's end")
        << std::optional(standing(Standing::Kind::ProgramEnds, "firefox", 0, 0, 0));
    QTest::newRow("idle") << std::optional(standing(Standing::Kind::Idle, {}, 185000, 600000, 0));
    QTest::newRow("quiet, the processor busy")
        << std::optional(standing(Standing::Kind::Quiet, "cpu", 0, 300000, 42.5, 10));
    QTest::newRow("quiet, over half of one processor")
        << std::optional(standing(Standing::Kind::Quiet, "core", 0, 300000, 9.2, 6.25));
}

void tst_CountdownBus::stateTravelsWhole()
{
    QFETCH(std::optional<Standing>, told);

    State sent;
    sent.action = "hibernate";
    sent.forced = true;
    sent.left = 17;
    sent.unit = "minutes";
    sent.zeroUnixTime = 1790000000;
    // Counting and waiting exclude each other here: a row with a Standing is sent as waiting, one
    // without as counting.
    sent.counting = !told;
    // The same sentence goes with every kind of Standing, because text and data travel separately
    // and neither is derived from the other.
    sent.waiting = told ? "Wartet: firefox endet" : "";
    sent.standing = told;

    Message message;
    QCOMPARE(countdownbus::append(message.message, sent), 0);
    QVERIFY(message.sealed());
    // The 1 asks for the signature of the whole body, whatever container the reading stands in.
    QCOMPARE(QString(sd_bus_message_get_signature(message.message, 1)),
             QString(countdownbus::StateSignature));
    State read;
    QCOMPARE(countdownbus::read(message.message, read), 0);
    QCOMPARE(read.action, sent.action);
    QCOMPARE(read.forced, sent.forced);
    QCOMPARE(read.left, sent.left);
    QCOMPARE(read.unit, sent.unit);
    QCOMPARE(read.zeroUnixTime, sent.zeroUnixTime);
    QCOMPARE(read.counting, sent.counting);
    QCOMPARE(read.waiting, sent.waiting);
    // QCOMPARE leaves the test when the two differ, so past this line read.standing holds a value
    // whenever told does.
    QCOMPARE(read.standing.has_value(), told.has_value());
    if (told)
        QVERIFY(*read.standing == *told);
}

void tst_CountdownBus::pidInName_data()
{
    QTest::addColumn<QString>("name");
    // 0 means that the name holds no pid.
    QTest::addColumn<uint>("pid");

    QTest::newRow("as named") << QString::fromStdString(countdownbus::nameFor(4242)) << 4242u;
    QTest::newRow("pid 1 of a namespace") << "org.quillfern.noctavo2.p1" << 1u;
    // Accepting this would give pid 4242 a second name beside the one nameFor() makes.
    QTest::newRow("a leading zero") << "org.quillfern.noctavo2.p04242" << 0u;
    QTest::newRow("more after the pid") << "org.quillfern.noctavo2.p4242.x" << 0u;
    QTest::newRow("no pid") << "org.quillfern.noctavo2.p" << 0u;
    // 99999999999 does not fit in 32 bits, whose most is 4294967295. It has to be turned down, not
    // wrapped round to some other pid.
    QTest::newRow("beyond any pid") << "org.quillfern.noctavo2.p99999999999" << 0u;
    QTest::newRow("another prefix") << "org.quillfern.noctavo3.p4242" << 0u;
}

void tst_CountdownBus::pidInName()
{
    QFETCH(QString, name);
    QFETCH(uint, pid);
    QCOMPARE(countdownbus::pidIn(name.toStdString()), pid);
}

void tst_CountdownBus::standingFromAnotherVersion_data()
{
    QTest::addColumn<QString>("kind"); // null: no kind told
    QTest::addColumn<bool>("laterKey");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<std::optional<Standing>>("told");

    QTest::newRow("a key it does not know, passed over")
        << "idle" << true << true
        << std::optional(standing(Standing::Kind::Idle, {}, 5000, 60000, 0));
    // Here read() itself must fail, so the empty Standing in this row is never compared.
    QTest::newRow("a kind it does not know")
        << "asleep" << false << false << std::optional<Standing>();
    // A null QString leaves the key out altogether. An empty one would send a kind with no text.
    // Without a kind the rest of the state is still read, just with no Standing.
    QTest::newRow("no kind told") << QString() << false << true << std::optional<Standing>();
}

// A window of a later version may tell more than this one knows: a key it
// does not know is passed over, a kind it does not know is no state at all.
void tst_CountdownBus::standingFromAnotherVersion()
{
    QFETCH(QString, kind);
    QFETCH(bool, laterKey);
    QFETCH(bool, readable);
    QFETCH(std::optional<Standing>, told);

    Message message;
    sd_bus_message *m = message.message;
    // The fields go in State's order: action, forced, left, unit, zero, counting, waiting. The x
    // takes 64 bits from the variable arguments, so its 0 must be cast, while a b takes a plain
    // int.
    QVERIFY(sd_bus_message_append(m, "sbisxbs", "shutdown", 1, 5, "minutes", int64_t(0), 0,
                                  "Waiting") >= 0);
    QVERIFY(sd_bus_message_open_container(m, 'a', "{sv}") >= 0);
    const QByteArray kindText = kind.toUtf8();
    if (!kind.isNull())
        QVERIFY(sd_bus_message_append(m, "{sv}", "kind", "s", kindText.constData()) >= 0);
    // Placed ahead of the two times, so the reader has to step over the whole array of strings and
    // still find 5000 and 60000 behind it.
    if (laterKey)
        QVERIFY(sd_bus_message_append(m, "{sv}", "later", "as", 2, "one", "two") >= 0);
    QVERIFY(sd_bus_message_append(m, "{sv}", "held-ms", "x", int64_t(5000)) >= 0);
    QVERIFY(sd_bus_message_append(m, "{sv}", "needed-ms", "x", int64_t(60000)) >= 0);
    // An open container would make sealing fail.
    QVERIFY(sd_bus_message_close_container(m) >= 0);
    QVERIFY(message.sealed());

    State read;
    // Any result that is not negative counts as read here.
    QCOMPARE(countdownbus::read(m, read) >= 0, readable);
    if (!readable)
        return;
    QCOMPARE(read.action, std::string("shutdown"));
    QCOMPARE(read.standing.has_value(), told.has_value());
    if (told)
        QVERIFY(*read.standing == *told);
}

QTEST_GUILESS_MAIN(tst_CountdownBus)
#include "tst_countdownbus.moc"
