/*
 * Moves values between dialog members and controls, and checks how typed integers are read,
 * validated and reported. updateData(false) pushes and updateData(true) pulls, both through the
 * dialog's own DoDataExchange(), whose order of calls is also the order in which fields are
 * handled. A pull stops at the first field that fails: it returns false, gives one message and
 * leaves later members as they were. Most tests of such failures collect the message in a
 * MessageRecorder; the last one lets the real box open and answers it from a timer.
 */
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "support/MessageRecorder.h"
#include "support/ValidationTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <climits>

using namespace platform;

namespace {

// clang-format off
constexpr ControlTemplate Controls[] = {
    {IDOK, ControlKind::DefaultPushButton, "OK", 4, 4, 40, 14},
    {10, ControlKind::AutoRadioButton, "A", 4, 20, 40, 10, StartsGroup},
    {11, ControlKind::AutoRadioButton, "B", 4, 30, 40, 10},
    {12, ControlKind::AutoRadioButton, "C", 4, 40, 40, 10},
    {20, ControlKind::AutoRadioButton, "X", 50, 20, 40, 10, StartsGroup},
    {21, ControlKind::AutoRadioButton, "Y", 50, 30, 40, 10},
    {30, ControlKind::Trackbar, "", 4, 60, 90, 11},
};
// clang-format on
constexpr DialogTemplate Template{1, "exchange", 100, 80, ModalFrame, Controls};

// Two radio groups and a trackbar, exchanged with three members.
class ExchangeDialog : public CDialog
{
public:
    ExchangeDialog() : CDialog(Template) {}

    int first = 0;
    int second = 0;
    int position = 0;

    QStringList checked() const
    {
        QStringList names;
        // Group by group and top to bottom, which is the order of names the expected lists rely
        // on.
        for (int id : {10, 11, 12, 20, 21}) {
            if (item<QAbstractButton>(id)->isChecked())
                names << item<QAbstractButton>(id)->text();
        }
        return names;
    }

protected:
    void DoDataExchange(CDataExchange *pDX) override
    {
        // The first id stands for the whole group and the member holds an index, not an id: 1 in
        // the group at 20 means button 21, "Y".
        exchangeRadio(pDX, 10, first);
        exchangeRadio(pDX, 20, second);
        exchangeSlider(pDX, 30, position);
    }
};

// clang-format off
constexpr ControlTemplate CountControls[] = {
    {IDOK, ControlKind::DefaultPushButton, "OK", 4, 4, 40, 14},
    {40, ControlKind::Edit, "", 4, 20, 40, 12, DigitsOnly},
    {41, ControlKind::AutoCheckBox, "Box", 4, 36, 40, 10},
};
// clang-format on
constexpr DialogTemplate CountTemplate{2, "count", 100, 60, ModalFrame, CountControls};

// A count in 0 to 3000, then a check box exchanged after it.
class CountDialog : public CDialog
{
public:
    CountDialog() : CDialog(CountTemplate) {}

    int count = 0;
    int box = 0;

    QLineEdit *edit() { return item<QLineEdit>(40); }

protected:
    void DoDataExchange(CDataExchange *pDX) override
    {
        exchangeInt(pDX, 40, count);
        // Has to follow the exchange, since it looks at the value just read into count. That value
        // is already stored when the check fails: "-5" gives the range message and leaves count at
        // -5.
        validateRange(pDX, count, 0, 3000);
        // Comes last so that a failure in the count shows as a box that was not read.
        exchangeCheck(pDX, 41, box);
    }
};

} // namespace

class tst_DataExchange : public QObject
{
    Q_OBJECT

private slots:
    void radioIndexPushedAndReadBack_data();
    void radioIndexPushedAndReadBack();
    void groupsAreIndependent();
    void trackbarPositionOutsideRangeShowsAtItsEnd_data();
    void trackbarPositionOutsideRangeShowsAtItsEnd();
    void countReadBack_data();
    void countReadBack();
    void failedFieldTakesFocusWithTextSelectedAndStopsTheRun_data();
    void failedFieldTakesFocusWithTextSelectedAndStopsTheRun();
    void pushNeverValidates();
    void realMessageBoxHasAppTitleAndWarning();
};

void tst_DataExchange::radioIndexPushedAndReadBack_data()
{
    QTest::addColumn<int>("pushed");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<int>("readBack");

    QTest::newRow("first") << 0 << QStringList{"A", "X"} << 0;
    QTest::newRow("last") << 2 << QStringList{"C", "X"} << 2;
    // Outside the group: none is checked, and none reads back as -1.
    QTest::newRow("one past the last") << 3 << QStringList{"X"} << -1;
    QTest::newRow("negative") << -1 << QStringList{"X"} << -1;
    QTest::newRow("far off") << 1000 << QStringList{"X"} << -1;
}

void tst_DataExchange::radioIndexPushedAndReadBack()
{
    QFETCH(int, pushed);
    QFETCH(QStringList, checked);
    QFETCH(int, readBack);

    ExchangeDialog dialog;
    dialog.create();
    // B is checked first, so the rows outside the group must really clear a mark.
    dialog.first = 1;
    dialog.updateData(false);
    QCOMPARE(dialog.checked(), (QStringList{"B", "X"}));

    dialog.first = pushed;
    dialog.updateData(false);
    QCOMPARE(dialog.checked(), checked);
    // No row expects 99, so a pull that wrote nothing would be noticed.
    dialog.first = 99;
    QVERIFY(dialog.updateData(true));
    QCOMPARE(dialog.first, readBack);
}

void tst_DataExchange::groupsAreIndependent()
{
    ExchangeDialog dialog;
    dialog.create();
    dialog.show();
    const auto click = [&](int id) { // on the mark: the short texts leave the middle empty
        QAbstractButton *radio = dialog.item<QAbstractButton>(id);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, radio->height() / 2));
    };
    click(21);
    click(12);
    QVERIFY(dialog.updateData(true));
    // Buttons 12 and 21 are the third and second of their groups, hence 2 and 1. Had the five
    // buttons formed one group, the second click would have cleared the first.
    QCOMPARE(dialog.first, 2);
    QCOMPARE(dialog.second, 1);
    QCOMPARE(dialog.checked(), (QStringList{"C", "Y"}));
}

void tst_DataExchange::trackbarPositionOutsideRangeShowsAtItsEnd_data()
{
    QTest::addColumn<int>("pushed");
    QTest::addColumn<int>("shown");

    QTest::newRow("inside") << 42 << 42;
    QTest::newRow("below") << -5 << 0;
    QTest::newRow("above") << 390 << 100;
}

void tst_DataExchange::trackbarPositionOutsideRangeShowsAtItsEnd()
{
    QFETCH(int, pushed);
    QFETCH(int, shown);

    ExchangeDialog dialog;
    dialog.create();
    dialog.position = pushed;
    dialog.updateData(false);
    QCOMPARE(dialog.item<QSlider>(30)->value(), shown);
    // For -5 the slider shows 0 and the member still holds -5 here; it becomes 0 with the pull
    // that follows.
    QCOMPARE(dialog.position, pushed); // the push leaves the member alone
    QVERIFY(dialog.updateData(true));
    QCOMPARE(dialog.position, shown);
}

// An empty message column means that the pull succeeds. Text with no integer at its start leaves
// the old 7 in place, while a number out of range is stored before it is refused.
void tst_DataExchange::countReadBack_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("count"); // read back from 7

    QTest::newRow("plain") << "25"
                           << "" << 25;
    QTest::newRow("empty") << "" << IntegerMessage << 7;
    QTest::newRow("blanks then digits") << " \t 7"
                                        << "" << 7;
    QTest::newRow("plus sign") << "+12"
                               << "" << 12;
    // Reading ends at the first character that is no digit, so this gives 12, whereas "x1" below
    // has no number to start with and fails.
    QTest::newRow("digits then text") << "12abc"
                                      << "" << 12;
    QTest::newRow("word") << "x1" << IntegerMessage << 7;
    QTest::newRow("lone sign") << "-" << IntegerMessage << 7;
    // Blanks may come before the sign but not after it.
    QTest::newRow("blank between sign and digits") << "- 5" << IntegerMessage << 7;
    QTest::newRow("negative") << "-5" << CountRangeMessage << -5;
    QTest::newRow("upper bound") << "3000"
                                 << "" << 3000;
    QTest::newRow("above range") << "3001" << CountRangeMessage << 3001;
    // Too long for 32 bits saturates, so it never wraps into range.
    QTest::newRow("2^31 saturates") << "2147483648" << CountRangeMessage << INT_MAX;
    QTest::newRow("2^32 is not 0") << "4294967296" << CountRangeMessage << INT_MAX;
    // Cut to 32 bits this would be 1, a valid count; held at INT_MAX it is refused.
    QTest::newRow("2^32 + 1 is not 1") << "4294967297" << CountRangeMessage << INT_MAX;
    QTest::newRow("2^32 - 1 is not -1") << "4294967295" << CountRangeMessage << INT_MAX;
    QTest::newRow("long negative") << "-99999999999" << CountRangeMessage << INT_MIN;
    // The digit is the 64th character here and is cut off, leaving only blanks. In the next row 5
    // is the 63rd and 8 the 64th, so 5 is read.
    QTest::newRow("only the first 63 characters count")
        << QString(63, ' ') + "5" << IntegerMessage << 7;
    QTest::newRow("digits within the first 63 characters") << QString(62, ' ') + "58"
                                                           << "" << 5;
}

void tst_DataExchange::countReadBack()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, count);

    MessageRecorder messages;
    CountDialog dialog;
    dialog.create();
    dialog.count = 7;
    // setText() gets letters and signs into the field although it is DigitsOnly, so the reading
    // itself has to cope with them.
    dialog.edit()->setText(typed);
    QCOMPARE(dialog.updateData(true), message.isEmpty());
    // Exactly one message for a failure: a value that could not be read is not reported a second
    // time by the range check.
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(dialog.count, count);
    QCOMPARE(dialog.edit()->text(), typed); // the field is left as typed
}

void tst_DataExchange::failedFieldTakesFocusWithTextSelectedAndStopsTheRun_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("not an integer") << "soon" << IntegerMessage;
    QTest::newRow("out of range") << "5000" << CountRangeMessage;
}

void tst_DataExchange::failedFieldTakesFocusWithTextSelectedAndStopsTheRun()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);

    MessageRecorder messages;
    CountDialog dialog;
    dialog.create();
    dialog.show();
    // A widget counts as the application's focus widget only in an active window, so the dialog is
    // shown and activated first.
    QApplication::setActiveWindow(&dialog);
    // Focus starts on another control, so finding it in the edit later shows that the failure
    // moved it.
    dialog.item<QAbstractButton>(IDOK)->setFocus();
    dialog.edit()->setText(typed);
    // Checked on screen while the member is still 0; the two differ until a pull gets as far as
    // the box.
    dialog.item<QAbstractButton>(41)->setChecked(true);

    QVERIFY(!dialog.updateData(true));
    QCOMPARE(messages.texts, QStringList{message});
    QCOMPARE(QApplication::focusWidget(), dialog.edit());
    QCOMPARE(dialog.edit()->selectedText(), typed);
    QCOMPARE(dialog.box, 0); // the field after the failing one is not read

    // With the text put right, the same dialog pulls through to the end, which shows that only the
    // failure kept the box from being read.
    dialog.edit()->setText("12");
    QVERIFY(dialog.updateData(true));
    QCOMPARE(dialog.box, 1);
}

void tst_DataExchange::pushNeverValidates()
{
    MessageRecorder messages;
    CountDialog dialog;
    dialog.create();
    // Above the limit of 3000: a pull would refuse it, the push shows it and succeeds.
    dialog.count = 5000;
    dialog.box = 1;
    QVERIFY(dialog.updateData(false));
    QCOMPARE(dialog.edit()->text(), "5000");
    QVERIFY(dialog.item<QAbstractButton>(41)->isChecked());
    QVERIFY(messages.texts.isEmpty());
}

void tst_DataExchange::realMessageBoxHasAppTitleAndWarning()
{
    // Set before the box opens, as its title is expected to be this name.
    QCoreApplication::setApplicationName("noctavo2");
    CountDialog dialog;
    dialog.create();
    dialog.show();
    dialog.edit()->setText("5000");

    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Queued before updateData(), which does not return while the modal box is open. The timer
    // fires in the box's own event loop, copies what is to be compared and clicks OK, without
    // which the test would hang.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    QVERIFY(!dialog.updateData(true));

    QCOMPARE(text, CountRangeMessage);
    QCOMPARE(title, "noctavo2");
    QCOMPARE(icon, QMessageBox::Warning);
}

QTEST_MAIN(tst_DataExchange)
#include "tst_dataexchange.moc"
