/*
 * Drives the Default Settings dialog through its real controls and checks both what it shows and
 * what it leaves in the settings store. A test writes starting values to a scratch store, opens
 * the dialog on it, clicks, types or moves the trackbar, then ends it and compares the whole store
 * with the expected map. The fixture owns store, message recorder and dialog together, so tests
 * share nothing. Expected maps are built as small changes to a base map, which makes an unwanted
 * write to another key fail as well. The last tests look at the running countdown, the trackbar's
 * tooltip and the Tab order.
 */
#include "platform/ui/AccessKey.h"
#include "settings/StoreFile.h"
#include "support/MessageRecorder.h"
#include "support/ScratchSettings.h"
#include "support/ToneRecorder.h"
#include "support/ValidationTexts.h"
#include "ui/DefaultsDlg.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QToolTip>

#include <memory>

using platform::IDCANCEL;
using platform::IDOK;

namespace {

using Stored = QMap<QString, QString>;

// What the store holds once the dialog has opened on an empty store.
const Stored ReadDefaults{{"AutoStart", "0"},  {"Beep", "1"},          {"ForceClose", "1"},
                          {"Minimize", "0"},   {"ShutdownMode", "3"},  {"TimeUnits", "2"},
                          {"TimeValue", "60"}, {"Transparency", "170"}};
// What Save writes for them: the trackbar's scale loses a little.
Stored savedDefaults()
{
    // Stored 170 is shown as 170 * 100 / 256 = 66, and 66 * 256 / 100 = 168 is written back, both
    // cut to whole numbers. The other seven values come back unchanged.
    Stored saved = ReadDefaults;
    saved["Transparency"] = "168";
    return saved;
}

// Lays the changes over a copy of the base: a key already there is overwritten, a new one is
// added, and the rest stay. The caller's map is untouched because the base is taken by value.
Stored with(Stored base, const Stored &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        base[it.key()] = it.value();
    return base;
}

// The Default Settings dialog, opened on a scratch store.
class DefaultsFixture
{
public:
    // The store has to be filled before the dialog is created, since the dialog reads it while
    // opening. An empty map writes nothing, so that case starts from a store without any keys.
    explicit DefaultsFixture(const Stored &stored = {}, QWidget *parent = nullptr)
    {
        if (!stored.isEmpty())
            settings.writeSettings(stored);
        m_dialog = std::make_unique<CDefaultsDlg>(parent);
        m_dialog->create();
        m_dialog->show();
    }

    CDefaultsDlg &dialog() { return *m_dialog; }
    QAbstractButton *button(int id) { return dialog().item<QAbstractButton>(id); }
    QLineEdit *valueEdit() { return dialog().item<QLineEdit>(IDC_DEF_VALUE); }
    QSlider *slider() { return dialog().item<QSlider>(IDC_DEF_TRANSPARENCY); }
    void click(int id) { QTest::mouseClick(button(id), Qt::LeftButton); }
    void save() { click(IDOK); }

    // Gives the label of the checked radio button without its access key. An empty text means none
    // is checked, and two checked at once would give "Seconds,Hours", so a comparison with one
    // name also proves the group is exclusive.
    QString checkedUnit()
    {
        return checkedAmong({IDC_DEF_SECONDS, IDC_DEF_MINUTES, IDC_DEF_HOURS});
    }
    QString checkedMode()
    {
        return checkedAmong(
            {IDC_DEF_SUSPEND, IDC_DEF_HIBERNATE, IDC_DEF_SHUTDOWN, IDC_DEF_LOGOFF, IDC_DEF_REBOOT});
    }
    // Lists labels in the fixed order of the ids here, not in the order of clicking, so expected
    // lists have to name Force Close first and AutoStart last.
    QStringList checkedBoxes()
    {
        QStringList checked;
        for (int id : {IDC_DEF_FORCE, IDC_DEF_BEEP, IDC_DEF_MINIMIZE, IDC_DEF_AUTOSTART}) {
            if (button(id)->isChecked())
                checked << platform::withoutAccessKey(button(id)->text());
        }
        return checked;
    }
    // Both halves matter: a dialog may be hidden without having ended, or have ended with its
    // window still showing. A refused save must leave neither true.
    bool stillOpen() { return dialog().isVisible() && !dialog().hasEnded(); }

    // Declared ahead of the dialog, so the store and the recorder exist before it opens and
    // outlive it when the fixture is destroyed.
    ScratchSettings settings;
    MessageRecorder messages;

private:
    // Collects every checked button instead of stopping at the first, so that a group with two
    // checked buttons shows up in the result.
    QString checkedAmong(std::initializer_list<int> ids)
    {
        QStringList checked;
        for (int id : ids) {
            if (button(id)->isChecked())
                checked << platform::withoutAccessKey(button(id)->text());
        }
        return checked.join(',');
    }

    std::unique_ptr<CDefaultsDlg> m_dialog;
};

} // namespace

// Qt Test calls each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", so the two names of a pair have to change together.
class tst_DefaultsDlg : public QObject
{
    Q_OBJECT

private slots:
    void storedValuesShownAndSaved_data();
    void storedValuesShownAndSaved();
    void choicesMadeAreSaved();
    void saveThatCannotBeMadeSaysSo_data();
    void saveThatCannotBeMadeSaysSo();
    void trackbarPositionSaves_data();
    void trackbarPositionSaves();
    void nonIntegerValueSavesEarlierChoices();
    void outOfRangeValueSavesEverythingCurrent_data();
    void outOfRangeValueSavesEverythingCurrent();
    void cancelWritesNothingMore_data();
    void cancelWritesNothingMore();
    void beepSavedWhileCountingTakesEffectOnNextTick();
    void trackbarShowsPositionWhileMoved();
    void tabSkipsTheRadioButtons();
};

// Each row gives the store before opening, what the controls must then show, and the store after
// an untouched Save. Column names and types must match the QFETCH lines of the test, or the fetch
// fails at run time.
void tst_DefaultsDlg::storedValuesShownAndSaved_data()
{
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<Stored>("saved");

    const QStringList defaultBoxes{"Force Close", "Beep on countdown"};
    QTest::newRow("empty store") << Stored{} << "Minutes"
                                 << "Shutdown" << defaultBoxes << "60" << 66 << savedDefaults();
    // These values survive the round trip, so the same map serves as input and as expected result:
    // 256 is shown as 100 and 100 is saved as 256, while 3000 is still accepted without a message.
    const Stored allChanged{{"AutoStart", "1"},    {"Beep", "0"},          {"ForceClose", "0"},
                            {"Minimize", "1"},     {"ShutdownMode", "5"},  {"TimeUnits", "3"},
                            {"TimeValue", "3000"}, {"Transparency", "256"}};
    QTest::newRow("every choice changed")
        << allChanged << "Hours"
        << "Reboot" << QStringList{"Minimize", "AutoStart"} << "3000" << 100 << allChanged;
    QTest::newRow("seconds hibernate")
        << Stored{{"TimeUnits", "1"}, {"ShutdownMode", "2"}} << "Seconds"
        << "Hibernate" << defaultBoxes << "60" << 66
        << with(savedDefaults(), {{"TimeUnits", "1"}, {"ShutdownMode", "2"}});
    QTest::newRow("logoff") << Stored{{"ShutdownMode", "4"}} << "Minutes"
                            << "Logoff" << defaultBoxes << "60" << 66
                            << with(savedDefaults(), {{"ShutdownMode", "4"}});

    // Codes outside the ranges select the first choice, and Save stores it.
    QTest::newRow("unit 9") << Stored{{"TimeUnits", "9"}} << "Seconds"
                            << "Shutdown" << defaultBoxes << "60" << 66
                            << with(savedDefaults(), {{"TimeUnits", "1"}});
    // Zero is tried as well as nine because the valid codes start at 1, so both ends of the range
    // have to fall back to Seconds, not to the usual default of Minutes.
    QTest::newRow("unit 0") << Stored{{"TimeUnits", "0"}} << "Seconds"
                            << "Shutdown" << defaultBoxes << "60" << 66
                            << with(savedDefaults(), {{"TimeUnits", "1"}});
    QTest::newRow("mode 0") << Stored{{"ShutdownMode", "0"}} << "Minutes"
                            << "Suspend" << defaultBoxes << "60" << 66
                            << with(savedDefaults(), {{"ShutdownMode", "1"}});
    QTest::newRow("mode 6") << Stored{{"ShutdownMode", "6"}} << "Minutes"
                            << "Suspend" << defaultBoxes << "60" << 66
                            << with(savedDefaults(), {{"ShutdownMode", "1"}});
    // A word has no numeric code and ends like an out-of-range one: Suspend is selected and 1 is
    // saved, instead of the default 3 that a missing key gets.
    QTest::newRow("mode word") << Stored{{"ShutdownMode", "abc"}} << "Minutes"
                               << "Suspend" << defaultBoxes << "60" << 66
                               << with(savedDefaults(), {{"ShutdownMode", "1"}});

    // The transparency scale: stored 0 to 256, shown 0 to 100, truncated both ways.
    const auto transparency = [&](const char *stored, int shown, const char *saved) {
        QTest::addRow("transparency %s", stored)
            << Stored{{"Transparency", stored}} << "Minutes"
            << "Shutdown" << defaultBoxes << "60" << shown
            << with(savedDefaults(), {{"Transparency", saved}});
    };
    transparency("255", 99, "253");
    transparency("128", 50, "128");
    // Small numbers lose the most: 3 is shown as 1 and saved as 2, while 2 is already shown as 0
    // and saved as 0.
    transparency("3", 1, "2");
    transparency("2", 0, "0");
    transparency("0", 0, "0");
    // Out-of-range numbers end at the nearest end of the trackbar, and Save then stores that end.
    transparency("-5", 0, "0");
    transparency("1000", 100, "256");
    // The largest 32-bit int: multiplied by 100 in that type it would overflow, so this row holds
    // only if the number is limited or widened before it is scaled.
    transparency("2147483647", 100, "256");

    // Check boxes: 2 shows checked and saves 1; beyond clears.
    QTest::newRow("force 2") << Stored{{"ForceClose", "2"}} << "Minutes"
                             << "Shutdown" << defaultBoxes << "60" << 66 << savedDefaults();
    QTest::newRow("force 7") << Stored{{"ForceClose", "7"}} << "Minutes"
                             << "Shutdown" << QStringList{"Beep on countdown"} << "60" << 66
                             << with(savedDefaults(), {{"ForceClose", "0"}});
    QTest::newRow("beep -1") << Stored{{"Beep", "-1"}} << "Minutes"
                             << "Shutdown" << QStringList{"Force Close"} << "60" << 66
                             << with(savedDefaults(), {{"Beep", "0"}});
    QTest::newRow("minimize and autostart 2")
        << Stored{{"Minimize", "2"}, {"AutoStart", "2"}} << "Minutes"
        << "Shutdown" << QStringList{"Force Close", "Beep on countdown", "Minimize", "AutoStart"}
        << "60" << 66 << with(savedDefaults(), {{"Minimize", "1"}, {"AutoStart", "1"}});

    // The value as the store's reading rules give it.
    QTest::newRow("value with trailing text")
        << Stored{{"TimeValue", "42x"}} << "Minutes"
        << "Shutdown" << defaultBoxes << "42" << 66 << with(savedDefaults(), {{"TimeValue", "42"}});
    // Text without a leading number is read as 0, not as the default 60, and Save accepts that 0
    // without a message.
    QTest::newRow("value word") << Stored{{"TimeValue", "soon"}} << "Minutes"
                                << "Shutdown" << defaultBoxes << "0" << 66
                                << with(savedDefaults(), {{"TimeValue", "0"}});
}

void tst_DefaultsDlg::storedValuesShownAndSaved()
{
    QFETCH(Stored, stored);
    QFETCH(QString, unit);
    QFETCH(QString, mode);
    QFETCH(QStringList, boxes);
    QFETCH(QString, value);
    QFETCH(int, position);
    QFETCH(Stored, saved);

    // Opening and saving are checked in one run, because the expected store after Save depends on
    // what the controls showed in between.
    DefaultsFixture f(stored);
    QCOMPARE(f.dialog().windowTitle(), "Default Settings.");
    QCOMPARE(f.checkedUnit(), unit);
    QCOMPARE(f.checkedMode(), mode);
    QCOMPARE(f.checkedBoxes(), boxes);
    QCOMPARE(f.valueEdit()->text(), value);
    QCOMPARE(f.slider()->value(), position);
    // Opening stores every key, each as it was read.
    QCOMPARE(f.settings.storedLines(), with(ReadDefaults, stored));

    // Nothing was changed by hand, so any difference between the stored and the saved map comes
    // from the dialog's own reading and writing.
    f.save();
    QVERIFY(f.messages.texts.isEmpty());
    QVERIFY(!f.dialog().isVisible());
    QCOMPARE(f.dialog().result(), IDOK);
    QCOMPARE(f.settings.storedLines(), saved);
}

// Starts from the defaults, so each click on a box flips it: Force Close and Beep go from 1 to 0,
// Minimize and AutoStart from 0 to 1. Every one of the eight keys ends up different from its
// default, which shows that none is skipped.
void tst_DefaultsDlg::choicesMadeAreSaved()
{
    DefaultsFixture f;
    f.click(IDC_DEF_HOURS);
    f.click(IDC_DEF_LOGOFF);
    f.click(IDC_DEF_FORCE);
    f.click(IDC_DEF_BEEP);
    f.click(IDC_DEF_MINIMIZE);
    f.click(IDC_DEF_AUTOSTART);
    // The field opens with "60" in it; selecting it first makes the typed digits replace that text
    // instead of joining it.
    f.valueEdit()->selectAll();
    QTest::keyClicks(f.valueEdit(), "125");
    // Position 30 is saved as 30 * 256 / 100 = 76, with the .8 cut off.
    f.slider()->setValue(30);
    f.save();
    QVERIFY(f.messages.texts.isEmpty());
    QCOMPARE(f.settings.storedLines(), (Stored{{"AutoStart", "1"},
                                               {"Beep", "0"},
                                               {"ForceClose", "0"},
                                               {"Minimize", "1"},
                                               {"ShutdownMode", "4"},
                                               {"TimeUnits", "3"},
                                               {"TimeValue", "125"},
                                               {"Transparency", "76"}}));
}

void tst_DefaultsDlg::saveThatCannotBeMadeSaysSo_data()
{
    QTest::addColumn<bool>("lockHeld");

    // A folder at the lock's path means no lock file can be made there, so the save fails for a
    // reason that waiting cannot cure.
    QTest::newRow("lock path is a folder") << false;
    QTest::newRow("lock held past the wait") << true;
}

// A store that cannot be used, or whose lock another copy holds for longer
// than a save waits (saving, or stopped mid-save), keeps the file as it was,
// and the window says so: standard error may reach no one.
void tst_DefaultsDlg::saveThatCannotBeMadeSaysSo()
{
    QFETCH(bool, lockHeld);

    // The dialog opens while the store is still usable. The lock is blocked only afterwards, so
    // the failure under test belongs to Save and not to the writing done on opening.
    DefaultsFixture f({{"TimeValue", "5"}});
    const QString before = f.settings.fileText();
    const QString lockPath = f.settings.filePath() + ".lock";
    // Lives to the end of the test, which keeps the lock held during the whole save. Releasing it
    // sooner would let the save through.
    std::unique_ptr<storefile::Lock> holder;
    if (lockHeld) {
        holder = std::make_unique<storefile::Lock>(lockPath, 0);
        // Makes sure the lock was really taken; otherwise Save would succeed and the failure below
        // would point at the wrong cause.
        QVERIFY(holder->held());
    } else {
        QVERIFY(QDir().mkpath(lockPath));
    }
    // Gives Save a real change to write, so a file that stayed the same proves the write was held
    // off and not merely without effect.
    f.click(IDC_DEF_AUTOSTART);
    f.save();
    QCOMPARE(f.messages.texts,
             QStringList{"The defaults could not be saved; the settings file is left as it was."});
    QCOMPARE(f.settings.fileText(), before);
}

void tst_DefaultsDlg::trackbarPositionSaves_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("saved");

    // Covers both ends, the default and neighbours of the ends. Position 1 becomes 2 (2.56 cut)
    // and 99 becomes 253 (253.44 cut), while 0, 50 and 100 convert without loss.
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("1") << 1 << "2";
    QTest::newRow("50") << 50 << "128";
    QTest::newRow("66") << 66 << "168";
    QTest::newRow("99") << 99 << "253";
    QTest::newRow("100") << 100 << "256";
}

void tst_DefaultsDlg::trackbarPositionSaves()
{
    QFETCH(int, position);
    QFETCH(QString, saved);

    DefaultsFixture f;
    QCOMPARE(f.slider()->minimum(), 0);
    QCOMPARE(f.slider()->maximum(), 100);
    f.slider()->setValue(position);
    f.save();
    // Only this key is compared; the other keys after a plain Save are covered by the
    // stored-values test.
    QCOMPARE(f.settings.storedLines().value("Transparency"), saved);
}

void tst_DefaultsDlg::nonIntegerValueSavesEarlierChoices()
{
    DefaultsFixture f;
    // Focus is checked further down, and QApplication::focusWidget() gives a widget only while one
    // of the application's windows is active.
    QApplication::setActiveWindow(&f.dialog());
    f.click(IDC_DEF_HOURS);
    f.click(IDC_DEF_REBOOT);
    f.slider()->setValue(80);
    f.click(IDC_DEF_BEEP);
    f.click(IDC_DEF_AUTOSTART);
    // An empty field is not an integer, so the read-back stops there.
    f.valueEdit()->clear();
    // Puts the focus elsewhere first, so finding it in the value field afterwards shows that the
    // refused save moved it.
    f.button(IDOK)->setFocus();

    f.save();
    // Once for Save's own read-back, once for the standard OK after it.
    QCOMPARE(f.messages.texts, (QStringList{IntegerMessage, IntegerMessage}));
    QCOMPARE(QApplication::focusWidget(), f.valueEdit());
    QVERIFY(f.stillOpen());
    // The boxes come before the value and are read; the radio groups and the
    // trackbar after it keep what the dialog opened with.
    QCOMPARE(f.settings.storedLines(), with(savedDefaults(), {{"AutoStart", "1"}, {"Beep", "0"}}));

    // Only the value is corrected here. The second save must also store Hours, Reboot and position
    // 80 (80 * 256 / 100 = 204), which shows that the refused save left the controls as the user
    // had set them.
    QTest::keyClicks(f.valueEdit(), "90");
    f.messages.texts.clear();
    f.save();
    QVERIFY(f.messages.texts.isEmpty());
    QVERIFY(!f.dialog().isVisible());
    QCOMPARE(f.settings.storedLines(), with(savedDefaults(), {{"AutoStart", "1"},
                                                              {"Beep", "0"},
                                                              {"ShutdownMode", "5"},
                                                              {"TimeUnits", "3"},
                                                              {"TimeValue", "90"},
                                                              {"Transparency", "204"}}));
}

// Unlike text that is no number, a number out of range is stopped only after all fields have been
// read, so even a refused save stores everything, the bad number included.
void tst_DefaultsDlg::outOfRangeValueSavesEverythingCurrent_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed"); // replaces the shown value unless empty
    QTest::addColumn<QString>("saved");

    QTest::newRow("typed 3001") << "60"
                                << "3001"
                                << "3001";
    // With nothing typed the number comes from the store alone, so opening must show it unchanged
    // and only Save may object.
    QTest::newRow("stored 5000 kept") << "5000"
                                      << ""
                                      << "5000";
    QTest::newRow("stored -1 kept") << "-1"
                                    << ""
                                    << "-1";
    // 4294967297 is 2^32 + 1. Wrapped to 32 bits it would become 1 and pass as valid; held at the
    // int maximum, 2147483647, it is still out of range and is refused.
    QTest::newRow("typed, saturates above range") << "60"
                                                  << "4294967297"
                                                  << "2147483647";
}

void tst_DefaultsDlg::outOfRangeValueSavesEverythingCurrent()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    DefaultsFixture f({{"TimeValue", stored}});
    QVERIFY(f.messages.texts.isEmpty()); // shown without a word
    QApplication::setActiveWindow(&f.dialog());
    if (!typed.isEmpty())
        f.valueEdit()->setText(typed);
    // Changes controls on both sides of the value field, so the comparison below shows that the
    // read-back really ran through to the end.
    f.click(IDC_DEF_SECONDS);
    f.click(IDC_DEF_HIBERNATE);
    f.click(IDC_DEF_MINIMIZE);
    f.slider()->setValue(10);
    f.button(IDOK)->setFocus();

    f.save();
    // The message comes twice for one click, as with the integer message: the save reads the
    // fields back, and the standard OK does so again.
    QCOMPARE(f.messages.texts, (QStringList{CountRangeMessage, CountRangeMessage}));
    // The range is checked after every field, the trackbar last among them.
    QCOMPARE(QApplication::focusWidget(), f.slider());
    QVERIFY(f.stillOpen());
    const Stored current = with(savedDefaults(), {{"Minimize", "1"},
                                                  {"ShutdownMode", "2"},
                                                  {"TimeUnits", "1"},
                                                  {"TimeValue", saved},
                                                  {"Transparency", "25"}});
    QCOMPARE(f.settings.storedLines(), current);

    // A later read-back that stops at the value keeps what this one read.
    f.click(IDC_DEF_HOURS);
    // Now the read-back stops early, at the empty field. The newly chosen Hours is not stored, and
    // TimeUnits stays at the 1 from the save before.
    f.valueEdit()->clear();
    f.messages.texts.clear();
    f.save();
    QCOMPARE(f.messages.texts, (QStringList{IntegerMessage, IntegerMessage}));
    QCOMPARE(f.settings.storedLines(), current);
}

void tst_DefaultsDlg::cancelWritesNothingMore_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

void tst_DefaultsDlg::cancelWritesNothingMore()
{
    QFETCH(QString, how);

    // The starting values include an invalid unit, an out-of-range value and a box written as
    // "01", so any rewriting on Cancel would show in the file's text.
    DefaultsFixture f(
        {{"TimeUnits", "9"}, {"Transparency", "170"}, {"TimeValue", "5000"}, {"Beep", "01"}});
    // Taken after opening, because opening itself writes: four keys were given, and the file holds
    // eight by now.
    const QString afterOpening = f.settings.fileText();
    QCOMPARE(f.settings.storedLines().size(), 8);
    f.click(IDC_DEF_HOURS);
    f.click(IDC_DEF_BEEP);
    f.slider()->setValue(3);
    // A valid number on purpose: if leaving did save, it would go through without a message and
    // the file comparison would catch it.
    f.valueEdit()->setText("7");

    // All three ways must end with the same result code. Escape is sent to the value field, as it
    // would be with the cursor in it.
    if (how == "button")
        f.click(IDCANCEL);
    else if (how == "escape")
        QTest::keyClick(f.valueEdit(), Qt::Key_Escape);
    else
        f.dialog().close();
    QVERIFY(!f.dialog().isVisible());
    QCOMPARE(f.dialog().result(), IDCANCEL);
    QCOMPARE(f.settings.fileText(), afterOpening);
    QVERIFY(f.messages.texts.isEmpty());
}

// The countdown reads "Beep" at every tick, so a saved change is heard (or
// not) from the next one on.
void tst_DefaultsDlg::beepSavedWhileCountingTakesEffectOnNextTick()
{
    // Uses the countdown's own fixture instead of the one above, because both dialogs have to work
    // on the same store.
    TimerDlgFixture main(
        {{"TimeValue", "9"}, {"TimeUnits", "1"}, {"ShutdownMode", "1"}, {"Beep", "1"}});
    main.click(IDOK);
    // Created after Go has been clicked, so the count starts with the first tick below.
    ToneRecorder recorder;
    main.tick();
    QCOMPARE(recorder.tones, 1);

    // Opens a Default Settings window over the running countdown, brings the box to the wanted
    // state and saves. A click toggles, so it is made only when the state differs.
    const auto saveBeep = [&](bool beep) {
        CDefaultsDlg dlg(&main.dialog());
        dlg.create();
        dlg.show();
        auto *box = dlg.item<QAbstractButton>(IDC_DEF_BEEP);
        if (box->isChecked() != beep)
            QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(dlg.item<QAbstractButton>(IDOK), Qt::LeftButton);
        QCOMPARE(dlg.result(), IDOK);
    };
    saveBeep(false);
    QCOMPARE(main.settings().storedLines().value("Beep"), "0");
    // Two silent ticks, so the count has to stay at 1 beyond the first tick after the save.
    main.tick();
    main.tick();
    QCOMPARE(recorder.tones, 1);

    saveBeep(true);
    main.tick();
    QCOMPARE(recorder.tones, 2);
    QVERIFY(main.counting());
    // Four ticks in all have gone by, 9 - 4 = 5, so neither opening nor saving the defaults cost
    // or added a second.
    QCOMPARE(main.dialog().windowTitle(), "5 Seconds");
}

void tst_DefaultsDlg::trackbarShowsPositionWhileMoved()
{
    DefaultsFixture f;
    QApplication::setActiveWindow(&f.dialog());
    // The arrow and End keys only reach the trackbar while it has the focus. From the default
    // position 66 one step right gives 67.
    f.slider()->setFocus();
    QTest::keyClick(f.slider(), Qt::Key_Right);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), "67");
    QTest::keyClick(f.slider(), Qt::Key_End);
    QCOMPARE(QToolTip::text(), "100");
    // Clears the tooltip left by the keys, so the wait during the drag cannot be satisfied by the
    // old one.
    QToolTip::hideText();

    // Dragged by the thumb: shown while held, gone on release.
    QTest::mousePress(f.slider(), Qt::LeftButton, {},
                      QPoint(f.slider()->width() - 2, f.slider()->height() / 2));
    // The End key left the thumb at the far right, which is why the press near the right edge
    // takes hold of it; the move to the left edge then drags it all the way to 0.
    QTest::mouseMove(f.slider(), QPoint(2, f.slider()->height() / 2));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString::number(f.slider()->sliderPosition()));
    QCOMPARE(QToolTip::text(), "0");
    QTest::mouseRelease(f.slider(), Qt::LeftButton, {}, QPoint(2, f.slider()->height() / 2));
    // Hiding may take a moment, so it is waited for, while the position has to stay where the
    // thumb was let go.
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(f.slider()->value(), 0);
}

void tst_DefaultsDlg::tabSkipsTheRadioButtons()
{
    DefaultsFixture f;
    QApplication::setActiveWindow(&f.dialog());
    f.button(IDOK)->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Eight presses visit the seven other stops and return to the first, so the list has nine
    // names and starts and ends with "id1". A radio button in the Tab order would push the rest
    // along and break the comparison.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"id1", "id2", "id1011", "id1015", "id1012", "id1013", "id1014",
                                   "id1016", "id1"}));
}

QTEST_MAIN(tst_DefaultsDlg)
#include "tst_defaultsdlg.moc"
