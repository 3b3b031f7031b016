/*
 * Checks the Alt keys of the dialogs in two ways: by reading the marks in the controls' texts, and
 * by pressing the keys and watching what happens. The language tests get their rows from
 * languages() and create the translations before any dialog, because the texts are taken when a
 * dialog is built. The helpers feed one another: visibleControls() lists what to look at, textOf()
 * and accessKeyOf() read its key, and KeyTally gathers the keys of one window. The tests by keys
 * only then use the English letters from start to finish.
 */
#include "TimerDlgFixture.h"
#include "platform/ui/AccessKey.h"
#include "platform/ui/SystemMenu.h"
#include "platform/ui/Translations.h"
#include "ui/DefaultsDlg.h"
#include "ui/Resource.h"
#include "ui/StartWhenDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

using platform::IDCANCEL;
using platform::IDOK;

namespace {

// Every language shipped, and English.
QStringList languages()
{
    // English goes in first, since its texts are in the source and need no catalogue.
    QStringList found{"en"};
    // Takes what lies between the first underscore and the first dot after it: "app_de.qm" gives
    // "de", and "app_pt_BR.qm" gives "pt_BR".
    for (const QString &catalogue : QDir(":/i18n").entryList())
        found << catalogue.section('_', 1).section('.', 0, 0);
    // A catalogue for English, if there is one, would otherwise give two rows of the same name.
    found.removeDuplicates();
    return found;
}

// Gives the text with its mark still in it. Edits, sliders and other controls without a caption
// give an empty string, which callers take as having no access key.
QString textOf(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *box = qobject_cast<QGroupBox *>(control))
        return box->title();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    return {};
}

// "&Save" gives Alt+S; a text without a mark gives an empty sequence.
QKeySequence accessKeyOf(QWidget *control)
{
    return QKeySequence::mnemonic(textOf(control));
}

// Direct children only, which leaves out the inner parts of compound controls; windows owned by
// the dialog are left out too. isVisibleTo() asks whether a control would show if the dialog did,
// so this also works on a dialog that was created but never shown.
QList<QWidget *> visibleControls(QWidget *dialog)
{
    QList<QWidget *> controls;
    for (QWidget *control : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow() && control->isVisibleTo(dialog))
            controls << control;
    }
    return controls;
}

// Sends the key where a real one would go, to the widget with the focus, or to the dialog when
// there is none. The sequence already contains Alt, so only its letter is taken and Alt is passed
// separately. The key must not be empty.
void pressAccessKey(QWidget *dialog, const QKeySequence &key)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
    QTest::keyClick(target, Qt::Key(key[0].key()), Qt::AltModifier);
}

// The access keys of a dialog's controls, counting every text a control
// shows in turn: two controls may not share one.
class KeyTally
{
public:
    void add(QWidget *control) { add(control, textOf(control)); }
    // The owner is only an identity and is never dereferenced, so controls and menu items can be
    // counted alike.
    void add(const void *owner, const QString &text)
    {
        // Stored by key and then by owner, so one owner adding several texts with the same key
        // counts once. "&Go" and then "&Pause" from one button put it under Alt+G and Alt+P;
        // "&Print" from another button would make Alt+P a clash.
        if (const QKeySequence key = QKeySequence::mnemonic(text); !key.isEmpty())
            m_owners[key.toString()].insert(owner, platform::withoutAccessKey(text));
    }
    void addControls(QWidget *dialog)
    {
        for (QWidget *control : visibleControls(dialog))
            add(control);
    }
    // Empty when no key has two owners; otherwise text for the failure message, such as "Alt+P:
    // Pause / Print".
    QString clashes() const
    {
        QStringList found;
        for (auto it = m_owners.cbegin(); it != m_owners.cend(); ++it) {
            if (it.value().size() > 1)
                found << it.key() + ": " + it.value().values().join(" / ");
        }
        return found.join("; ");
    }

private:
    // Key, then owner, then the last text that owner was added with, without its mark.
    QMap<QString, QMap<const void *, QString>> m_owners;
};

} // namespace

// The keyboard reaches and works every control of both dialogs, in every
// language: access keys that do not clash, labels that lead to what they name.
class tst_AccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void noTwoAccessKeysAlike_data();
    void noTwoAccessKeysAlike();
    void everyAccessKeyWorks_data();
    void everyAccessKeyWorks();
    void everyControlIsReachable_data();
    void everyControlIsReachable();
    void countdownByKeysOnly();
    void unitKeyDoesNothingWhileCounting();
    void defaultsByKeysOnly();
    void accessibleNamesLeaveOutTheMark();

private:
    // Not a slot, so Qt Test does not run it as a test of its own.
    void addLanguageRows();
};

void tst_AccessKeys::addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_AccessKeys::noTwoAccessKeysAlike_data()
{
    addLanguageRows();
}

void tst_AccessKeys::noTwoAccessKeysAlike()
{
    QFETCH(QString, language);
    const platform::Translations translations("noctavo2", QLocale(language));

    // The translations above have to exist before this, or the window would be built with English
    // texts.
    TimerDlgFixture f({{"Beep", "0"}});
    KeyTally countdown;
    countdown.addControls(&f.dialog());
    for (int i = 0; i < 3; ++i) {
        f.click(IDC_UNITS);
        countdown.add(f.button(IDC_UNITS), f.shownText(IDC_UNITS));
    }
    f.click(IDOK); // Go becomes Pause
    countdown.add(f.button(IDOK), f.shownText(IDOK));
    QVERIFY2(countdown.clashes().isEmpty(), qPrintable("countdown window: " + countdown.clashes()));

    // A new tally for each window, because the same key may be used again in another one.
    KeyTally menu;
    for (const QAction *item : f.dialog().systemMenu().actions()) {
        // Stricter than for the dialogs: here a missing key is a failure too, where a control
        // without one is simply not counted.
        QVERIFY2(!QKeySequence::mnemonic(item->text()).isEmpty(),
                 qPrintable("the menu's " + item->text() + " has no access key"));
        menu.add(item, item->text());
    }
    QVERIFY2(menu.clashes().isEmpty(), qPrintable("system menu: " + menu.clashes()));

    CDefaultsDlg defaults;
    // Created but not shown, which is enough for reading the texts.
    defaults.create();
    KeyTally settings;
    settings.addControls(&defaults);
    QVERIFY2(settings.clashes().isEmpty(), qPrintable("Default Settings: " + settings.clashes()));

    CStartWhenDlg startWhen(nullptr, {});
    startWhen.create();
    KeyTally choices;
    choices.addControls(&startWhen);
    QVERIFY2(choices.clashes().isEmpty(), qPrintable("Start When: " + choices.clashes()));
}

// Two rows for each language, one for each dialog, so that a failure names the dialog it happened
// in.
void tst_AccessKeys::everyAccessKeyWorks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("countdownWindow");
    for (const QString &language : languages()) {
        QTest::addRow("%s countdown", qPrintable(language)) << language << true;
        QTest::addRow("%s defaults", qPrintable(language)) << language << false;
    }
}

// Pressed in tab order, each key does what a click on its control would; a
// label's key puts the focus on the control it names. The buttons that start
// the countdown or end the dialog come last.
void tst_AccessKeys::everyAccessKeyWorks()
{
    QFETCH(QString, language);
    QFETCH(bool, countdownWindow);
    const platform::Translations translations("noctavo2", QLocale(language));

    TimerDlgFixture f({{"Beep", "0"}});
    CDefaultsDlg defaults;
    platform::CDialog *dialog = &f.dialog();
    if (!countdownWindow) {
        defaults.create();
        defaults.show();
        dialog = &defaults;
    }
    // Qt sends access keys only to the active window, so nothing may be pressed before this has
    // been confirmed.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));

    int pressed = 0;
    for (QWidget *control : visibleControls(dialog)) {
        const QKeySequence key = accessKeyOf(control);
        if (key.isEmpty())
            continue;
        // Serves in the failure messages and, for a label, as the name that the control it leads
        // to must carry.
        const QString shown = platform::withoutAccessKey(textOf(control));
        const QString name = control->objectName() + " \"" + shown + "\" " + key.toString();
        // Skipped here, since pressing them would start the count or end the dialog while other
        // keys are still to be tried.
        if (control == dialog->item(IDOK) || control == dialog->item(IDCANCEL))
            continue;
        ++pressed;
        // Asked before the general button case, because a radio button is an abstract button too.
        // It must end up checked and not merely changed: it may have been checked already.
        if (auto *radio = qobject_cast<QRadioButton *>(control)) {
            pressAccessKey(dialog, key);
            QTRY_VERIFY2(radio->isChecked(), qPrintable(name));
            QVERIFY2(radio->hasFocus(), qPrintable(name));
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            // Both states are read before the key is pressed, since the test is that one of them
            // changes: the check mark where there is one, otherwise the text. The checks poll
            // because a button pressed by its key stays down for a moment before it clicks.
            const bool wasChecked = button->isChecked();
            const QString wasText = button->text();
            pressAccessKey(dialog, key);
            if (button->isCheckable())
                QTRY_VERIFY2(button->isChecked() != wasChecked, qPrintable(name));
            else
                QTRY_VERIFY2(button->text() != wasText, qPrintable(name)); // Go/Pause, the unit
        } else {
            pressAccessKey(dialog, key);
            QWidget *focused = QApplication::focusWidget();
            // The focus must land on another control of the same dialog. The comparison after this
            // makes sure that it is the right one, because a control's accessible name is its
            // label's text without the mark.
            QVERIFY2(focused && focused != control && focused->parentWidget() == dialog,
                     qPrintable(name));
            QCOMPARE(focused->accessibleName(), shown);
        }
    }
    // Guards against a loop that passes by skipping everything, for instance when a translation
    // has lost its marks.
    QVERIFY(pressed >= (countdownWindow ? 8 : 14));

    pressAccessKey(dialog, accessKeyOf(dialog->item(IDOK)));
    if (countdownWindow) {
        QTRY_VERIFY(f.counting());
        // The key is read again, not kept from before, because the button's text has changed in
        // the meantime.
        pressAccessKey(dialog, accessKeyOf(dialog->item(IDOK))); // now Pause's
        QTRY_VERIFY(!f.counting());
        // Starting and pausing must not have led to a power action.
        QVERIFY(f.powerCalls().isEmpty());
    } else {
        // For the settings dialog the same key ends it, and with the result of a save, not of a
        // cancel.
        QTRY_VERIFY(dialog->hasEnded());
        QCOMPARE(dialog->result(), int(IDOK));
    }
}

void tst_AccessKeys::everyControlIsReachable_data()
{
    addLanguageRows();
}

// Tab reaches the tab stops; every other control that takes input has a key
// of its own, or a label whose key leads to it.
void tst_AccessKeys::everyControlIsReachable()
{
    QFETCH(QString, language);
    const platform::Translations translations("noctavo2", QLocale(language));
    TimerDlgFixture f({{"Beep", "0"}});
    CDefaultsDlg defaults;
    defaults.create();

    for (QWidget *dialog :
         {static_cast<QWidget *>(&f.dialog()), static_cast<QWidget *>(&defaults)}) {
        // Two passes: the labels' texts are gathered first, so that the second pass can match a
        // control wherever its label comes in the list.
        QSet<QString> labelled;
        for (QWidget *control : visibleControls(dialog)) {
            if (qobject_cast<QLabel *>(control) || qobject_cast<QGroupBox *>(control)) {
                const QString text = textOf(control);
                // A QLabel without a buddy draws the mark as a plain ampersand and its key does
                // nothing. Group boxes are exempt because they have no buddy.
                QVERIFY2(!qobject_cast<QLabel *>(control) || accessKeyOf(control).isEmpty() ||
                             static_cast<QLabel *>(control)->buddy(),
                         qPrintable(text + " shows its mark but leads nowhere"));
                if (!accessKeyOf(control).isEmpty())
                    labelled << platform::withoutAccessKey(text);
            }
        }
        for (QWidget *control : visibleControls(dialog)) {
            if (qobject_cast<QLabel *>(control) || qobject_cast<QGroupBox *>(control))
                continue;
            // The policy is a set of flags, so a control that takes focus by click and by Tab
            // counts as a tab stop as well.
            const bool tabStop = control->focusPolicy() & Qt::TabFocus;
            const bool ownKey = !accessKeyOf(control).isEmpty();
            // "Shutdown In:", for example, is both the label's text without its mark and the
            // accessible name of the edit it leads to.
            const bool labelKey = labelled.contains(control->accessibleName());
            QVERIFY2(tabStop || ownKey || labelKey,
                     qPrintable(dialog->windowTitle() + ": " + control->objectName() +
                                " cannot be reached"));
        }
    }
}

void tst_AccessKeys::countdownByKeysOnly()
{
    TimerDlgFixture f({{"TimeValue", "60"},
                       {"TimeUnits", "2"},
                       {"ShutdownMode", "3"},
                       {"ForceClose", "0"},
                       {"Beep", "0"}});
    f.dialog().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog()));

    QTest::keyClick(&f.dialog(), Qt::Key_I, Qt::AltModifier); // Shutdown In:
    QVERIFY(f.countEdit()->hasFocus());
    // Arriving by key selects the whole value, which is why typing 5 next gives "5" and not "605".
    QCOMPARE(f.countEdit()->selectedText(), "60");
    QTest::keyClicks(f.countEdit(), "5");
    QCOMPARE(f.countEdit()->text(), "5");

    // The unit starts at minutes and moves on by one with each press: hours, then seconds. The new
    // text is waited for before the next press, so that two clicks do not run into each other.
    QTest::keyClick(f.countEdit(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(f.shownText(IDC_UNITS), " Hours");
    QTest::keyClick(f.countEdit(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(f.shownText(IDC_UNITS), " Seconds");

    QTest::keyClick(f.countEdit(), Qt::Key_U, Qt::AltModifier);
    QTRY_COMPARE(f.checkedActions(), QStringList{"Suspend?"});
    // From here on the keys go to whatever has the focus, since the access key before may have
    // moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(f.button(IDC_FORCE)->isChecked());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the default button, Go
    QTRY_VERIFY(f.counting());
    // One tick for each unit, so seconds must give a timer of 1000 ms.
    QCOMPARE(f.dialog().activeTimer(0)->interval(), 1000);
    QCOMPARE(f.dialog().windowTitle(), "5 Seconds");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(!f.counting());
    QCOMPARE(f.shownText(IDOK), "Go");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(f.counting());
    // Takes one tick by hand instead of waiting for a second. The count goes on from 5 to 4, so
    // pausing and starting again has lost nothing.
    f.tick();
    QCOMPARE(f.dialog().windowTitle(), "4 Seconds");
    QVERIFY(f.messages().texts.isEmpty());
    QVERIFY(f.powerCalls().isEmpty());
}

void tst_AccessKeys::unitKeyDoesNothingWhileCounting()
{
    TimerDlgFixture f({{"TimeUnits", "2"}, {"Beep", "0"}});
    f.dialog().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog()));
    f.click(IDOK);
    QVERIFY(f.counting());
    QTest::keyClick(&f.dialog(), Qt::Key_S, Qt::AltModifier);
    // There is no change to poll for when nothing should happen, so the test must wait before it
    // can say that the unit stayed the same.
    QTest::qWait(200); // longer than a key's click takes
    QCOMPARE(f.shownText(IDC_UNITS), " Minutes");
    // Still one minute: the running timer must not have been changed along with the unit.
    QCOMPARE(f.dialog().activeTimer(0)->interval(), 60000);
}

void tst_AccessKeys::defaultsByKeysOnly()
{
    // Stands before the dialog, so that Save writes to scratch settings, which are read back at
    // the end.
    ScratchSettings scratch;
    CDefaultsDlg dlg;
    dlg.create();
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // Looks up the focus anew for each press, because nearly every key here moves it. Alt is the
    // default; the arrow and End keys pass no modifier.
    const auto key = [&dlg](Qt::Key letter, Qt::KeyboardModifiers modifiers = Qt::AltModifier) {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &dlg, letter, modifiers);
    };
    const auto checked = [&dlg](int id) { return dlg.item<QAbstractButton>(id)->isChecked(); };

    key(Qt::Key_E); // Seconds
    QTRY_VERIFY(checked(IDC_DEF_SECONDS));
    key(Qt::Key_Down, Qt::NoModifier); // the arrows move the choice within its group
    QTRY_VERIFY(checked(IDC_DEF_MINUTES));
    key(Qt::Key_U); // Hours
    QTRY_VERIFY(checked(IDC_DEF_HOURS));
    key(Qt::Key_L); // Logoff
    QTRY_VERIFY(checked(IDC_DEF_LOGOFF));
    // The radio buttons of a group exclude one another, so choosing Logoff must clear the choice
    // made before.
    QVERIFY(!checked(IDC_DEF_SHUTDOWN));
    // Force Close is on by default, so one press turns it off; the same goes for the beep further
    // down. Minimize and AutoStart start off and are turned on.
    key(Qt::Key_F); // Force Close
    QTRY_VERIFY(!checked(IDC_DEF_FORCE));
    key(Qt::Key_V); // Default Value:
    QVERIFY(dlg.item(IDC_DEF_VALUE)->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "90");
    key(Qt::Key_T); // Transparency (%):
    QVERIFY(dlg.item(IDC_DEF_TRANSPARENCY)->hasFocus());
    // End takes a slider to its highest value, here 100.
    key(Qt::Key_End, Qt::NoModifier);
    QCOMPARE(dlg.item<QSlider>(IDC_DEF_TRANSPARENCY)->value(), 100);
    key(Qt::Key_B); // Beep on countdown
    QTRY_VERIFY(!checked(IDC_DEF_BEEP));
    key(Qt::Key_I); // Minimize
    QTRY_VERIFY(checked(IDC_DEF_MINIMIZE));
    key(Qt::Key_A); // AutoStart
    QTRY_VERIFY(checked(IDC_DEF_AUTOSTART));
    key(Qt::Key_S); // Save
    QTRY_VERIFY(dlg.hasEnded());

    // Compares the whole map, so a missing or an extra line fails as well. Each value goes back to
    // a key pressed above: hours are stored as 3, Logoff as 4, and 100 percent as 256, so
    // transparency is not stored in percent.
    QCOMPARE(scratch.storedLines(), (QMap<QString, QString>{{"AutoStart", "1"},
                                                            {"Beep", "0"},
                                                            {"ForceClose", "0"},
                                                            {"Minimize", "1"},
                                                            {"ShutdownMode", "4"},
                                                            {"TimeUnits", "3"},
                                                            {"TimeValue", "90"},
                                                            {"Transparency", "256"}}));
}

// Screen readers and the tests that find controls by name read the texts as they show.
void tst_AccessKeys::accessibleNamesLeaveOutTheMark()
{
    TimerDlgFixture f;
    QCOMPARE(f.countEdit()->accessibleName(), "Shutdown In:");
    CDefaultsDlg dlg;
    dlg.create();
    QCOMPARE(dlg.item(IDC_DEF_VALUE)->accessibleName(), "Default Value:");
    QCOMPARE(dlg.item(IDC_DEF_TRANSPARENCY)->accessibleName(), "Transparency (%):");
}

QTEST_MAIN(tst_AccessKeys)
#include "tst_accesskeys.moc"
