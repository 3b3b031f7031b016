#include "OrdinaryPermissions.h"
#include "ScratchSettings.h"
#include "settings/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>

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

using StoredLines = QMap<QString, QString>;

namespace {

const QByteArray StoredText = "[Settings]\nTimeValue=5\n";

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    const QString folder = home + "/Quillfern";
    const QString file = scratch.filePath();
    QString restore; // made writable again before clean-up
    switch (location) {
    case Location::MissingFolders:
        home = scratch.folder() + "/missing/config";
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home);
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
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home);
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
    if (writable)
        QCOMPARE(readBytes(home + "/Quillfern/noctavo2.conf"), "[Settings]\nBeep=1\nTimeValue=7\n");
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
    QDir().mkpath(scratch.folder() + "/Quillfern");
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
// file ends whole with the last value of each writer's own key. (Each read
// writes back, so the shared key may end on any writer's value.)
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
    QCOMPARE(QDir(scratch.folder() + "/Quillfern").entryList(QDir::Files | QDir::Hidden),
             {"noctavo2.conf"});
}

QTEST_GUILESS_MAIN(tst_SettingsFaults)
#include "tst_settingsfaults.moc"
