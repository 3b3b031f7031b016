#include "support/ValidationTexts.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>

using platform::IDOK;

namespace {

// A key as the window system hands it to a window, on the toolkit's whole way
// to the widget with the focus there (dropped while a modal window blocks it);
// repeats as a held key gives them.
void windowKey(QWidget *window, QEvent::Type type, Qt::Key key, bool autoRepeat = false,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    qt_handleKeyEvent(window->windowHandle(), type, key, modifiers, QStringLiteral("\r"),
                      autoRepeat);
}

QMessageBox *openMessage()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

} // namespace

// Go pressed by the mouse, the keyboard or a screen reader does the same, with
// the real message box: a count out of range gives its message, and once the
// message is dismissed the countdown starts with it (and never acts), however
// the message was dismissed. The key that dismissed it does nothing more.
class tst_GoPaths : public QObject
{
    Q_OBJECT

private slots:
    void sameResultEveryWay_data();
    void sameResultEveryWay();
    void keyHeldFromTheCountDoesNotDismissTheMessage();
    void enterThatClosesTheAboutBoxDoesNotPressGo();
};

void tst_GoPaths::sameResultEveryWay_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("dismiss");

    for (const char *press :
         {"mouse click", "Enter in the count", "keypad Enter in the count", "accessible press"}) {
        for (const char *dismiss : {"OK clicked", "Enter", "Enter held"})
            QTest::addRow("%s, %s", press, dismiss) << press << dismiss;
    }
}

void tst_GoPaths::sameResultEveryWay()
{
    QFETCH(QString, press);
    QFETCH(QString, dismiss);

    TimerDlgFixture f(
        {{"TimeValue", "5000"}, {"TimeUnits", "2"}, {"ShutdownMode", "1"}, {"Beep", "0"}});
    const platform::MessageBoxHandler recording = platform::setMessageBoxHandler({});
    f.dialog().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog()));
    f.countEdit()->setFocus();

    const bool byKey = press.contains("Enter");
    const Qt::Key pressKey = press.startsWith("keypad") ? Qt::Key_Enter : Qt::Key_Return;
    const Qt::KeyboardModifiers pressModifiers =
        press.startsWith("keypad") ? Qt::KeypadModifier : Qt::NoModifier;
    // Every message is dismissed, so that one too many fails the test and
    // does not hold it up.
    QStringList shown;
    QTimer dismisser;
    QObject::connect(&dismisser, &QTimer::timeout, [&] {
        QMessageBox *box = openMessage();
        if (!box || !box->isVisible())
            return;
        shown << box->text();
        if (byKey && shown.size() == 1) // the key that pressed Go is let go first
            windowKey(box, QEvent::KeyRelease, pressKey, false, pressModifiers);
        if (dismiss == "OK clicked")
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        else
            windowKey(box, QEvent::KeyPress, Qt::Key_Return);
    });
    dismisser.start(20);

    if (press == "mouse click") {
        f.click(IDOK);
    } else if (press == "accessible press") {
        QAccessibleInterface *go = QAccessible::queryAccessibleInterface(f.button(IDOK));
        QVERIFY(go && go->actionInterface());
        go->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        windowKey(&f.dialog(), QEvent::KeyPress, pressKey, false, pressModifiers);
    }
    QTRY_VERIFY(!shown.isEmpty());
    QTRY_VERIFY(!openMessage());
    if (dismiss != "OK clicked") {
        if (dismiss == "Enter held") {
            for (int repeat = 0; repeat < 3; ++repeat) {
                windowKey(&f.dialog(), QEvent::KeyRelease, Qt::Key_Return, true);
                windowKey(&f.dialog(), QEvent::KeyPress, Qt::Key_Return, true);
            }
        }
        windowKey(&f.dialog(), QEvent::KeyRelease, Qt::Key_Return);
    }
    QTest::qWait(200);

    QCOMPARE(shown, QStringList{CountRangeMessage});
    QVERIFY(f.counting());
    QCOMPARE(f.shownText(IDOK), "Pause");
    QCOMPARE(f.dialog().windowTitle(), "5000 Minutes");
    QCOMPARE(f.countEdit()->text(), "5000");
    QVERIFY(f.powerCalls().isEmpty());

    // The next Enter is a new press: Go again, which pauses after its message.
    windowKey(&f.dialog(), QEvent::KeyPress, Qt::Key_Return);
    windowKey(&f.dialog(), QEvent::KeyRelease, Qt::Key_Return);
    QTRY_VERIFY(!f.counting());
    QCOMPARE(shown, QStringList(2, CountRangeMessage));
    platform::setMessageBoxHandler(recording);
}

// Enter held in the count: its repeats reach the message it opened, which
// stays until a key is pressed there.
void tst_GoPaths::keyHeldFromTheCountDoesNotDismissTheMessage()
{
    TimerDlgFixture f(
        {{"TimeValue", "5000"}, {"TimeUnits", "2"}, {"ShutdownMode", "1"}, {"Beep", "0"}});
    const platform::MessageBoxHandler recording = platform::setMessageBoxHandler({});
    f.dialog().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog()));
    f.countEdit()->setFocus();

    bool stayedThroughRepeats = false;
    QTimer::singleShot(50, [&] {
        QMessageBox *box = openMessage();
        if (!box)
            return;
        for (int repeat = 0; repeat < 3; ++repeat) {
            windowKey(box, QEvent::KeyRelease, Qt::Key_Return, true);
            windowKey(box, QEvent::KeyPress, Qt::Key_Return, true);
        }
        QTest::qWait(100);
        stayedThroughRepeats = box->isVisible() && !f.counting();
        windowKey(box, QEvent::KeyRelease, Qt::Key_Return);
        windowKey(box, QEvent::KeyPress, Qt::Key_Return); // a new press: dismissed
    });
    windowKey(&f.dialog(), QEvent::KeyPress, Qt::Key_Return);

    QVERIFY(stayedThroughRepeats);
    QTRY_VERIFY(!openMessage());
    windowKey(&f.dialog(), QEvent::KeyRelease, Qt::Key_Return);
    QVERIFY(f.counting());
    QCOMPARE(f.dialog().windowTitle(), "5000 Minutes");
    platform::setMessageBoxHandler(recording);
}

// The dialogs opened from the window's menu end a held key as the message does.
void tst_GoPaths::enterThatClosesTheAboutBoxDoesNotPressGo()
{
    TimerDlgFixture f(countdownSettings("60", settings::unit::Seconds, 0, "0"));
    f.dialog().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog()));

    bool closed = false;
    QTimer::singleShot(50, [&] {
        QWidget *about = QApplication::activeModalWidget();
        if (!about || about == &f.dialog())
            return;
        windowKey(about, QEvent::KeyPress, Qt::Key_Return);
        closed = !about->isVisible();
    });
    f.dialog().sendSysCommand(IDM_ABOUTBOX);
    QVERIFY(closed);
    for (int repeat = 0; repeat < 3; ++repeat) {
        windowKey(&f.dialog(), QEvent::KeyRelease, Qt::Key_Return, true);
        windowKey(&f.dialog(), QEvent::KeyPress, Qt::Key_Return, true);
    }
    windowKey(&f.dialog(), QEvent::KeyRelease, Qt::Key_Return);
    QTest::qWait(100);
    QVERIFY(!f.counting());

    windowKey(&f.dialog(), QEvent::KeyPress, Qt::Key_Return); // a new press is Go
    windowKey(&f.dialog(), QEvent::KeyRelease, Qt::Key_Return);
    QTRY_VERIFY(f.counting());
}

QTEST_MAIN(tst_GoPaths)
#include "tst_gopaths.moc"
