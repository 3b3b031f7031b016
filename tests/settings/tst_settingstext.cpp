/*
 * Checks byte for byte how settings::read, settings::writeAll and WriteSetting edit an existing
 * file. The tests put raw text into a ScratchSettings file, save through those functions and read
 * the bytes back. Reads count as saves here, since reading a missing or empty key stores its
 * default. The first two tests are table-driven and cover saves that succeed; the last two start
 * from an unclosed quote, where the store is refused, and the very last also counts the files made
 * in the folder.
 */
#include "settings/Settings.h"
#include "support/FileBytes.h"
#include "support/ScratchSettings.h"
#include "support/StderrCapture.h"

#include <QFile>
#include <QSettings>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

// A settings file written by hand: a save changes the lines of the keys it
// writes and adds the missing ones, and every other byte stays as written.
class tst_SettingsText : public QObject
{
    Q_OBJECT

private slots:
    void saveChangesOnlyItsOwnLines_data();
    void saveChangesOnlyItsOwnLines();
    void handTypedFormsReadTheSameAfterASave_data();
    void handTypedFormsReadTheSameAfterASave();
    void fileThatWouldChangeIsLeftAsItIs();
    void refusedDefaultIsTriedAgainOnlyOnceTheFileChanges();
};

// A table row cannot hold a call, so it names one of these and save() carries it out.
enum class Save
{
    TimeValueWritten, // 9
    TextWritten,      // "1, 2" into TimeValue
    TimeValueRead,    // its default, when missing
    ForceCloseRead,   // likewise
    AllEight,         // the Default Settings dialog's Save
};
Q_DECLARE_METATYPE(Save)

namespace {

// Holds three of the eight keys (TimeValue, Beep, Minimize) in different spacings, so AllEight
// changes three lines and adds five. [Window] follows, so added lines must go into the middle of
// the text.
const QByteArray HandWritten = "# noctavo2, by hand\n"
                               "; the count I use most is 45\n"
                               "\n"
                               "[Settings]\n"
                               "TimeValue = 45   ; minutes\n"
                               "Beep=0\n"
                               "  Minimize\t=\t1\n"
                               "Colour=blue\n"
                               "\n"
                               "[Window]\n"
                               "Left=10\n";

QByteArray replaced(QByteArray text, const QByteArray &before, const QByteArray &after)
{
    // Without this stop, a pattern that no longer matches would leave the expected text equal to
    // the input, and a row could pass with nothing saved.
    if (!text.contains(before))
        qFatal("fixture lacks %s", before.constData());
    // Replaces every match, so patterns need context: "45" alone would also hit the comment on the
    // fixture's second line.
    return text.replace(before, after);
}

// The reading kinds compare with the key's default, so they succeed when the file lacks the key or
// already holds that value. TextWritten has no result to give, and leaves the verdict to the
// caller's byte comparison.
bool save(Save kind)
{
    switch (kind) {
    case Save::TimeValueWritten:
        return settings::writeAll({{settings::TimeValue, 9}});
    case Save::TextWritten:
        WriteSetting("Settings", "TimeValue", "1, 2");
        return true;
    case Save::TimeValueRead:
        return settings::read(settings::TimeValue) == 60;
    case Save::ForceCloseRead:
        return settings::read(settings::ForceClose) == 1;
    case Save::AllEight:
        return settings::writeAll({{settings::AutoStart, 1},
                                   {settings::Beep, 1},
                                   {settings::ForceClose, 0},
                                   {settings::Minimize, 0},
                                   {settings::ShutdownMode, 5},
                                   {settings::TimeUnits, 1},
                                   {settings::TimeValue, 30},
                                   {settings::Transparency, 200}});
    }
    return false;
}

// Every key as QSettings reads the file, without the ones named.
QMap<QString, QVariant> readAs(const QString &path, const QStringList &without)
{
    // allKeys() gives names with their section, such as "Settings/Minimize", so without must use
    // that form too.
    QSettings stored(path, QSettings::IniFormat);
    QMap<QString, QVariant> values;
    for (const QString &key : stored.allKeys())
        if (!without.contains(key))
            values.insert(key, stored.value(key));
    return values;
}

} // namespace

void tst_SettingsText::saveChangesOnlyItsOwnLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Save>("kind");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("one key, in place")
        << HandWritten << Save::TimeValueWritten
        << replaced(HandWritten, "TimeValue = 45   ;", "TimeValue = 9   ;");
    QTest::newRow("a missing key after the section's last entry")
        << HandWritten << Save::ForceCloseRead
        << replaced(HandWritten, "Colour=blue\n", "Colour=blue\nForceClose=1\n");
    QTest::newRow("all eight: present in place, missing added")
        << HandWritten << Save::AllEight
        << replaced(replaced(replaced(HandWritten, "TimeValue = 45   ;", "TimeValue = 30   ;"),
                             "Beep=0\n  Minimize\t=\t1\n", "Beep=1\n  Minimize\t=\t0\n"),
                    "Colour=blue\n",
                    "Colour=blue\nAutoStart=1\nForceClose=0\nShutdownMode=5\nTimeUnits=1\n"
                    "Transparency=200\n");
    const QByteArray withForceClose =
        replaced(HandWritten, "Beep=0\n", "Beep=0\nForceClose = 1 ; yes\n");
    QTest::newRow("present key read: nothing changes")
        << withForceClose << Save::ForceCloseRead << withForceClose;
    QTest::newRow("a value that needs quotes, as QSettings writes it")
        << HandWritten << Save::TextWritten
        << replaced(HandWritten, "TimeValue = 45   ;", "TimeValue = \"1, 2\"   ;");
    // Left=10 has no line end, so one must be added first, or the blank line and header would not
    // stand apart from it.
    QTest::newRow("section missing: added at the end")
        << "# only a comment\n[Window]\nLeft=10"_qba << Save::TimeValueRead
        << "# only a comment\n[Window]\nLeft=10\n\n[Settings]\nTimeValue=60\n"_qba;
    QTest::newRow("last line without its line end")
        << "[Settings]\nBeep=0"_qba << Save::TimeValueRead
        << "[Settings]\nBeep=0\nTimeValue=60\n"_qba;
    // TimeValue is filled in place, then needs a line end before the other seven keys, or
    // AutoStart would run on from the 30.
    QTest::newRow("empty last value without its line end, more added after it")
        << "[Settings]\nTimeValue="_qba << Save::AllEight
        << "[Settings]\nTimeValue=30\nAutoStart=1\nBeep=1\nForceClose=0\nMinimize=0\n"
           "ShutdownMode=5\nTimeUnits=1\nTransparency=200\n"_qba;
    QTest::newRow("line ends of another system")
        << "; mine\r\n[Settings]\r\nBeep=0\r\n\r\n[Window]\r\nLeft=1\r\n"_qba << Save::TimeValueRead
        << "; mine\r\n[Settings]\r\nBeep=0\r\nTimeValue=60\r\n\r\n[Window]\r\nLeft=1\r\n"_qba;
    QTest::newRow("section with no entries, a comment after its header")
        << "[Settings] ; mine\n\n[Window]\nLeft=1\n"_qba << Save::TimeValueRead
        << "[Settings] ; mine\nTimeValue=60\n\n[Window]\nLeft=1\n"_qba;
    // Both parts read as one section. The new key follows the last entry of the second part, ahead
    // of "# end", which has no equals sign and so is no entry.
    QTest::newRow("section written twice: added to the later")
        << "[Settings]\nTimeValue=5\n[Window]\nLeft=1\n[Settings]\nBeep=0\n# end\n"_qba
        << Save::ForceCloseRead
        << "[Settings]\nTimeValue=5\n[Window]\nLeft=1\n[Settings]\nBeep=0\nForceClose=1\n# end\n"_qba;
    // The later line wins on reading, so changing the first alone would leave 6 in effect.
    QTest::newRow("key written twice: both lines")
        << "[Settings]\nTimeValue=5\n# again\nTimeValue=6\n"_qba << Save::TimeValueWritten
        << "[Settings]\nTimeValue=9\n# again\nTimeValue=9\n"_qba;
    // %56 is the hex code of V, so this line is TimeValue; missing that would add a second line
    // for the same key.
    QTest::newRow("key spelt with an escape keeps its spelling")
        << "[Settings]\nTime%56alue=5\n"_qba << Save::TimeValueWritten
        << "[Settings]\nTime%56alue=9\n"_qba;
    QTest::newRow("quoted value, comment kept")
        << "[ Settings ]\nTimeValue=\"5\" ; c\n"_qba << Save::TimeValueWritten
        << "[ Settings ]\nTimeValue=9 ; c\n"_qba;
    QTest::newRow("empty value filled in place")
        << "[Settings]\nTimeValue=\nBeep=0\n"_qba << Save::TimeValueRead
        << "[Settings]\nTimeValue=60\nBeep=0\n"_qba;
    QTest::newRow("other case is another key")
        << "[Settings]\ntimevalue=5\n"_qba << Save::TimeValueRead
        << "[Settings]\ntimevalue=5\nTimeValue=60\n"_qba;
    // Decoding to text and encoding again would not keep the invalid UTF-8, so the save has to
    // work on bytes. The final line has no equals sign, and the new key goes before it.
    QTest::newRow("bytes that are not text elsewhere")
        << "\xef\xbb\xbf[Settings]\nNote=\xff\xfe\x01z\nBeep=0\n\x80\x81\n"_qba
        << Save::TimeValueRead
        << "\xef\xbb\xbf[Settings]\nNote=\xff\xfe\x01z\nBeep=0\nTimeValue=60\n\x80\x81\n"_qba;
}

void tst_SettingsText::saveChangesOnlyItsOwnLines()
{
    QFETCH(QByteArray, before);
    QFETCH(Save, kind);
    QFETCH(QByteArray, after);
    ScratchSettings scratch;
    // Makes the store folder, which writeBytes does not. The raw bytes then replace the empty
    // file, since passing them through QString could alter them.
    scratch.writeFile(QString());
    writeBytes(scratch.filePath(), before);

    QVERIFY(save(kind));
    QCOMPARE(readBytes(scratch.filePath()), after);
    // Saved once more, alike: nothing changes.
    QVERIFY(save(kind));
    QCOMPARE(readBytes(scratch.filePath()), after);
}

// A [Settings] section as typed, and the value "TimeValue" reads. A save of
// other keys, one written and one filled in by a read, leaves the file's
// lines as they were and every other key reading as before.
void tst_SettingsText::handTypedFormsReadTheSameAfterASave_data()
{
    // Rows leave out the final line end, which the test adds. Where the value is 60, TimeValue is
    // missing or empty and its default is what reads.
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("value");

    QTest::newRow("blanks around the equals sign") << "[Settings]\nTimeValue = 5"_qba << 5;
    QTest::newRow("tabs and leading blanks") << "[Settings]\n \tTimeValue\t=\t5"_qba << 5;
    QTest::newRow("blanks in the header") << "[ Settings ]\nTimeValue=5"_qba << 5;
    QTest::newRow("quoted") << "[Settings]\nTimeValue=\" 5\""_qba << 5;
    QTest::newRow("comment after the value") << "[Settings]\nTimeValue=5 ;note"_qba << 5;
    QTest::newRow("comment after the header") << "[Settings] ; mine\nTimeValue=5"_qba << 5;
    // Inside quotes the semicolon starts no comment: the text is 5;6, and its leading number is
    // taken.
    QTest::newRow("quoted semicolon") << "[Settings]\nTimeValue=\"5;6\""_qba << 5;
    QTest::newRow("escape in the key") << "[Settings]\nTime%56alue=5"_qba << 5;
    QTest::newRow("wide escape in the key") << "[Settings]\nTime%U0056alue=5"_qba << 5;
    QTest::newRow("escape in the value") << "[Settings]\nTimeValue=\\x35"_qba << 5;
    QTest::newRow("line carried on by a backslash") << "[Settings]\nTimeValue=1\\\n2"_qba << 12;
    // The line b" still belongs to Note, so a scan that ignored quotes would misjudge where that
    // entry ends.
    QTest::newRow("quote carried over a line end")
        << "[Settings]\nNote=\"a\nb\"\nTimeValue=5"_qba << 5;
    QTest::newRow("list") << "[Settings]\nTimeValue=1, 2"_qba << 1;
    QTest::newRow("bytes form") << "[Settings]\nTimeValue=@ByteArray(12)"_qba << 12;
    QTest::newRow("hash line with an equals sign is a key")
        << "[Settings]\n# TimeValue=9\nTimeValue=5"_qba << 5;
    QTest::newRow("the later of two lines") << "[Settings]\nTimeValue=5\nTimeValue=6"_qba << 6;
    QTest::newRow("section twice")
        << "[Settings]\nTimeValue=5\n[More]\nX=1\n[Settings]\nBeep=0"_qba << 5;
    QTest::newRow("other case is another key") << "[Settings]\ntimevalue=5"_qba << 60;
    QTest::newRow("other case is another section") << "[settings]\nTimeValue=5"_qba << 60;
    QTest::newRow("empty quotes") << "[Settings]\nTimeValue=\"\""_qba << 60;
}

void tst_SettingsText::handTypedFormsReadTheSameAfterASave()
{
    QFETCH(QByteArray, section);
    QFETCH(int, value);
    ScratchSettings scratch;
    scratch.writeFile(QString());
    const QByteArray text = "; by hand\n[Other]\nKeep = \"kept\" ;c\n\n" + section + "\n";
    writeBytes(scratch.filePath(), text);

    // A missing or empty "TimeValue" gets its default here.
    QCOMPARE(settings::read(settings::TimeValue), value);
    // Taken after the first read, which may have added the default 60, so the comparisons below
    // see only what the next two saves do.
    const QByteArray typed = readBytes(scratch.filePath());
    const QMap<QString, QVariant> before = readAs(scratch.filePath(), {});
    // No row holds Minimize or ForceClose, so this write adds one line and the read of ForceClose
    // another; both are left out of the comparison with before.
    settings::write(settings::Minimize, 1);
    QCOMPARE(settings::read(settings::ForceClose), 1);
    QCOMPARE(settings::read(settings::TimeValue), value);
    QCOMPARE(readAs(scratch.filePath(), {"Settings/Minimize", "Settings/ForceClose"}), before);
    const QByteArray after = readBytes(scratch.filePath());
    // Looks for each line anywhere in the new text, because added lines shift those below them.
    for (const QByteArray &line : typed.split('\n'))
        QVERIFY2(after.split('\n').contains(line), line.constData());
}

// An open quote runs to the end of the file: whatever is added after it
// would be part of its value. Nothing is saved, and the person's text stays.
void tst_SettingsText::fileThatWouldChangeIsLeftAsItIs()
{
    ScratchSettings scratch;
    scratch.writeFile(QString());
    const QByteArray text = "[Settings]\nBeep=0\nNote=\"never closed\n";
    writeBytes(scratch.filePath(), text);

    StderrCapture said;
    QCOMPARE(settings::read(settings::TimeValue), 60);
    // Beep has a line that could change in place, but the batch stands or falls together:
    // TimeValue cannot be added, so Beep still reads 0 below.
    QVERIFY(!settings::writeAll({{settings::TimeValue, 9}, {settings::Beep, 1}}));
    QCOMPARE(readBytes(scratch.filePath()), text);
    QCOMPARE(settings::read(settings::Beep), 0);
    QVERIFY2(said.text().contains("cannot be added without changing lines written by hand"),
             qPrintable(said.text()));
}

namespace {

// What is made in a folder from now on, told by the kernel: each save makes
// its new text and scratch copies there.
class MadeIn
{
public:
    // IN_NONBLOCK makes read() fail on an empty queue, which ends the loop in count() instead of
    // waiting there.
    explicit MadeIn(const QString &folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // Rewriting an existing file in place raises neither event, so a test's own writeBytes on
        // the settings file is not counted.
        if (m_fd < 0 || inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                          IN_CREATE | IN_MOVED_TO) < 0)
            qFatal("cannot watch %s", qPrintable(folder));
    }
    ~MadeIn() { close(m_fd); }

    // How many entries were made since the last call.
    int count()
    {
        // Reading takes the events off the queue, so the next call starts from zero. A file made
        // and then renamed within the folder counts twice; the tests only tell zero from more.
        int made = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t length; (length = read(m_fd, events, sizeof events)) > 0;) {
            // Events vary in length: a fixed part, then len bytes of padded name. With 16 + 16
            // bytes apiece, a read of 64 counts two.
            for (ssize_t at = 0; at < length; ++made)
                at += ssize_t(sizeof(inotify_event) +
                              reinterpret_cast<const inotify_event *>(events + at)->len);
        }
        return made;
    }

private:
    int m_fd;
};

} // namespace

// A large file with an open quote, read on every tick for a key it lacks:
// the refused store of the default is not made again at each read, which
// would cost a save of the whole file each time, until the file changes.
void tst_SettingsText::refusedDefaultIsTriedAgainOnlyOnceTheFileChanges()
{
    ScratchSettings scratch;
    scratch.writeFile(QString());
    const QByteArray text =
        "[Settings]\nBeep=0\nNote=" + QByteArray(2'000'000, 'n') + "\nOpen=\"never closed\n";
    writeBytes(scratch.filePath(), text);
    // Watched only once the folder and file are in place, so the setup is not counted.
    MadeIn made(scratch.storeFolder());
    StderrCapture said;

    QCOMPARE(settings::read(settings::TimeValue), 60);
    // Also empties the queue, so the zero expected below covers just the twenty rounds.
    QVERIFY2(made.count() > 0, "the default was not even tried");
    for (int tick = 0; tick < 20; ++tick) {
        QCOMPARE(settings::read(settings::TimeValue), 60);
        QCOMPARE(settings::read(settings::Beep), 0);
    }
    QCOMPARE(made.count(), 0);
    QCOMPARE(readBytes(scratch.filePath()), text);

    // Changed, and still refused: tried once more.
    const QByteArray edited = text + "; edited\n";
    // The added line falls inside the open quote, so the store is still refused although the file
    // has changed.
    writeBytes(scratch.filePath(), edited);
    for (int tick = 0; tick < 5; ++tick)
        QCOMPARE(settings::read(settings::TimeValue), 60);
    QVERIFY(made.count() > 0);
    QCOMPARE(settings::read(settings::TimeValue), 60);
    QCOMPARE(made.count(), 0);

    // Mended: stored at the next read.
    writeBytes(scratch.filePath(), "[Settings]\nBeep=0\n");
    // With the quote gone, the earlier refusal must no longer hold back the store.
    QCOMPARE(settings::read(settings::TimeValue), 60);
    QCOMPARE(scratch.storedLines().value("TimeValue"), "60");
    QVERIFY2(said.text().contains("cannot be added without changing lines written by hand"),
             qPrintable(said.text()));
}

// Needs no GUI application. The moc output is included below because the Q_OBJECT class is defined
// in this source file.
QTEST_GUILESS_MAIN(tst_SettingsText)
#include "tst_settingstext.moc"
