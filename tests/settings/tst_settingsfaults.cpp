#include "settings/Settings.h"
#include "settings/StoreFile.h"
#include "support/FileBytes.h"
#include "support/OrdinaryPermissions.h"
#include "support/ScratchSettings.h"
#include "support/StderrCapture.h"
#include "support/StoreInFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>

// The store when its folder or file is damaged, unusable or shared: it keeps
// working, falls back to the defaults, and loses nothing it could read.
class tst_SettingsFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unusableLocationUsesDefaultsAtOnce_data();
    void unusableLocationUsesDefaultsAtOnce();
    void damagedFileKeepsWhatCanBeRead_data();
    void damagedFileKeepsWhatCanBeRead();
    void writersAtOnceLoseNothing();
    void oddFileMakesTheStoreUnusable_data();
    void oddFileMakesTheStoreUnusable();
    void killedSaveLeavesOneWholeSet();
    void openedBeforeASaveTheOldTextStaysWhole();
    void savesAtOnceNeverMix();
    void lockHeldPastTheWaitRefusesTheSave_data();
    void lockHeldPastTheWaitRefusesTheSave();
    void lockChangingHandsIsWaitedFor();
};

enum class Location
{
    MissingFolders,
    ReadOnlyFolder,
    ReadOnlyFolderWithFile,
    ReadOnlyFolderWithLeftoverLock,
    ReadOnlyFile,
    UnreadableFile,
    PlainFileForFolder,
    PlainFileForConfigHome,
    FolderForFile,
};
Q_DECLARE_METATYPE(Location)

enum class Save
{
    AllDefaults,
    OneSetting,
    MissingDefault,
};
Q_DECLARE_METATYPE(Save)

enum class Odd
{
    FifoForFile,
    LinkToNothingForFile,
    FolderForLock,
    LinkToNothingForLock,
    FifoForLock,
};
Q_DECLARE_METATYPE(Odd)

using StoredLines = QMap<QString, QString>;

namespace {

const QByteArray StoredText = "[Settings]\nTimeValue=5\n";

// Everything under a folder, each file with its bytes, so a change shows.
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    QDir dir(folder);
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isDir()) {
            contents.insert(entry.fileName() + '/', {});
            const auto inner = contentsOf(entry.filePath());
            for (auto it = inner.begin(); it != inner.end(); ++it)
                contents.insert(entry.fileName() + '/' + it.key(), it.value());
        } else {
            contents.insert(entry.fileName(), readBytes(entry.filePath()));
        }
    }
    return contents;
}

constexpr QFile::Permissions ReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner | QFile::ExeUser;
constexpr QFile::Permissions ReadWrite = ReadOnly | QFile::WriteOwner | QFile::WriteUser;

QByteArray garbage(int size)
{
    QByteArray bytes(size, '\0');
    quint32 state = 12345;
    for (char &byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    return bytes;
}

// What stands in a folder, reading only regular files: opening a FIFO waits.
QMap<QString, QByteArray> snapshotOf(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (entry.isSymLink())
            contents.insert(entry.fileName(), "link to " + entry.symLinkTarget().toUtf8());
        else if (entry.isDir())
            contents.insert(entry.fileName() + '/', {});
        else if (entry.isFile())
            contents.insert(entry.fileName(), readBytes(entry.filePath()));
        else
            contents.insert(entry.fileName(), "special");
    }
    return contents;
}

const QStringList EightKeys{"AutoStart",    "Beep",      "ForceClose", "Minimize",
                            "ShutdownMode", "TimeUnits", "TimeValue",  "Transparency"};

// The set stored, when all eight keys hold one value; otherwise what they hold.
QString wholeSet(const QMap<QString, QString> &stored)
{
    QStringList values;
    for (const QString &key : EightKeys)
        values << stored.value(key);
    values.removeDuplicates();
    return values.size() == 1 ? values[0] : "mixed: " + values.join(',');
}

void startSaver(QProcess &saver, const QString &folder, int firstValue, int rounds)
{
    saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    saver.start(SETTINGS_SAVER, {folder, QString::number(firstValue), QString::number(rounds)});
    QVERIFY(saver.waitForStarted());
}

} // namespace

void tst_SettingsFaults::initTestCase()
{
    obeyFilePermissions();
}

void tst_SettingsFaults::unusableLocationUsesDefaultsAtOnce_data()
{
    QTest::addColumn<Location>("location");
    QTest::addColumn<int>("readFirst");
    QTest::addColumn<bool>("writable");

    QTest::newRow("config folders missing") << Location::MissingFolders << 60 << true;
    QTest::newRow("read-only folder, no file") << Location::ReadOnlyFolder << 60 << false;
    QTest::newRow("read-only folder") << Location::ReadOnlyFolderWithFile << 5 << false;
    QTest::newRow("read-only folder with a lock file left behind")
        << Location::ReadOnlyFolderWithLeftoverLock << 5 << false;
    QTest::newRow("read-only file") << Location::ReadOnlyFile << 5 << false;
    QTest::newRow("unreadable file") << Location::UnreadableFile << 60 << false;
    QTest::newRow("plain file where the folder should be")
        << Location::PlainFileForFolder << 60 << false;
    QTest::newRow("plain file where the config home should be")
        << Location::PlainFileForConfigHome << 60 << false;
    QTest::newRow("folder where the file should be") << Location::FolderForFile << 60 << false;
}

// Reads, a write, and a read again: the stored value (or the default where
// nothing can be read), the write taking effect only where it can be saved,
// nothing else touched, and no wait.
void tst_SettingsFaults::unusableLocationUsesDefaultsAtOnce()
{
    QFETCH(Location, location);
    QFETCH(int, readFirst);
    QFETCH(bool, writable);

    ScratchSettings scratch;
    QString home = scratch.folder();
    const QString folder = scratch.storeFolder();
    const QString file = scratch.filePath();
    QString restore; // made writable again before clean-up
    switch (location) {
    case Location::MissingFolders:
        home = scratch.folder() + "/missing/config";
        useStoreIn(home);
        break;
    case Location::ReadOnlyFolder:
        QDir().mkpath(folder);
        restore = folder;
        break;
    case Location::ReadOnlyFolderWithFile:
    case Location::ReadOnlyFolderWithLeftoverLock:
        scratch.writeFile(StoredText);
        if (location == Location::ReadOnlyFolderWithLeftoverLock)
            writeBytes(file + ".lock", "4242\nnoctavo2\nsomehost\n");
        restore = folder;
        break;
    case Location::ReadOnlyFile:
    case Location::UnreadableFile:
        scratch.writeFile(StoredText);
        restore = file;
        break;
    case Location::PlainFileForFolder:
        writeBytes(folder, "not a folder\n");
        break;
    case Location::PlainFileForConfigHome:
        home = scratch.folder() + "/config";
        writeBytes(home, "not a folder\n");
        useStoreIn(home);
        break;
    case Location::FolderForFile:
        QDir().mkpath(file);
        break;
    }
    const auto before = contentsOf(scratch.folder());
    if (!restore.isEmpty())
        QFile::setPermissions(restore, location == Location::UnreadableFile ? QFile::Permissions()
                                                                            : ReadOnly);

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(ReadSetting("Settings", "TimeValue", "60"), readFirst);
    WriteSetting("Settings", "TimeValue", "7");
    QCOMPARE(ReadSetting("Settings", "TimeValue", "60"), writable ? 7 : readFirst);
    QCOMPARE(ReadSetting("Settings", "Beep", "1"), 1);
    // A store that waits for a lock takes half a minute or forever.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));

    if (!restore.isEmpty())
        QFile::setPermissions(restore, ReadWrite);
    // Keys in the order they were first stored.
    if (writable)
        QCOMPARE(readBytes(storeFileIn(home)), "[Settings]\nTimeValue=7\nBeep=1\n");
    else
        QCOMPARE(contentsOf(scratch.folder()), before);
}

void tst_SettingsFaults::damagedFileKeepsWhatCanBeRead_data()
{
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<int>("timeValue");
    QTest::addColumn<int>("beep");
    // [Settings] lines the file still holds after the reads, as they stand.
    QTest::addColumn<StoredLines>("kept");
    // Another line that must still stand in the file.
    QTest::addColumn<QString>("keptElsewhere");

    const QByteArray megabytes(4 << 20, 'x');
    QTest::newRow("empty file") << QByteArray() << 60 << 1
                                << StoredLines{{"TimeValue", "60"}, {"Beep", "1"}} << QString();
    QTest::newRow("binary garbage")
        << garbage(4096) << 60 << 1 << StoredLines{{"TimeValue", "60"}, {"Beep", "1"}} << QString();
    QTest::newRow("garbage between settings")
        << "[Settings]\nTimeValue=5\n\x01\x02\xff\xfe junk\0\0 more\nBeep=0\n"_qba << 5 << 0
        << StoredLines{{"TimeValue", "5"}, {"Beep", "0"}} << QString();
    QTest::newRow("garbage line before the section")
        << "\x7f\x00\x00\x01\n[Settings]\nTimeValue=5\n"_qba << 5 << 1
        << StoredLines{{"TimeValue", "5"}, {"Beep", "1"}} << QString();
    QTest::newRow("line of several megabytes")
        << "[Settings]\nTimeValue=5\nNote=" + megabytes + "\nBeep=0\n"
        << 5 << 0 << StoredLines{{"TimeValue", "5"}, {"Note", megabytes}, {"Beep", "0"}}
        << QString();
    QTest::newRow("read value of several megabytes")
        << "[Settings]\nTimeValue=12" + megabytes + "\n"
        << 12 << 1 << StoredLines{{"TimeValue", "12" + megabytes}} << QString();
    QTest::newRow("invalid UTF-8 in a value") << "[Settings]\nTimeValue=5\xff\xfe\nBeep=0\n"_qba
                                              << 5 << 0 << StoredLines{{"Beep", "0"}} << QString();
    QTest::newRow("invalid UTF-8 in a key")
        << "[Settings]\n\xff\xfeKey=1\nTimeValue=5\nBeep=0\n"_qba << 5 << 0
        << StoredLines{{"TimeValue", "5"}, {"Beep", "0"}} << QString();
    QTest::newRow("line ends of another system")
        << "[Settings]\r\nTimeValue=5\r\nBeep=0\r\n"_qba << 5 << 0
        << StoredLines{{"TimeValue", "5"}, {"Beep", "0"}} << QString();
    QTest::newRow("byte-order mark") << "\xef\xbb\xbf[Settings]\nTimeValue=5\n"_qba << 5 << 1
                                     << StoredLines{{"TimeValue", "5"}} << QString();
    QTest::newRow("section name without its bracket")
        << "[Settings\nTimeValue=5\nBeep=0\n"_qba << 5 << 0 << StoredLines{} << "TimeValue=5";
    QTest::newRow("section twice, another between")
        << "[Settings]\nTimeValue=5\n[Other]\nName=kept\n[Settings]\nBeep=0\n"_qba << 5 << 0
        << StoredLines{{"TimeValue", "5"}, {"Beep", "0"}} << "Name=kept";
    QTest::newRow("line without an equals sign")
        << "[Settings]\nTimeValue=5\njust words\nBeep=0\n"_qba << 5 << 0
        << StoredLines{{"TimeValue", "5"}, {"Beep", "0"}} << QString();
}

// Reads twice, as the program does (a missing key's default is written): what
// could be read is read alike both times and still stands in the file.
void tst_SettingsFaults::damagedFileKeepsWhatCanBeRead()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(int, timeValue);
    QFETCH(int, beep);
    QFETCH(StoredLines, kept);
    QFETCH(QString, keptElsewhere);

    ScratchSettings scratch;
    QDir().mkpath(scratch.storeFolder());
    writeBytes(scratch.filePath(), fileBytes);

    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(settings::read(settings::TimeValue), timeValue);
        QCOMPARE(settings::read(settings::Beep), beep);
    }
    const QMap<QString, QString> stored = scratch.storedLines();
    for (auto it = kept.begin(); it != kept.end(); ++it)
        QVERIFY2(stored.value(it.key()) == it.value(), qPrintable(it.key()));
    if (!keptElsewhere.isEmpty())
        QVERIFY(scratch.fileText().split('\n').contains(keptElsewhere));
}

// Writers in separate processes hammer the one file: each sees its own
// writes, the shared key always holds one writer's value whole, and the
// file ends whole with the last value of each writer's own key. (The writers
// interleave, so the shared key may end on any writer's value.)
void tst_SettingsFaults::writersAtOnceLoseNothing()
{
    constexpr int Writers = 3;
    constexpr int Rounds = 150;
    ScratchSettings scratch;
    scratch.writeSettings({{"Beep", "0"}, {"Note", QString(2000, 'n')}});

    std::vector<std::unique_ptr<QProcess>> writers;
    for (int id = 0; id < Writers; ++id) {
        auto &writer = writers.emplace_back(std::make_unique<QProcess>());
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start(SETTINGS_WRITER,
                      {scratch.folder(), QString::number(id), QString::number(Rounds)});
    }
    for (auto &writer : writers) {
        QVERIFY(writer->waitForFinished(120000));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 0);
    }

    const QMap<QString, QString> stored = scratch.storedLines();
    for (int id = 0; id < Writers; ++id)
        QCOMPARE(stored.value(QString("Writer%1").arg(id)), QString::number(Rounds - 1));
    QCOMPARE(stored.value("Beep"), "0");
    QCOMPARE(stored.value("Note"), QString(2000, 'n'));
    const int shared = stored.value("TimeValue").toInt();
    QVERIFY2(shared >= 0 && shared % 1000000 < Rounds && shared / 1000000 < Writers,
             qPrintable(stored.value("TimeValue")));
    QCOMPARE(QDir(scratch.storeFolder()).entryList(QDir::Files | QDir::Hidden), {storeFileName()});
}

void tst_SettingsFaults::oddFileMakesTheStoreUnusable_data()
{
    QTest::addColumn<Odd>("odd");
    QTest::newRow("FIFO for the file") << Odd::FifoForFile;
    QTest::newRow("link to nothing for the file") << Odd::LinkToNothingForFile;
    QTest::newRow("folder for the lock") << Odd::FolderForLock;
    QTest::newRow("link to nothing for the lock") << Odd::LinkToNothingForLock;
    QTest::newRow("FIFO for the lock") << Odd::FifoForLock;
}

// Opening a FIFO waits for a writer, and a lock that cannot be made is
// waited on for ever: neither is tried. Defaults are used (even where the
// file could be read), nothing is written, and standard error hears once.
void tst_SettingsFaults::oddFileMakesTheStoreUnusable()
{
    QFETCH(Odd, odd);
    ScratchSettings scratch;
    const QString file = scratch.filePath();
    const QString lock = file + ".lock";
    const QString odds = odd == Odd::FifoForFile || odd == Odd::LinkToNothingForFile ? file : lock;
    QDir().mkpath(scratch.storeFolder());
    if (odds == lock)
        scratch.writeFile(StoredText);
    switch (odd) {
    case Odd::FifoForFile:
    case Odd::FifoForLock:
        QCOMPARE(mkfifo(QFile::encodeName(odds).constData(), 0600), 0);
        break;
    case Odd::LinkToNothingForFile:
    case Odd::LinkToNothingForLock:
        QVERIFY(QFile::link(scratch.folder() + "/nowhere", odds));
        break;
    case Odd::FolderForLock:
        QVERIFY(QDir().mkpath(odds));
        break;
    }
    const auto before = snapshotOf(scratch.storeFolder());

    QElapsedTimer clock;
    clock.start();
    StderrCapture said;
    QCOMPARE(ReadSetting("Settings", "TimeValue", "60"), 60);
    WriteSetting("Settings", "TimeValue", "7");
    settings::writeAll({{settings::Beep, 0}, {settings::TimeValue, 8}});
    QCOMPARE(settings::read(settings::TimeValue), 60);
    QCOMPARE(settings::read(settings::Beep), 1);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));

    QCOMPARE(snapshotOf(scratch.storeFolder()), before);
    const QStringList lines = said.text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(odds + " is not a regular file"), qPrintable(lines[0]));
}

// A saver killed at any moment of a save: the file holds one whole set,
// the old or the new, and the rest of the file as it was. The large entry
// makes each save long enough to be cut in the middle.
void tst_SettingsFaults::killedSaveLeavesOneWholeSet()
{
    ScratchSettings scratch;
    const QString note(200000, 'n');
    QMap<QString, QString> stored{{"Note", note}};
    for (const QString &key : EightKeys)
        stored.insert(key, "1");
    scratch.writeSettings(stored);

    for (int round = 0; round < 40; ++round) {
        QProcess saver;
        startSaver(saver, scratch.folder(), (round + 1) * 1000, 1000000);
        // Started is not saving yet: on a loaded machine a kill a few
        // milliseconds after the start may come before the first save.
        QVERIFY(saver.waitForReadyRead(30000));
        QCOMPARE(saver.readLine(), "saving\n");
        QThread::msleep(1 + 3 * (round % 10));
        saver.kill();
        QVERIFY(saver.waitForFinished());
        const auto now = scratch.storedLines();
        QVERIFY2(!wholeSet(now).startsWith("mixed"),
                 qPrintable(QString("round %1: %2").arg(round).arg(wholeSet(now))));
        QVERIFY(now.value("Note") == note);
    }
    // What a killed save left beside the file goes with the next save.
    QProcess saver;
    startSaver(saver, scratch.folder(), 1, 1);
    QVERIFY(saver.waitForFinished());
    QCOMPARE(wholeSet(scratch.storedLines()), "1");
    QCOMPARE(QDir(scratch.storeFolder()).entryList(QDir::Files | QDir::Hidden), {storeFileName()});
}

// A program that opened the file before a save (a reader, an editor) still
// reads the old text whole: the new one is put in its place, never written
// into it.
void tst_SettingsFaults::openedBeforeASaveTheOldTextStaysWhole()
{
    ScratchSettings scratch;
    scratch.writeSettings({{"TimeValue", "5"}, {"Note", QString(100000, 'n')}});
    const QByteArray old = readBytes(scratch.filePath());
    QFile opened(scratch.filePath());
    QVERIFY(opened.open(QIODevice::ReadOnly));
    QVERIFY(settings::writeAll({{settings::TimeValue, 9}, {settings::Beep, 0}}));
    QCOMPARE(opened.readAll(), old);
    QCOMPARE(scratch.storedLines().value("TimeValue"), "9");
}

// Two savers at once, the file read all the while: every read finds one
// whole set, and the file ends on the last set of one of them.
void tst_SettingsFaults::savesAtOnceNeverMix()
{
    constexpr int Rounds = 60;
    ScratchSettings scratch;
    scratch.writeSettings({{"Note", QString(50000, 'n')}});
    QProcess first, second;
    startSaver(first, scratch.folder(), 1000, Rounds);
    startSaver(second, scratch.folder(), 2000, Rounds);
    QStringList seen;
    while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
        if (const auto now = scratch.storedLines(); now.contains("TimeValue"))
            seen << wholeSet(now);
        first.waitForFinished(1);
        second.waitForFinished(1);
    }
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!seen.isEmpty());
    for (const QString &set : seen)
        QVERIFY2(!set.startsWith("mixed"), qPrintable(set));
    const QString last = wholeSet(scratch.storedLines());
    QVERIFY2(last == QString::number(1000 + Rounds - 1) ||
                 last == QString::number(2000 + Rounds - 1),
             qPrintable(last));
}

void tst_SettingsFaults::lockHeldPastTheWaitRefusesTheSave_data()
{
    QTest::addColumn<Save>("save");

    QTest::newRow("all the defaults") << Save::AllDefaults;
    QTest::newRow("one setting") << Save::OneSetting;
    QTest::newRow("a default the file lacks") << Save::MissingDefault;
}

// Another copy saving, or one stopped mid-save, holds the lock for longer
// than a save waits: the save is refused, the other's file is left as it
// is, and the next save once the lock is free goes ahead.
void tst_SettingsFaults::lockHeldPastTheWaitRefusesTheSave()
{
    QFETCH(Save, save);

    ScratchSettings scratch;
    scratch.writeFile(StoredText);
    auto holder = std::make_unique<storefile::Lock>(scratch.filePath() + ".lock", 0);
    QVERIFY(holder->held());
    const auto before = snapshotOf(scratch.storeFolder());

    StderrCapture said;
    QElapsedTimer clock;
    clock.start();
    switch (save) {
    case Save::AllDefaults:
        QVERIFY(!settings::writeAll({{settings::TimeValue, 7}, {settings::Beep, 0}}));
        break;
    case Save::OneSetting:
        WriteSetting("Settings", "TimeValue", "7");
        break;
    case Save::MissingDefault:
        QCOMPARE(ReadSetting("Settings", "Beep", "1"), 1);
        break;
    }
    const qint64 waitedMs = clock.elapsed();

    QCOMPARE(snapshotOf(scratch.storeFolder()), before);
    QVERIFY2(waitedMs >= 1900, qPrintable(QString::number(waitedMs)));
    const QStringList lines = said.text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains("held by another program") &&
                 lines[0].endsWith("the file is left as it was"),
             qPrintable(lines[0]));

    holder.reset();
    QVERIFY(settings::writeAll({{settings::TimeValue, 8}}));
    QCOMPARE(scratch.storedLines().value("TimeValue"), "8");
}

// Others saving one after another hold the lock for longer than a save
// waits, each of them briefly: the save waits for its turn and goes ahead.
void tst_SettingsFaults::lockChangingHandsIsWaitedFor()
{
    ScratchSettings scratch;
    scratch.writeFile(StoredText);
    const QString lockPath = scratch.filePath() + ".lock";
    std::promise<void> firstHeld;
    std::thread others([&] {
        QElapsedTimer clock;
        clock.start();
        for (int turn = 0; clock.elapsed() < 3000; ++turn) {
            const storefile::Lock lock(lockPath, 1000);
            if (turn == 0)
                firstHeld.set_value();
            QThread::msleep(lock.held() ? 250 : 1);
        }
    });
    firstHeld.get_future().wait();

    QElapsedTimer clock;
    clock.start();
    const bool saved = settings::writeAll({{settings::TimeValue, 7}});
    const qint64 waitedMs = clock.elapsed();
    others.join();

    QVERIFY2(saved, qPrintable(QString("refused after %1 ms").arg(waitedMs)));
    QCOMPARE(scratch.storedLines().value("TimeValue"), "7");
}

QTEST_GUILESS_MAIN(tst_SettingsFaults)
#include "tst_settingsfaults.moc"
