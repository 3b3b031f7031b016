/*
 * Checks how stored settings are read, defaulted and written, by comparing both the value a call
 * returns and the text left in the file. In most tests a scratch store is filled with literal
 * text, then read or written through the settings functions, and the file is looked at afterwards.
 * Tests with many cases take them from a table built by the function of the same name ending in
 * _data. The file is compared as raw text, so a changed quote or a rewritten entry fails even
 * where the value is still right.
 */
#include "settings/Settings.h"
#include "support/ScratchSettings.h"
#include "support/StoreInFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

// Qt Test finds the private slots by name through the meta-object: it runs each slot once per row
// of its "_data" partner, or once if it has none. Renaming one of a pair without the other cuts
// the test off from its rows.
class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void readsHandTypedText_data();
    void readsHandTypedText();
    void missingOrEmptyTakesDefaultAndStoresIt_data();
    void missingOrEmptyTakesDefaultAndStoresIt();
    void textSettingKeepsAnEmptyEntry_data();
    void textSettingKeepsAnEmptyEntry();
    void writeReplacesAndIsSeenByNextRead();
    void writeCreatesTheLocation();
    void writeKeepsWhatTheFileIs();
    void systemWideFileIsNotTheUsersStore();
    void intToTextIsPlainDecimal_data();
    void intToTextIsPlainDecimal();
};

// The text after "TimeValue=" as typed, the value read, and the text in the
// file after the read: as typed, as a read writes nothing over a present entry.
void tst_Settings::readsHandTypedText_data()
{
    // Every row must give its values in this order and with these types, and QFETCH asks for them
    // by the same names.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("stored");

    QTest::newRow("plain") << "60" << 60 << "60";
    QTest::newRow("quoted leading blank") << "\" 7\"" << 7 << "\" 7\"";
    QTest::newRow("negative") << "-5" << -5 << "-5";
    QTest::newRow("plus sign") << "+12" << 12 << "+12";
    QTest::newRow("digits then letters") << "12abc" << 12 << "12abc";
    QTest::newRow("word") << "word" << 0 << "word";
    QTest::newRow("sign without digits") << "-x" << 0 << "-x";
    // Beyond 32 bits the value saturates by its sign: a wrap could land in range.
    const QString forty = "1234567890123456789012345678901234567890";
    QTest::newRow("forty digits saturate") << forty << INT_MAX << forty;
    QTest::newRow("forty digits below saturate") << "-" + forty << INT_MIN << "-" + forty;
    QTest::newRow("2^32 + 1 is not 1") << "4294967297" << INT_MAX << "4294967297";
    QTest::newRow("one past the largest") << "2147483648" << INT_MAX << "2147483648";
    QTest::newRow("the smallest itself") << "-2147483648" << INT_MIN << "-2147483648";
    QTest::newRow("one below the smallest") << "-2147483649" << INT_MIN << "-2147483649";
    // Overflow has to be judged by the value, not by the number of digits: this text is longer
    // than any int, yet means 42.
    QTest::newRow("leading zeros do not overflow")
        << "000000000000000000042" << 42 << "000000000000000000042";
    // Unquoted, the comma makes QSettings return a list of strings instead of one string. The
    // number is still taken from the start, giving 1, and the entry must not be rewritten in
    // another form.
    QTest::newRow("list the file syntax makes of a comma") << "1, 2" << 1 << "1, 2";
    QTest::newRow("comment after the value") << "5 ;note" << 5 << "5 ;note";
    QTest::newRow("quoted semicolon") << "\"5;6\"" << 5 << "\"5;6\"";
    QTest::newRow("quotes inside") << "5\"x\"" << 5 << "5\"x\"";
    QTest::newRow("digits of another script") << "\u0663" << 0 << "\u0663";
    // "@" forms the file's syntax reads as values of other types: kept, and
    // read by their text, if they have one.
    QTest::newRow("bytes") << "@ByteArray(12)" << 12 << "@ByteArray(12)";
    // The one row whose stored text differs from the typed one: the outcome is that of an empty
    // entry, so the default 60 is returned and written over it. The doubled backslash puts the
    // escape itself into the file, to be decoded by the settings syntax.
    QTest::newRow("bytes after a zero byte") << "@ByteArray(\\0 9)" << 60 << "60";
    QTest::newRow("rectangle") << "@Rect(1 2 3 4)" << 0 << "@Rect(1 2 3 4)";
    QTest::newRow("invalid") << "@Invalid()" << 0 << "@Invalid()";
    QTest::newRow("serialised int")
        << "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)" << 5 << "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)";
    QTest::newRow("serialised garbage") << "@Variant(garbage)" << 0 << "@Variant(garbage)";
}

void tst_Settings::readsHandTypedText()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, stored);
    ScratchSettings scratch;
    scratch.writeSettings({{"TimeValue", typed}});

    QCOMPARE(ReadSetting("Settings", "TimeValue", "60"), value);
    QCOMPARE(scratch.storedLines().value("TimeValue"), stored);
    // A different default shows where the value comes from. In the "plain" row the first default
    // equals the entry, so only this read proves that 60 came from the file; after the zero byte
    // row it proves that the stored 60 now wins over 999.
    QCOMPARE(ReadSetting("Settings", "TimeValue", "999"), value);
    QCOMPARE(scratch.storedLines().value("TimeValue"), stored);
}

void tst_Settings::missingOrEmptyTakesDefaultAndStoresIt_data()
{
    QTest::addColumn<QString>("fileText");

    // A null string, unlike an empty one, tells the test to write no file at all.
    QTest::newRow("no file") << QString();
    // The 5 under another group must not be picked up: the expected result is still 60.
    QTest::newRow("no group") << "[Other]\nTimeValue=5\n";
    QTest::newRow("no key") << "[Settings]\nBeep=0\n";
    QTest::newRow("empty text") << "[Settings]\nTimeValue=\n";
    QTest::newRow("empty quoted text") << "[Settings]\nTimeValue=\"\"\n";
}

void tst_Settings::missingOrEmptyTakesDefaultAndStoresIt()
{
    QFETCH(QString, fileText);
    ScratchSettings scratch;
    if (!fileText.isNull())
        scratch.writeFile(fileText);

    QCOMPARE(ReadSetting("Settings", "TimeValue", "60"), 60);
    QCOMPARE(scratch.storedLines().value("TimeValue"), "60");
    // Applies to the "no key" row alone: storing the default for one key must leave its neighbour
    // in the group as it was. Rows without Beep pass by the first half.
    QVERIFY(!fileText.contains("Beep") || scratch.storedLines().value("Beep") == "0");
}

// A list of times: empty means none, so only a missing entry takes the
// default (and stores it); the text is read as typed, a list included.
void tst_Settings::textSettingKeepsAnEmptyEntry_data()
{
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("stored");

    // The call names only the key, so 1800,300 is the default that belongs to the setting itself.
    // It is stored in quotes because a bare comma would turn it into a list on the next read.
    QTest::newRow("no file") << QString() << "1800,300"
                             << "\"1800,300\"";
    QTest::newRow("no key") << "[Settings]\nBeep=0\n"
                            << "1800,300"
                            << "\"1800,300\"";
    QTest::newRow("empty") << "[Settings]\nRemindBefore=\n"
                           << ""
                           << "";
    QTest::newRow("empty quoted") << "[Settings]\nRemindBefore=\"\"\n"
                                  << ""
                                  << "\"\"";
    QTest::newRow("a list as typed") << "[Settings]\nRemindBefore=600, 60\n"
                                     << "600, 60"
                                     << "600, 60";
}

void tst_Settings::textSettingKeepsAnEmptyEntry()
{
    QFETCH(QString, fileText);
    QFETCH(QString, read);
    QFETCH(QString, stored);
    ScratchSettings scratch;
    if (!fileText.isNull())
        scratch.writeFile(fileText);

    QCOMPARE(settings::readText(settings::RemindBefore), read);
    QCOMPARE(scratch.storedLines().value("RemindBefore"), stored);
    QCOMPARE(settings::readText(settings::RemindBefore), read); // the stored default reads back
}

void tst_Settings::writeReplacesAndIsSeenByNextRead()
{
    ScratchSettings scratch;
    scratch.writeSettings({{"ShutdownMode", "3"}, {"Beep", "1"}});

    WriteSetting("Settings", "ShutdownMode", IntToText(5));
    // The default passed here is the old value 3, so neither a lost write nor a fallback to the
    // default could give 5.
    QCOMPARE(ReadSetting("Settings", "ShutdownMode", "3"), 5);
    settings::write(settings::Beep, 0);
    QCOMPARE(settings::read(settings::Beep), 0);
    // Comparing the whole map also catches a key that was added or dropped by the two writes.
    QCOMPARE(scratch.storedLines(), (QMap<QString, QString>{{"ShutdownMode", "5"}, {"Beep", "0"}}));
}

void tst_Settings::writeCreatesTheLocation()
{
    ScratchSettings scratch;
    // Makes sure the write starts from nothing, otherwise the test would not show that it creates
    // the file.
    QVERIFY(!QFile::exists(scratch.filePath()));
    WriteSetting("Settings", "Transparency", "170");
    QCOMPARE(scratch.fileText(), "[Settings]\nTransparency=170\n");
}

// A save puts a new file in the old one's place: a link to a file kept
// elsewhere (a person's collected dotfiles) stays a link, and the file
// keeps its permissions.
void tst_Settings::writeKeepsWhatTheFileIs()
{
    ScratchSettings scratch;
    const QString kept = scratch.folder() + "/dotfiles/" + storeFileName();
    // Both folders must exist first: neither opening a file nor making a link creates its parent
    // folder.
    QDir().mkpath(scratch.folder() + "/dotfiles");
    QDir().mkpath(scratch.storeFolder());
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nTimeValue=5\n");
    file.close();
    QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
    // Read back instead of reusing the flags set above, as Qt may also report the current user's
    // own rights, which were not in that set.
    const QFile::Permissions permissions = QFile::permissions(kept);
    QVERIFY(QFile::link(kept, scratch.filePath()));

    settings::write(settings::TimeValue, 9);

    // Had the save replaced the link with a plain file, the target would be empty here.
    QCOMPARE(QFileInfo(scratch.filePath()).symLinkTarget(), kept);
    QCOMPARE(scratch.fileText(), "[Settings]\nTimeValue=9\n");
    QCOMPARE(QFile::permissions(kept), permissions);
}

void tst_Settings::systemWideFileIsNotTheUsersStore()
{
    ScratchSettings scratch;
    QTemporaryDir system;
    // The path holds for the whole process and affects only QSettings objects made later, so it is
    // set before the read.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system.path());
    QDir().mkpath(storeFolderIn(system.path()));
    QFile file(storeFileIn(system.path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nTimeValue=5\n");
    file.close();

    // QSettings by default falls back to the system-wide file for a missing key, which would give
    // 5. The user's default must be taken instead, and stored in the user's own file.
    QCOMPARE(ReadSetting("Settings", "TimeValue", "60"), 60);
    QCOMPARE(scratch.storedLines().value("TimeValue"), "60");
}

void tst_Settings::intToTextIsPlainDecimal_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("positive") << 3000 << "3000";
    QTest::newRow("negative") << -42 << "-42";
    // The lowest int has no positive counterpart, so a conversion that negates first and then
    // writes digits would overflow on it.
    QTest::newRow("lowest") << INT_MIN << "-2147483648";
}

void tst_Settings::intToTextIsPlainDecimal()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(IntToText(value), text);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file included after it
// is required because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
