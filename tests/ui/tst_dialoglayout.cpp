#include "ScratchSettings.h"
#include "ui/TimerDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

// Dialog units follow the font, so no control's text is cut off whatever
// the font size or the screen's scale.
class tst_DialogLayout : public QObject
{
    Q_OBJECT

private slots:
    void noTextIsClipped_data();
    void noTextIsClipped();
};

namespace {
using DialogMaker = std::function<std::unique_ptr<platform::CDialog>()>;
}
Q_DECLARE_METATYPE(DialogMaker)

void tst_DialogLayout::noTextIsClipped_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<int>("pointSize");

    const QList<QPair<const char *, DialogMaker>> dialogs{
        {"countdown", [] { return std::make_unique<CTimerDlg>(); }},
    };
    for (const auto &[name, make] : dialogs) {
        for (int pointSize : {7, 9, 12, 16, 24})
            QTest::addRow("%s %dpt", name, pointSize) << make << pointSize;
    }
}

void tst_DialogLayout::noTextIsClipped()
{
    QFETCH(DialogMaker, make);
    QFETCH(int, pointSize);

    ScratchSettings scratch;
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    QApplication::setFont(font);

    const auto dialog = make();
    dialog->create();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QRect inside = dialog->rect();
    for (QWidget *control : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisibleTo(dialog.get()))
            continue;
        const QString name = control->objectName() + " " + control->accessibleName();
        QVERIFY2(inside.contains(control->geometry()), qPrintable(name + " lies outside the dialog"));
        int needed = 0;
        if (auto *button = qobject_cast<QPushButton *>(control))
            needed = button->fontMetrics().horizontalAdvance(button->text()) + 4; // text and a small margin
        else if (qobject_cast<QAbstractButton *>(control))
            needed = control->sizeHint().width();
        QVERIFY2(needed <= control->width(),
                 qPrintable(QString("%1 needs %2 px, has %3").arg(name).arg(needed).arg(control->width())));
    }
}

QTEST_MAIN(tst_DialogLayout)
#include "tst_dialoglayout.moc"
