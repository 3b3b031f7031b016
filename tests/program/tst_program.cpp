/*
 * Starts the real program as a child process and checks what can be seen from outside: exit status
 * and code, both output streams, recorded power calls and the stored settings. Each test finishes
 * setting up its ProgramCopy before the start and then waits with a time limit. Two tests let an
 * automatic start count down, one with a module and one without; another starts the count from the
 * command line. The rest take the display away through withoutDisplay and expect an answer and an
 * exit: code 0 for help and version, 1 for no display, 2 for a count that is refused.
 */
#include "program/ProgramCopy.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

// The real program from the outside: start-up, auto-start and the end.
class tst_Program : public QObject
{
    Q_OBJECT

private slots:
    void withoutDisplaySaysSoAndFails();
    void autoStartCountsDownCallsSuspendOnceAndExits();
    void startsAndCountsWithoutModule();
    void commandLineExitsNeedNoDisplay_data();
    void commandLineExitsNeedNoDisplay();
    void commandLineChoicesRunButAreNotSaved();
    void commandLineQuotesRawBytesSafely();
    void linesWithoutWindowSpeakTheUserLanguage_data();
    void linesWithoutWindowSpeakTheUserLanguage();
};

namespace {
// QT_QPA_PLATFORM goes as well, since it could name a platform that needs no display, and the
// program would then open its window after all.
QProcessEnvironment withoutDisplay(const ProgramCopy &run)
{
    QProcessEnvironment env = run.environment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    return env;
}
} // namespace

void tst_Program::withoutDisplaySaysSoAndFails()
{
    ProgramCopy run({});
    run.process.setProcessEnvironment(withoutDisplay(run));
    run.process.start();
    QVERIFY(run.process.waitForFinished(10000));
    // An exit code means something only after a normal exit. This also tells the program's own
    // ending from the abort with which Qt stops a program that finds no usable platform.
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), 1);
    const QString said = QString::fromUtf8(run.process.readAllStandardError());
    // One newline means one line: no further message, from Qt or the program, may come with it.
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.startsWith("noctavo2: no display"), qPrintable(said));
}

void tst_Program::autoStartCountsDownCallsSuspendOnceAndExits()
{
    ProgramCopy run(SUSPEND_ONLY_MODULE);
    run.writeAutoStart(3, settings::mode::Suspend, "0");
    QElapsedTimer clock;
    clock.start();
    run.process.start();
    QVERIFY(run.process.waitForFinished(10000));
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), 0);
    QCOMPARE(run.powerCalls(), QStringList{"Suspend"});
    // The clock starts before the process does, so start-up and exit are included. Of the 3 s
    // counted, the lower bound forgives 100 ms; the upper one leaves 3 s for a slow machine.
    QVERIFY2(elapsed >= 2900 && elapsed < 6000, qPrintable(QString::number(elapsed)));
}

void tst_Program::startsAndCountsWithoutModule()
{
    ProgramCopy run({});
    run.writeAutoStart(1, settings::mode::Shutdown, "1");
    run.process.start();
    QVERIFY(run.process.waitForStarted());
    QString said;
    // Waits for the tail of the message, so the part before it, checked next, has arrived by then.
    QTRY_VERIFY_WITH_TIMEOUT((said += QString::fromUtf8(run.process.readAllStandardError()))
                                 .contains("nothing was done"),
                             5000);
    QVERIFY2(said.contains("Shutdown.dll provides no Shutdown_Force"), qPrintable(said));
    // It stays open, so the user sees that nothing happened.
    QVERIFY(!run.process.waitForFinished(500));
    // waitForFinished also returns false for a process that has already ended, so the state is
    // checked on its own.
    QCOMPARE(run.process.state(), QProcess::Running);
    run.process.kill();
    run.process.waitForFinished();
}

void tst_Program::commandLineExitsNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Standard output need only begin with "out", and an empty "out" means it must stay silent;
    // "err" is compared whole.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: noctavo2 "
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "noctavo2 "
                             << "";
    // 3001 is the first count past the limit of 3000. With --go the program would begin counting
    // if it accepted it.
    QTest::newRow("count beyond the limit")
        << QStringList{"--go", "3001s"} << 2 << ""
        << "noctavo2: count '3001s' is beyond 3000; accepted: 0 to 3000\n";
}

void tst_Program::commandLineExitsNeedNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    ProgramCopy run({});
    run.process.setProcessEnvironment(withoutDisplay(run));
    run.process.setArguments(arguments);
    run.process.start();
    QVERIFY(run.process.waitForFinished(10000));
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), exitCode);
    const QString said = QString::fromUtf8(run.process.readAllStandardOutput());
    // Any text starts with an empty string, so a row that expects no output needs a check of its
    // own.
    QVERIFY2(out.isEmpty() ? said.isEmpty() : said.startsWith(out), qPrintable(said));
    QCOMPARE(QString::fromUtf8(run.process.readAllStandardError()), err);
}

void tst_Program::commandLineChoicesRunButAreNotSaved()
{
    ProgramCopy run(SUSPEND_ONLY_MODULE);
    // Each stored value goes against the command line: no automatic start against --go, 60 against
    // 1s, mode 3 against --suspend, forced against --no-force. A run that followed the file would
    // not end within 10 s with one Suspend.
    const QMap<QString, QString> stored{{"AutoStart", "0"},  {"TimeValue", "60"},
                                        {"TimeUnits", "2"},  {"ShutdownMode", "3"},
                                        {"ForceClose", "1"}, {"Beep", "0"}};
    run.settings().writeSettings(stored);
    run.process.setArguments({"--suspend", "--no-force", "1s", "--go"});
    run.process.start();
    QVERIFY(run.process.waitForFinished(10000));
    QCOMPARE(run.process.exitCode(), 0);
    QCOMPARE(run.powerCalls(), QStringList{"Suspend"});
    // Read after the exit, so that a save made while closing would show too.
    QFile file(run.settings().filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The newline closes the value: without it, "TimeValue=600" would pass for "TimeValue=60".
    for (auto it = stored.begin(); it != stored.end(); ++it)
        QVERIFY2(text.contains(it.key() + '=' + it.value() + '\n'), qPrintable(text));
}

// The bytes of an argument as they come, not as QProcess would encode them:
// an escape sequence, a bell, an 8-bit CSI and a byte that is no UTF-8.
void tst_Program::commandLineQuotesRawBytesSafely()
{
    ProgramCopy run({});
    run.process.setProcessEnvironment(withoutDisplay(run));
    run.process.setProgram("/bin/sh");
    // The shell's printf makes the bytes, and the raw literal keeps the backslashes for it: octal
    // 033, 007, 233 and 377 are 0x1b, 0x07, 0x9b and 0xff. The argument after the script becomes
    // $0, the program's path, and exec puts the program in the shell's place, so exit code and
    // output are its own.
    run.process.setArguments(
        {"-c", R"sh(exec "$0" "$(printf '\033]2;owned\007\233\377')")sh", run.program()});
    run.process.start();
    QVERIFY(run.process.waitForFinished(10000));
    QCOMPARE(run.process.exitCode(), 2);
    const QByteArray said = run.process.readAllStandardError();
    // The escape and the bell each come back as a space. The bytes 0x9b and 0xff are not valid
    // UTF-8 and each become U+FFFD, written here as ef bf bd.
    QVERIFY2(said.startsWith("noctavo2: count ' ]2;owned \xef\xbf\xbd\xef\xbf\xbd' not "
                             "understood; accepted: "),
             said.constData());
    QVERIFY2(said.endsWith('\n') && said.count('\n') == 1, said.constData());
}

void tst_Program::linesWithoutWindowSpeakTheUserLanguage_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>(
        "said"); // the start of what goes to standard output, or else standard error

    QTest::newRow("help, LANGUAGE") << "LANGUAGE"
                                    << "de" << QStringList{"--help"} << 0 << "Aufruf: noctavo2 ";
    // The catalogues travel inside the program file: this copy runs elsewhere.
    QTest::newRow("help, first language without a catalogue, a later one with")
        << "LANGUAGE"
        << "gd:de" << QStringList{"--help"} << 0 << "Aufruf: noctavo2 ";
    // There is no de_AT catalogue, so the plain German one has to serve.
    QTest::newRow("help, a region without its own catalogue")
        << "LANGUAGE"
        << "de_AT" << QStringList{"--help"} << 0 << "Aufruf: noctavo2 ";
    QTest::newRow("help, a catalogue for one region")
        << "LANGUAGE"
        << "pt_BR" << QStringList{"--help"} << 0 << "Uso: noctavo2 [OPÇÃO]";
    // With no catalogue to fall back on, the English text is shown.
    QTest::newRow("help, a language without a catalogue")
        << "LANGUAGE"
        << "fi" << QStringList{"--help"} << 0 << "Usage: noctavo2 ";
    QTest::newRow("bad count, LC_ALL") << "LC_ALL"
                                       << "fr_FR.UTF-8" << QStringList{"--go", "3001s"} << 2
                                       << "noctavo2: le compte «\u00a03001s\u00a0» dépasse 3000";
    // Without arguments the program goes on to open its window, and so ends with code 1 and not
    // with a usage answer.
    QTest::newRow("no display, LANGUAGE")
        << "LANGUAGE"
        << "es" << QStringList{} << 1 << "noctavo2: no hay pantalla donde abrir la ventana";
}

void tst_Program::linesWithoutWindowSpeakTheUserLanguage()
{
    QFETCH(QString, variable);
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    ProgramCopy run({});
    // The last row depends on the missing display; the others must answer without one.
    QProcessEnvironment env = withoutDisplay(run);
    env.insert(variable, language);
    run.process.setProcessEnvironment(env);
    run.process.setArguments(arguments);
    run.process.start();
    QVERIFY(run.process.waitForFinished(10000));
    QCOMPARE(run.process.exitCode(), exitCode);
    QString out = QString::fromUtf8(run.process.readAllStandardOutput());
    // The refused count and the missing display are reported on standard error and leave standard
    // output empty; the help rows are checked on standard output.
    if (out.isEmpty())
        out = QString::fromUtf8(run.process.readAllStandardError());
    QVERIFY2(out.startsWith(said), qPrintable(out));
}

QTEST_GUILESS_MAIN(tst_Program)
#include "tst_program.moc"
