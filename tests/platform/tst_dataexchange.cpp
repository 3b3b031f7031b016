/*
 * Pushes members into a dialog's controls with updateData(false) and pulls them back with
 * updateData(true), for radio groups and a trackbar. Both directions run through the one
 * DoDataExchange() of ExchangeDialog, so a test sets a member, pushes, looks at the controls, then
 * pulls and looks at the member again. The dialog has to be created before either step, as the
 * controls are looked up by id.
 */
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"

#include <QAbstractButton>
#include <QSlider>
#include <QTest>

using namespace platform;

namespace {

constexpr ControlTemplate Controls[] = {
    {IDOK, ControlKind::DefaultPushButton, "OK", 4, 4, 40, 14},
    {10, ControlKind::AutoRadioButton, "A", 4, 20, 40, 10, StartsGroup},
    {11, ControlKind::AutoRadioButton, "B", 4, 30, 40, 10},
    {12, ControlKind::AutoRadioButton, "C", 4, 40, 40, 10},
    {20, ControlKind::AutoRadioButton, "X", 50, 20, 40, 10, StartsGroup},
    {21, ControlKind::AutoRadioButton, "Y", 50, 30, 40, 10},
    {30, ControlKind::Trackbar, "", 4, 60, 90, 11},
};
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
        // The ids go in group order, so the names come out in a fixed order and can be compared as
        // a list.
        for (int id : {10, 11, 12, 20, 21}) {
            if (item<QAbstractButton>(id)->isChecked())
                names << item<QAbstractButton>(id)->text();
        }
        return names;
    }

protected:
    void DoDataExchange(CDataExchange *pDX) override
    {
        // Only the first id of a group is passed. The member is the index counted from there: in
        // the group at 10, index 2 is button 12, "C".
        exchangeRadio(pDX, 10, first);
        exchangeRadio(pDX, 20, second);
        exchangeSlider(pDX, 30, position);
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
    // Starts from B, so that a push outside the group has a check mark to clear and does not pass
    // just because none was set.
    dialog.first = 1;
    dialog.updateData(false);
    QCOMPARE(dialog.checked(), (QStringList{"B", "X"}));

    dialog.first = pushed;
    dialog.updateData(false);
    QCOMPARE(dialog.checked(), checked);
    // 99 is no expected result in any row, so the value compared below must have come from the
    // pull.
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
    // One click in each group: 21 is the second button of its group, index 1, and 12 the third of
    // its own, index 2.
    click(21);
    click(12);
    QVERIFY(dialog.updateData(true));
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
    // With 390 pushed, the slider stands at 100 while the member is still 390; only the pull below
    // brings it to 100.
    QCOMPARE(dialog.position, pushed); // the push leaves the member alone
    QVERIFY(dialog.updateData(true));
    QCOMPARE(dialog.position, shown);
}

QTEST_MAIN(tst_DataExchange)
#include "tst_dataexchange.moc"
