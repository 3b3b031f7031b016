#include "harness/ConnectionsOpened.h"
#include "harness/PowerTestBed.h"
#include "harness/SoundSink.h"
#include "harness/StandIns.h"
#include "harness/ToneMeasure.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace harness;

// The instruments themselves: a test bed that would let a request through to
// another bus, or a measurement that misreads a tone, makes every other test
// worthless.
class tst_Harness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void testBedAcceptsOnlyItsOwnBuses();
    void countsTheConnectionsMadeToOneBus();
    void mockIsStartedOnceItOwnsItsName();
    void measuresReferenceTones_data();
    void measuresReferenceTones();
    void tellsSeparateTonesApart();

private:
    void play(const QList<QPair<int, int>> &tones);

    PowerTestBed m_bed;
    SoundSink m_sink;
    QTemporaryDir m_dir;
};

void tst_Harness::initTestCase()
{
    QString error;
    QVERIFY2(m_bed.start(&error), qPrintable(error));
    QVERIFY2(m_sink.start(&error), qPrintable(error));
}

void tst_Harness::testBedAcceptsOnlyItsOwnBuses()
{
    // Taken after initTestCase() has started the bed, so this process's environment has to name
    // the bed's buses by now. The cases below each spoil one thing about it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QVERIFY(m_bed.ownBusesIn(environment));

    QProcessEnvironment realSystemBus = environment;
    realSystemBus.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/run/dbus/system_bus_socket");
    QVERIFY(!m_bed.ownBusesIn(realSystemBus));

    QProcessEnvironment noSessionBus = environment;
    noSessionBus.remove("DBUS_SESSION_BUS_ADDRESS");
    QVERIFY(!m_bed.ownBusesIn(noSessionBus));

    // The same environment that passed above must fail for a bed that has no buses of its own.
    PowerTestBed notStarted;
    QVERIFY(!notStarted.ownBusesIn(environment));
}

// Each connection counts once, closed or still open, and only on its own bus.
void tst_Harness::countsTheConnectionsMadeToOneBus()
{
    const ConnectionsOpened system(m_bed.systemBus());
    const ConnectionsOpened session(m_bed.sessionBus());
    QCOMPARE(system.count(), 0);

    QDBusConnection::connectToBus(m_bed.systemBus().address(), "counted-1");
    QDBusConnection::connectToBus(m_bed.systemBus().address(), "counted-2");
    QDBusConnection::disconnectFromBus("counted-1");
    QCOMPARE(system.count(), 2);
    QCOMPARE(session.count(), 0);
    QDBusConnection::connectToBus(m_bed.sessionBus().address(), "counted-3");
    QCOMPARE(session.count(), 1);
    QCOMPARE(system.count(), 2);
    QDBusConnection::disconnectFromBus("counted-2");
    QDBusConnection::disconnectFromBus("counted-3");
}

// A stand-in started while another connection still holds its name (one
// that took it over, or one the bus has not yet seen go) is not there until
// it has the name itself: the next case would talk to the other, or to no one.
void tst_Harness::mockIsStartedOnceItOwnsItsName()
{
    StandInLoginManager &logind = m_bed.loginManager();
    const Impostor holder(m_bed.systemBus(), logind.service());
    QVERIFY(holder.takeName());
    logind.stop();
    QCOMPARE(holder.owner(), holder.uniqueName());

    QString error;
    QVERIFY2(logind.start(&error), qPrintable(error));

    const QString owner = holder.owner();
    QVERIFY(!owner.isEmpty());
    QVERIFY(owner != holder.uniqueName());
}

// Reference tones made by sox, one after another, played through the sink.
void tst_Harness::play(const QList<QPair<int, int>> &tones)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PULSE_SERVER", m_sink.serverAddress());
    for (const auto &[hz, ms] : tones) {
        const QString file = m_dir.filePath(QStringLiteral("%1-%2.wav").arg(hz).arg(ms));
        // At half volume the peaks reach about 16000, far above the measurement's silence
        // threshold of 1000.
        QCOMPARE(QProcess::execute("sox", {"-n", "-r", "48000", "-c", "1", "-b", "16", file,
                                           "synth", QString::number(ms / 1000.0), "sine",
                                           QString::number(hz), "vol", "0.5"}),
                 0);
        QProcess player;
        player.setProcessEnvironment(environment);
        player.start("paplay", {file});
        // Waiting for each player to exit keeps the tones in order and stops them from
        // overlapping.
        QVERIFY(player.waitForFinished(10000));
        QCOMPARE(player.exitCode(), 0);
    }
}

void tst_Harness::measuresReferenceTones_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("ms");
    QTest::newRow("tick 1500 Hz 10 ms") << 1500 << 10;
    QTest::newRow("880 Hz 120 ms") << 880 << 120;
    QTest::newRow("440 Hz 250 ms") << 440 << 250;
    QTest::newRow("3000 Hz 5 ms") << 3000 << 5;
}

void tst_Harness::measuresReferenceTones()
{
    QFETCH(int, hz);
    QFETCH(int, ms);
    QString error;
    QVERIFY2(m_sink.startRecording(&error), qPrintable(error));
    play({{hz, ms}});
    const QList<MeasuredTone> tones = measureTones(m_sink.stopRecording(), SoundSink::SampleRate);

    QCOMPARE(tones.size(), 1);
    // Half a percent: 7.5 Hz either way for the 1500 Hz tick.
    QVERIFY2(qAbs(tones[0].frequencyHz - hz) < hz * 0.005,
             qPrintable(QString::number(tones[0].frequencyHz)));
    // Three percent: 0.3 ms for the 10 ms tick, 0.15 ms for the 5 ms tone.
    QVERIFY2(qAbs(tones[0].lengthMs - ms) < ms * 0.03,
             qPrintable(QString::number(tones[0].lengthMs)));
}

void tst_Harness::tellsSeparateTonesApart()
{
    QString error;
    QVERIFY2(m_sink.startRecording(&error), qPrintable(error));
    // Each tone gets its own player process; the silence between the two runs must last at least 5
    // ms, or they would measure as one.
    play({{1000, 50}, {2000, 30}});
    const QList<MeasuredTone> tones = measureTones(m_sink.stopRecording(), SoundSink::SampleRate);

    QCOMPARE(tones.size(), 2);
    QVERIFY(tones[0].startMs + tones[0].lengthMs < tones[1].startMs);
    QVERIFY(qAbs(tones[0].frequencyHz - 1000) < 5);
    QVERIFY(qAbs(tones[1].frequencyHz - 2000) < 10);
    QVERIFY(qAbs(tones[1].lengthMs - 30) < 1);
}

QTEST_GUILESS_MAIN(tst_Harness)
#include "tst_harness.moc"
