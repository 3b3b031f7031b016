/*
 * Opens each of four dialogs in every language found and at five font sizes, then measures whether
 * the controls have room. One test compares the space a text needs with the space its control has
 * and looks for texts that overlap; the other checks that controls keep clear of their group's
 * frame. Both use the same table of rows, in which a dialog is a function that builds it. The
 * order matters in both: scratch store and translations come first, then the font, and only then
 * the dialog, because it takes its texts and sizes from them when it is created.
 */
#include "platform/ui/AccessKey.h"
#include "platform/ui/Translations.h"
#include "support/ScratchSettings.h"
#include "ui/AboutDlg.h"
#include "ui/DefaultsDlg.h"
#include "ui/StartWhenDlg.h"
#include "ui/TimerDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

// Dialog units follow the font, so no control's text is cut off whatever
// the font size, the screen's scale or the language.
class tst_DialogLayout : public QObject
{
    Q_OBJECT

private slots:
    void noTextIsClipped_data();
    void noTextIsClipped();
    // Hands on to the other table, so a dialog or font size added there is covered by both tests.
    void everyControlStaysInsideItsFrame_data() { noTextIsClipped_data(); }
    void everyControlStaysInsideItsFrame();
};

namespace {
using DialogMaker = std::function<std::unique_ptr<platform::CDialog>()>;
}
// Lets the function type travel through Qt's test table, which stores its cells as QVariant. The
// macro has to stand at global scope, hence the break between the two unnamed namespaces.
Q_DECLARE_METATYPE(DialogMaker)

void tst_DialogLayout::noTextIsClipped_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("language");

    // Holds makers and not finished dialogs, since a dialog built here would already have its font
    // and language fixed.
    const QList<QPair<const char *, DialogMaker>> dialogs{
        {"countdown", [] { return std::make_unique<CTimerDlg>(); }},
        {"defaults", [] { return std::make_unique<CDefaultsDlg>(); }},
        {"about", [] { return std::make_unique<CAboutDlg>(); }},
        {"start when",
         [] { return std::make_unique<CStartWhenDlg>(nullptr, std::vector<triggers::Wish>{}); }},
    };
    // English is listed by hand, so there are rows even if no catalogue is found. The others come
    // from the file names: the part after the first underscore and up to the first dot, so
    // "app_pt_BR.qm" gives "pt_BR".
    QStringList languages{"en"};
    for (const QString &catalogue : QDir(":/i18n").entryList())
        languages << catalogue.section('_', 1).section('.', 0, 0);
    // A catalogue for "en", or two for the same language, would otherwise produce rows with the
    // same name.
    languages.removeDuplicates();
    for (const auto &[name, make] : dialogs) {
        for (const QString &language : std::as_const(languages)) {
            for (int pointSize : {7, 9, 12, 16, 24})
                QTest::addRow("%s %s %dpt", name, qPrintable(language), pointSize)
                    << make << pointSize << language;
        }
    }
}

namespace {
// The dialog as a user sees it, in that language and font size.
std::unique_ptr<platform::CDialog> shown(const DialogMaker &make, int pointSize)
{
    // The font is set for the whole application and stays set after the row, which does no harm as
    // each row sets its own size before building its dialog.
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    QApplication::setFont(font);
    auto dialog = make();
    dialog->create();
    dialog->show();
    return dialog;
}
} // namespace

void tst_DialogLayout::noTextIsClipped()
{
    QFETCH(DialogMaker, make);
    QFETCH(int, pointSize);
    QFETCH(QString, language);

    ScratchSettings scratch;
    // Has to outlive the dialog; as it is declared first, it is destroyed after it.
    const platform::Translations translations("noctavo2", QLocale(language));
    const auto dialog = shown(make, pointSize);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QRect inside = dialog->rect();
    QList<QRect> texts; // where the static texts' words land
    for (QWidget *control : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Controls the dialog keeps hidden take up no room on the screen, so they are not
        // measured.
        if (!control->isVisibleTo(dialog.get()))
            continue;
        const QString name = control->objectName() + " " + control->accessibleName();
        QVERIFY2(inside.contains(control->geometry()),
                 qPrintable(name + " lies outside the dialog"));
        // Stays 0 for labels, which are checked by lines instead, and for controls of other kinds,
        // which then pass the width check at the end.
        int needed = 0;
        // Push buttons are tried first because they are abstract buttons too. For them only the
        // text counts, so an advance of 60 px needs 64; check boxes and radio buttons use the size
        // hint, which includes the indicator.
        if (auto *button = qobject_cast<QPushButton *>(control))
            needed = button->fontMetrics().horizontalAdvance(
                         platform::withoutAccessKey(button->text())) +
                     4; // text and a small margin
        else if (qobject_cast<QAbstractButton *>(control))
            needed = control->sizeHint().width();
        else if (auto *label = qobject_cast<QLabel *>(control)) {
            // Wraps the text at the label's real width but with ten times its height, so that a
            // text that is too long shows its full number of lines.
            const QFontMetrics metrics = label->fontMetrics();
            const QRect wrapped = metrics.boundingRect(
                QRect(0, 0, label->width(), 10 * label->height()), Qt::TextWordWrap, label->text());
            // In whole lines: the bounding box may round a line up by a pixel.
            const int lines = qRound(double(wrapped.height()) / metrics.lineSpacing());
            // The area the words cover, not the whole label: labels may overlap in their empty
            // parts as long as their texts do not.
            const QRect used(label->pos(), QSize(wrapped.width(), lines * metrics.height()));
            QVERIFY2(used.height() <= label->height(),
                     qPrintable(QString("%1 needs %2 lines, has room for %3")
                                    .arg(label->text())
                                    .arg(lines)
                                    .arg(label->height() / metrics.height())));
            for (const QRect &other : std::as_const(texts))
                QVERIFY2(!used.intersects(other),
                         qPrintable(label->text() + " runs into another text"));
            texts << used;
        }
        QVERIFY2(
            needed <= control->width(),
            qPrintable(
                QString("%1 needs %2 px, has %3").arg(name).arg(needed).arg(control->width())));
    }
}

// A box that widens for a long text stops short of its group's frame: a
// text that runs into the frame, or past it, reads as cut off.
void tst_DialogLayout::everyControlStaysInsideItsFrame()
{
    QFETCH(DialogMaker, make);
    QFETCH(int, pointSize);
    QFETCH(QString, language);

    ScratchSettings scratch;
    const platform::Translations translations("noctavo2", QLocale(language));
    const auto dialog = shown(make, pointSize);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    constexpr int ClearOfFrame = 2; // px between a control and the frame's line
    const auto children = dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // The frames are siblings of the controls, not their parents, so which control belongs to
    // which group has to be worked out from positions.
    for (const QGroupBox *group : dialog->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
        const QRect frame = group->geometry();
        // Narrows the frame at the sides only. A frame from x = 10 to 209 leaves 12 to 207, so a
        // control ending at 208 fails.
        const QRect inside = frame.adjusted(ClearOfFrame, 0, -ClearOfFrame, 0);
        for (const QWidget *control : children) {
            // A control belongs to the frame that contains its top left corner. Testing the whole
            // control here would skip exactly those that stick out on the right.
            if (control == group || !control->isVisibleTo(dialog.get()) ||
                !frame.contains(control->geometry().topLeft()))
                continue;
            QVERIFY2(
                inside.contains(control->geometry()),
                qPrintable(QString("%1 (%2) reaches %3px, its frame \"%4\" %5px")
                               .arg(control->objectName(), control->property("text").toString())
                               .arg(control->geometry().right())
                               .arg(group->title())
                               .arg(frame.right())));
        }
    }
}

QTEST_MAIN(tst_DialogLayout)
#include "tst_dialoglayout.moc"
