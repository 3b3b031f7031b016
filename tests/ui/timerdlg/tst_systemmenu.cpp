/*
 * Works the countdown window's system menu by command, keyboard and mouse, and checks which dialog
 * opens or which default action follows. Other cases let the count reach zero while a dialog, a
 * message or the menu is open, and check what stays and what closes. A call that opens a modal
 * dialog does not return until that dialog closes, so such cases go through whileModal(), which
 * looks at the dialog from inside its own event loop. Ticks are made by hand, so nothing waits for
 * real seconds. The message box handler is shared by the whole process: the cases that swap it put
 * the old one back before they check anything.
 */
#include "platform/ui/SystemMenu.h"
#include "support/ValidationTexts.h"
#include "ui/AboutDlg.h"
#include "ui/DefaultsDlg.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using platform::IDCANCEL;
using platform::IDOK;
using platform::SystemMenu;

namespace {

// No last warning: it would bring a minimised window back.
const QMap<QString, QString> NoWarning{{"WarnBefore", "0"}};

// What was seen of the modal dialog that a call opened.
struct Opened
{
    // Stays false when no modal dialog came up; the other fields then keep their defaults.
    bool opened = false;
    QString caption;
    QWidget *owner = nullptr;
    bool isAbout = false;
    bool isDefaults = false;
};

// Calls open(); once the modal dialog it starts is showing, runs inside() on
// it and then closes it if it is still open. Tells what was seen.
Opened whileModal(const std::function<void()> &open,
                  const std::function<void(QDialog *)> &inside = {})
{
    Opened seen;
    // Queued before open(), because open() blocks: the timer fires in the event loop of the dialog
    // that open() starts. The lambda refers to locals of this function, so it has to run before
    // the return, which the processEvents() below sees to when open() ran no loop.
    QTimer::singleShot(0, [&] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal)
            return;
        seen.opened = true;
        seen.caption = modal->windowTitle();
        seen.owner = modal->parentWidget();
        seen.isAbout = dynamic_cast<CAboutDlg *>(modal) != nullptr;
        seen.isDefaults = dynamic_cast<CDefaultsDlg *>(modal) != nullptr;
        if (inside)
            inside(modal);
        // A dialog left open would keep open() from returning. One that inside() has already
        // closed keeps its own result.
        if (modal->isVisible())
            modal->reject();
    });
    open();
    QCoreApplication::processEvents(); // the check also runs when nothing opened
    return seen;
}

// Finds an entry by its command id, not by its text. Asking for systemMenu() also makes the menu
// if it does not exist yet. Gives null when no entry has the command, and the callers here use the
// result unchecked, so pass only ids that the menu holds.
QAction *menuItem(CTimerDlg &dialog, unsigned command)
{
    for (QAction *item : dialog.systemMenu().actions()) {
        if (SystemMenu::commandOf(item) == command)
            return item;
    }
    return nullptr;
}

// While it lives, PATH holds only a folder of the test's own.
class ScratchPath
{
public:
    // The old PATH is saved in the initialiser list, before the body overwrites it.
    ScratchPath() : m_saved(qgetenv("PATH")) { qputenv("PATH", m_dir.path().toLocal8Bit()); }
    ~ScratchPath() { qputenv("PATH", m_saved); }

    QString folder() const { return m_dir.path(); }

private:
    // Removed from disk with this object, after the destructor's body has put PATH back.
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

} // namespace

class tst_SystemMenu : public QObject
{
    Q_OBJECT

private slots:
    void menuHoldsStandardCommandsThenOurs();
    void commandOpensItsDialog_data();
    void commandOpensItsDialog();
    void otherCommandsGoToDefaultProcessing_data();
    void otherCommandsGoToDefaultProcessing();
    void menuByKeyboard_data();
    void menuByKeyboard();
    void menuByRightClick();
    void countdownReachesZeroWhileDialogOpen_data();
    void countdownReachesZeroWhileDialogOpen();
    void messageOpenWhenActionBeginsStaysWithItsDialog();
    void realMessageOpenAtZeroStaysUntilOk();
    void menuOpenWhenCountdownEndsCloses();
    void aboutBox();
    void helpThatCannotStartSaysSo();
    void windowIconAtSmallAndLargeSizes();
};

void tst_SystemMenu::menuHoldsStandardCommandsThenOurs()
{
    TimerDlgFixture f;
    // Not made at start: only when first asked for.
    QVERIFY(!f.dialog().findChild<QMenu *>());
    QStringList items;
    for (const QAction *item : f.dialog().systemMenu().actions()) {
        QVERIFY(!item->isSeparator());
        // Text and id go into one string, the id in hexadecimal, so one comparison covers labels,
        // ids and order. Command 16, the About box, reads "=10".
        items << QString("%1=%2").arg(item->text()).arg(SystemMenu::commandOf(item), 0, 16);
    }
    QCOMPARE(items,
             (QStringList{"&Restore=f120", "Mi&nimise=f020", "&Close=f060", "&About noctavo2...=10",
                          "Configure &Defaults=11", "&Start When…=12"}));

    QApplication::setActiveWindow(&f.dialog());
    // The key goes to a button, not to the window, yet the window's menu has to open.
    QTest::keyClick(f.button(IDOK), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(QApplication::activePopupWidget(), &f.dialog().systemMenu());
    // The window is not minimised: there is nothing to restore.
    QVERIFY(!menuItem(f.dialog(), platform::SC_RESTORE)->isEnabled());
    QVERIFY(menuItem(f.dialog(), platform::SC_MINIMIZE)->isEnabled());
    f.dialog().systemMenu().close();
    // An item appended once the menu is made goes to its end.
    f.dialog().appendMenuItem(0x20, QStringLiteral("Later"));
    // The six entries listed above and the new one.
    QCOMPARE(f.dialog().systemMenu().actions().size(), 7);
    QCOMPARE(SystemMenu::commandOf(f.dialog().systemMenu().actions().last()), 0x20u);

    // The other dialogs have a caption and a system menu but no minimise box.
    CAboutDlg about;
    // Readies the dialog without showing it or entering a modal loop, which is enough to ask for
    // its menu.
    about.create();
    QCOMPARE(about.systemMenu().actions().size(), 1);
    QCOMPARE(SystemMenu::commandOf(about.systemMenu().actions().first()), platform::SC_CLOSE);
}

void tst_SystemMenu::commandOpensItsDialog_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<QString>("caption");
    // Names the button to press and is also the result that the dialog must then report.
    QTest::addColumn<int>("closeWith");

    QTest::newRow("About") << IDM_ABOUTBOX << "About Noctavo" << int(IDOK);
    QTest::newRow("Configure Defaults") << IDM_CONFIGURE << "Default Settings." << int(IDCANCEL);
    QTest::newRow("Start When") << IDM_STARTWHEN << "Start When" << int(IDCANCEL);
}

void tst_SystemMenu::commandOpensItsDialog()
{
    QFETCH(unsigned, command);
    QFETCH(QString, caption);
    QFETCH(int, closeWith);

    TimerDlgFixture f;
    bool mainBlocked = false;
    int result = -1;
    const Opened seen = whileModal(
        [&] { f.dialog().sendSysCommand(command); },
        [&](QDialog *modal) {
            // Being the active modal widget means that the dialog keeps input from the window
            // behind it.
            mainBlocked = QApplication::activeModalWidget() == modal && modal->isModal();
            // Buttons carry "id" and their command number as object name, so the one to press can
            // be found from closeWith alone.
            QTest::mouseClick(modal->findChild<QAbstractButton *>(QString("id%1").arg(closeWith)),
                              Qt::LeftButton);
            // Read at once after the click: had the button not closed the dialog, whileModal()
            // would reject it next and change the result.
            result = modal->result();
        });
    QVERIFY(seen.opened);
    QCOMPARE(seen.caption, caption);
    // Both flags must be false for Start When, which is neither of these two classes.
    QCOMPARE(seen.isAbout, command == IDM_ABOUTBOX);
    QCOMPARE(seen.isDefaults, command == IDM_CONFIGURE);
    QCOMPARE(seen.owner, &f.dialog());
    QVERIFY(mainBlocked);
    QCOMPARE(result, closeWith);
    QVERIFY(f.dialog().isVisible());
    QVERIFY(!f.dialog().hasEnded());
}

void tst_SystemMenu::otherCommandsGoToDefaultProcessing_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("minimise") << platform::SC_MINIMIZE << "minimised";
    QTest::newRow("close") << platform::SC_CLOSE << "closed";
    QTest::newRow("restore") << platform::SC_RESTORE << "normal";
    // The id is compared whole: none of these is About or Configure Defaults.
    QTest::newRow("16 with a high bit") << 0x10010u << "normal";
    // Clearing the low four bits, as is usual for system commands on Windows, would turn 0x13 and
    // 0x1F into 0x10 and open the About box. Cutting 0x10010 down to 16 bits would do the same.
    QTest::newRow("16 with low bits") << 0x0013u << "normal";
    QTest::newRow("17 with low bits") << 0x001Fu << "normal";
    QTest::newRow("move") << 0xF010u << "normal";
    QTest::newRow("zero") << 0u << "normal";
}

void tst_SystemMenu::otherCommandsGoToDefaultProcessing()
{
    QFETCH(unsigned, command);
    QFETCH(QString, outcome);

    TimerDlgFixture f(
        countdownSettings("5", settings::unit::Seconds, settings::mode::Suspend, "0", NoWarning));
    // Counting first lets the test also show that only closing stops the count.
    f.click(IDOK);
    const Opened seen = whileModal([&] { f.dialog().sendSysCommand(command); });
    QVERIFY(!seen.opened);
    // The order matters: a minimised window still counts as visible in Qt, so isMinimized() has to
    // be asked before isVisible().
    const QString state = f.closed()                 ? "closed"
                          : f.dialog().isMinimized() ? "minimised"
                          : f.dialog().isVisible()   ? "normal"
                                                     : "hidden";
    QCOMPARE(state, outcome);
    QCOMPARE(f.counting(), outcome != "closed");
    QVERIFY(f.powerCalls().isEmpty());
}

void tst_SystemMenu::menuByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The keys pressed in the open menu, in order.
    QTest::addColumn<QList<int>>("toItem");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Shift+F10, About by its mnemonic")
        << int(Qt::Key_F10) << int(Qt::ShiftModifier) << QList<int>{Qt::Key_A} << "About Noctavo";
    // With nothing selected, Up goes to the last entry. One press reaches Start When, two reach
    // Configure Defaults, and four pass About and land on Close.
    QTest::newRow("Menu key, Start When by arrows")
        << int(Qt::Key_Menu) << int(Qt::NoModifier) << QList<int>{Qt::Key_Up, Qt::Key_Return}
        << "Start When";
    QTest::newRow("Menu key, Configure Defaults by arrows")
        << int(Qt::Key_Menu) << int(Qt::NoModifier)
        << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Return} << "Default Settings.";
    // An empty caption stands for no dialog: the window itself closes.
    QTest::newRow("Menu key, Close by arrows")
        << int(Qt::Key_Menu) << int(Qt::NoModifier)
        << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return} << "";
}

void tst_SystemMenu::menuByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, toItem);
    QFETCH(QString, caption);

    TimerDlgFixture f;
    QApplication::setActiveWindow(&f.dialog());
    f.button(IDOK)->setFocus();
    // Sent to the widget that has the focus, as a real key would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QWidget *menu = QApplication::activePopupWidget();
    QCOMPARE(menu, &f.dialog().systemMenu());

    // Return on an entry opens its dialog from within keyClick(), which then blocks, so the keys
    // have to be sent inside whileModal().
    const Opened seen = whileModal([&] {
        for (int itemKey : toItem)
            QTest::keyClick(menu, Qt::Key(itemKey));
    });
    QCOMPARE(seen.opened, !caption.isEmpty());
    QCOMPARE(seen.caption, caption);
    QVERIFY(!menu->isVisible());
    QCOMPARE(f.closed(), caption.isEmpty());
}

void tst_SystemMenu::menuByRightClick()
{
    TimerDlgFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog()));
    QWidget *box = f.button(IDC_FORCE);
    // One point near the window's corner and one on the check box, since a child widget must not
    // keep the right-click from the window.
    for (const QPoint at : {QPoint(2, 2), box->geometry().center()}) {
        // The click goes to the window handle, so that Qt finds the widget under the point and
        // makes the context menu event itself. A click sent straight to a widget would bring no
        // such event.
        QTest::mouseClick(f.dialog().windowHandle(), Qt::RightButton, {}, at);
        QTRY_COMPARE(QApplication::activePopupWidget(), &f.dialog().systemMenu());
        f.dialog().systemMenu().close();
    }
    QVERIFY(f.button(IDC_FORCE)->isChecked()); // a right-click does not toggle

    QTest::mouseClick(f.dialog().windowHandle(), Qt::RightButton, {}, QPoint(2, 2));
    QTRY_COMPARE(QApplication::activePopupWidget(), &f.dialog().systemMenu());
    SystemMenu &menu = f.dialog().systemMenu();
    // actionGeometry() is in the menu's own coordinates, the same that the click on the menu
    // takes.
    const QPoint item = menu.actionGeometry(menuItem(f.dialog(), IDM_CONFIGURE)).center();
    const Opened seen = whileModal([&] { QTest::mouseClick(&menu, Qt::LeftButton, {}, item); });
    QCOMPARE(seen.caption, "Default Settings.");
}

void tst_SystemMenu::countdownReachesZeroWhileDialogOpen_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::newRow("About") << IDM_ABOUTBOX;
    QTest::newRow("Configure Defaults") << IDM_CONFIGURE;
}

// As in the program: the countdown window runs modally, the command opens a
// dialog inside it, and the ticks go on. At zero the action is taken, but the
// open dialog stays the user's, with what they typed in it: Save still saves.
// The window's own loop returns once the user closes that dialog.
void tst_SystemMenu::countdownReachesZeroWhileDialogOpen()
{
    QFETCH(unsigned, command);

    TimerDlgFixture f(
        countdownSettings("3", settings::unit::Seconds, settings::mode::Suspend, "0", NoWarning));
    QStringList captions;
    bool dialogStayed = false;
    bool windowStayed = false;
    bool windowClosedWithIt = false;
    Opened seen;
    // Queued before doModal(), which blocks. It fires in the window's loop, and the dialog opened
    // from there runs a second loop inside the first, so both must end before doModal() can
    // return.
    QTimer::singleShot(0, [&] {
        f.click(IDOK);
        seen =
            whileModal([&] { f.dialog().sendSysCommand(command); },
                       [&](QDialog *modal) {
                           auto *dialog = static_cast<platform::CDialog *>(modal);
                           // Typed before the ticks, so that a stored 45 at the end shows the text
                           // outlived the action at zero.
                           if (dynamic_cast<CDefaultsDlg *>(modal))
                               dialog->item<QLineEdit>(IDC_DEF_VALUE)->setText("45");
                           // The count starts at 3, so the third tick is the one that reaches zero
                           // and takes the action.
                           for (int i = 0; i < 3; ++i) {
                               f.tick();
                               captions << f.dialog().windowTitle();
                           }
                           // Lets a close that was only queued take effect before the two windows
                           // are looked at.
                           QCoreApplication::processEvents();
                           dialogStayed = modal->isVisible();
                           windowStayed = f.dialog().isVisible();
                           // OK in the About box, Save in Default Settings.
                           QTest::mouseClick(dialog->item<QAbstractButton>(IDOK), Qt::LeftButton);
                           // Read straight after the click: the window has to go together with the
                           // dialog, not at some later event.
                           windowClosedWithIt = !f.dialog().isVisible();
                       });
    });
    bool hung = false;
    // Should a loop fail to end, doModal() would never return and the test would hang. After five
    // seconds this rejects the open dialogs and notes it in hung, so the test fails instead.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        hung = true;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QDialog *>(window))
                dialog->reject();
        }
    });
    watchdog.start(5000);
    const int result = f.dialog().doModal();
    watchdog.stop();

    QVERIFY(!hung);
    QVERIFY(seen.opened);
    QCOMPARE(captions, (QStringList{"2 Seconds", "1 Seconds", "0 Seconds"}));
    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
    QVERIFY(dialogStayed);
    QVERIFY(windowStayed);
    QVERIFY(windowClosedWithIt);
    // The window ends with IDCANCEL even though the action was taken.
    QCOMPARE(result, IDCANCEL);
    QVERIFY(f.closed());
    // Only Save in Default Settings writes the typed 45; after the About box the store still holds
    // 3.
    QCOMPARE(f.settings().storedLines().value("TimeValue"), seen.isDefaults ? "45" : "3");
}

// A message of the Default Settings dialog is open when the action begins:
// it and its dialog stay the user's. Save carries on as ever (the bad field
// is asked for again, the dialog stays), and the window ends once the
// dialog is closed.
void tst_SystemMenu::messageOpenWhenActionBeginsStaysWithItsDialog()
{
    TimerDlgFixture f(
        countdownSettings("1", settings::unit::Seconds, settings::mode::Suspend, "0", NoWarning));
    f.click(IDOK);
    QStringList asked;
    // Setting a handler returns the one it replaces, which is kept to be put back.
    platform::MessageBoxHandler recorder =
        platform::setMessageBoxHandler([&](QWidget *, const QString &text, const QString &) {
            asked << text;
            // Only the first message ticks. The count of 1 thus reaches zero while Save is still
            // waiting for that message to be answered, and the second message shows that Save
            // carried on.
            if (asked.size() == 1)
                f.tick();
        });
    bool defaultsStayed = false;
    bool windowStayed = false;
    const Opened seen =
        whileModal([&] { f.dialog().sendSysCommand(IDM_CONFIGURE); },
                   [&](QDialog *modal) {
                       auto *defaults = static_cast<CDefaultsDlg *>(modal);
                       // An empty field is no integer, so Save has to complain instead of closing
                       // the dialog.
                       defaults->item<QLineEdit>(IDC_DEF_VALUE)->clear();
                       QTest::mouseClick(defaults->item<QAbstractButton>(IDOK), Qt::LeftButton);
                       defaultsStayed = defaults->isVisible() && !defaults->hasEnded();
                       windowStayed = !f.closed();
                   });
    // Put back before the checks: a failed check returns at once, and would leave a handler that
    // refers to locals already gone.
    platform::setMessageBoxHandler(recorder);

    QVERIFY(seen.isDefaults);
    QCOMPARE(asked, (QStringList{IntegerMessage, IntegerMessage}));
    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
    QVERIFY(defaultsStayed);
    QVERIFY(windowStayed);
    // whileModal() has rejected the dialog by now, and with it gone the window could end.
    QVERIFY(f.closed());
}

// The real box, as the early word's message at Go may still be open at zero:
// it stays until OK, and then the window closes.
void tst_SystemMenu::realMessageOpenAtZeroStaysUntilOk()
{
    TimerDlgFixture f(
        countdownSettings("1", settings::unit::Seconds, settings::mode::Suspend, "0", NoWarning));
    f.click(IDOK);
    // An empty handler brings up the real message box, where the fixture's would only record the
    // text. It is swapped after Go and put back before the checks.
    const platform::MessageBoxHandler recorder = platform::setMessageBoxHandler({});
    bool messageStayed = false;
    bool windowStayed = false;
    const Opened seen =
        whileModal([&] { platform::messageBox(&f.dialog(), "Open at zero."); },
                   [&](QDialog *modal) {
                       // Runs inside the message's own loop, so zero comes while the box is open.
                       f.tick();
                       QCoreApplication::processEvents();
                       messageStayed = modal->isVisible();
                       windowStayed = !f.closed();
                       // Pressing OK is the user's way out; without it whileModal() would reject
                       // the box.
                       QTest::mouseClick(static_cast<QMessageBox *>(modal)->button(QMessageBox::Ok),
                                         Qt::LeftButton);
                   });
    platform::setMessageBoxHandler(recorder);

    QVERIFY(seen.opened);
    QCOMPARE(seen.owner, &f.dialog());
    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
    QVERIFY(messageStayed);
    QVERIFY(windowStayed);
    QVERIFY(f.closed());
}

void tst_SystemMenu::menuOpenWhenCountdownEndsCloses()
{
    TimerDlgFixture f(
        countdownSettings("1", settings::unit::Seconds, settings::mode::Suspend, "0", NoWarning));
    f.click(IDOK);
    QApplication::setActiveWindow(&f.dialog());
    QTest::keyClick(f.button(IDOK), Qt::Key_Menu);
    QVERIFY(f.dialog().systemMenu().isVisible());
    // Unlike a dialog or a message, an open menu holds nothing of the user's, so it does not delay
    // the end: menu and window are both gone when the tick returns.
    f.tick();
    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
    QVERIFY(!f.dialog().systemMenu().isVisible());
    QVERIFY(f.closed());
}

void tst_SystemMenu::aboutBox()
{
    CAboutDlg about;
    about.create();
    QCOMPARE(about.windowTitle(), "About Noctavo");
    QStringList texts;
    for (const QLabel *label : about.findChildren<QLabel *>())
        texts << label->text();
    // The labels come in the order they were made: the first has the name and the version, the
    // last the contact line.
    QCOMPARE(texts.size(), 4);
    QVERIFY2(texts.first().contains("Noctavo 2") && texts.first().contains("2.0.0"),
             qPrintable(texts.first()));
    QVERIFY(texts.last().contains('@'));

    about.show();
    QTest::mouseClick(about.item<QAbstractButton>(IDOK), Qt::LeftButton);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), IDOK);
}

void tst_SystemMenu::helpThatCannotStartSaysSo()
{
    // Declared before the fixture and so destroyed after it: PATH is replaced for as long as the
    // window lives.
    ScratchPath path; // no opener on it
    TimerDlgFixture f;
    QApplication::setActiveWindow(&f.dialog());
    // Pressed in the count field, so the key has to find its way from there to the window's help.
    QTest::keyClick(f.countEdit(), Qt::Key_F1);
    QCOMPARE(f.messages().texts, QStringList{"Failed to launch help."});
    QCOMPARE(f.messages().titles, QStringList{"noctavo2"});
}

void tst_SystemMenu::windowIconAtSmallAndLargeSizes()
{
    TimerDlgFixture f;
    const QIcon icon = f.dialog().windowIcon();
    for (int size : {16, 48}) {
        // One fixed format with plain alpha, so that the pixels below read the same whatever the
        // icon engine delivers.
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), "no icon: the resource or the SVG plugin is missing");
        // An icon may give a smaller pixmap than was asked for, which this would catch.
        QCOMPARE(image.width(), size);
        int opaque = 0;
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Half-transparent edge pixels are left out, as their blends would add to the
                // number of colours.
                if (qAlpha(pixel) == 255) {
                    ++opaque;
                    colours.insert(pixel);
                }
            }
        }
        // A round face filling most of the square, in more than one colour.
        QVERIFY2(opaque > size * size / 2, qPrintable(QString::number(opaque)));
        // For size 16 the check above asks for more than 128 of 256 pixels, where a full circle
        // would cover about 200. This one rules out a flat disc of a single colour.
        QVERIFY(colours.size() > 3);
    }
}

QTEST_MAIN(tst_SystemMenu)
#include "tst_systemmenu.moc"
