#include "platform/ui/AccessKey.h"
#include "platform/ui/Translations.h"
#include "support/ScratchSettings.h"
#include "support/ShippedLanguages.h"
#include "ui/AboutDlg.h"
#include "ui/DefaultsDlg.h"
#include "ui/StartWhenDlg.h"
#include "ui/TimerDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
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
    void everyControlStaysInsideItsFrame_data() { noTextIsClipped_data(); }
    void everyControlStaysInsideItsFrame();
    void noTextRunsUnderAnotherControl_data() { noTextIsClipped_data(); }
    void noTextRunsUnderAnotherControl();
    void everyCharacterHasAGlyph_data();
    void everyCharacterHasAGlyph();
};

namespace {
using DialogMaker = std::function<std::unique_ptr<platform::CDialog>()>;
} // namespace
Q_DECLARE_METATYPE(DialogMaker)

namespace {

const QList<QPair<const char *, DialogMaker>> &dialogs()
{
    static const QList<QPair<const char *, DialogMaker>> all{
        {"countdown", [] { return std::make_unique<CTimerDlg>(); }},
        {"defaults", [] { return std::make_unique<CDefaultsDlg>(); }},
        {"about", [] { return std::make_unique<CAboutDlg>(); }},
        {"start when",
         [] { return std::make_unique<CStartWhenDlg>(nullptr, std::vector<triggers::Wish>{}); }},
    };
    return all;
}

} // namespace

void tst_DialogLayout::noTextIsClipped_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("language");

    for (const auto &[name, make] : dialogs()) {
        for (const QString &language : shippedLanguages()) {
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
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    QApplication::setFont(font);
    auto dialog = make();
    dialog->create();
    dialog->show();
    return dialog;
}

// Where a static text's wrapped lines land, in whole lines (the bounding box
// may round a line up by a pixel), however many the label has room for.
QRect usedByText(const QLabel *label)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, label->width(), 10 * label->height()),
                                               Qt::TextWordWrap, label->text());
    const int lines = qRound(double(wrapped.height()) / metrics.lineSpacing());
    return {label->pos(), QSize(wrapped.width(), lines * metrics.height())};
}
} // namespace

void tst_DialogLayout::noTextIsClipped()
{
    QFETCH(DialogMaker, make);
    QFETCH(int, pointSize);
    QFETCH(QString, language);

    ScratchSettings scratch;
    const platform::Translations translations("noctavo2", QLocale(language));
    const auto dialog = shown(make, pointSize);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QRect inside = dialog->rect();
    QList<QRect> texts; // where the static texts' words land
    for (QWidget *control : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisibleTo(dialog.get()))
            continue;
        const QString name = control->objectName() + " " + control->accessibleName();
        QVERIFY2(inside.contains(control->geometry()),
                 qPrintable(name + " lies outside the dialog"));
        int needed = 0;
        if (auto *button = qobject_cast<QPushButton *>(control))
            needed = button->fontMetrics().horizontalAdvance(
                         platform::withoutAccessKey(button->text())) +
                     4; // text and a small margin
        else if (qobject_cast<QAbstractButton *>(control))
            needed = control->sizeHint().width();
        else if (auto *label = qobject_cast<QLabel *>(control)) {
            const QFontMetrics metrics = label->fontMetrics();
            const QRect used = usedByText(label);
            const int lines = used.height() / metrics.height();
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

namespace {
// Where a control's own text is drawn: a label's wrapped lines, a check box's
// or radio button's box and text; none for a control that draws no text
// beside itself.
QRect textArea(const QWidget *control)
{
    if (qobject_cast<const QGroupBox *>(control) || qobject_cast<const QPushButton *>(control))
        return {};
    if (qobject_cast<const QAbstractButton *>(control)) {
        // One line, centred in the button's height (rows of the same group
        // may share a unit of their boxes).
        const int line = control->fontMetrics().height();
        return {QPoint(control->x(), control->y() + (control->height() - line) / 2),
                QSize(std::min(control->sizeHint().width(), control->width()), line)};
    }
    if (auto *label = qobject_cast<const QLabel *>(control))
        return usedByText(label);
    return {};
}
} // namespace

// A control drawn over the text beside it hides part of that text (and
// perhaps its access key), however wide the text's own box was made.
void tst_DialogLayout::noTextRunsUnderAnotherControl()
{
    QFETCH(DialogMaker, make);
    QFETCH(int, pointSize);
    QFETCH(QString, language);

    ScratchSettings scratch;
    const platform::Translations translations("noctavo2", QLocale(language));
    const auto dialog = shown(make, pointSize);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QList<QWidget *> controls;
    for (QWidget *control : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(dialog.get()) && !qobject_cast<QGroupBox *>(control))
            controls << control;
    QStringList faults;
    for (const QWidget *control : std::as_const(controls)) {
        const QRect text = textArea(control);
        if (text.isEmpty())
            continue;
        for (const QWidget *other : std::as_const(controls)) {
            // What the other control draws: a text's box beyond it is bare.
            const QRect drawn = textArea(other).isEmpty() ? other->geometry() : textArea(other);
            if (other != control && text.intersects(drawn))
                faults << QString("%1 (%2) runs under %3 (%4 px of %5)")
                              .arg(control->objectName(), control->property("text").toString(),
                                   other->objectName())
                              .arg(text.intersected(drawn).width())
                              .arg(text.width());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void tst_DialogLayout::everyCharacterHasAGlyph_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<QString>("language");
    for (const auto &[name, make] : dialogs()) {
        for (const QString &language : shippedLanguages())
            QTest::addRow("%s %s", name, qPrintable(language)) << make << language;
    }
}

// The fonts installed show every character of every text: measured in the
// boxes drawn for missing glyphs, the widths above would say nothing.
void tst_DialogLayout::everyCharacterHasAGlyph()
{
    QFETCH(DialogMaker, make);
    QFETCH(QString, language);

    ScratchSettings scratch;
    const platform::Translations translations("noctavo2", QLocale(language));
    const auto dialog = shown(make, 9);
    QStringList texts{dialog->windowTitle()};
    for (const QWidget *control : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        texts << control->property("text").toString() << control->property("title").toString();
    for (const QString &text : std::as_const(texts)) {
        QTextLayout layout(platform::withoutAccessKey(text).replace('\n', ' '), dialog->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            QVERIFY2(!run.glyphIndexes().contains(0),
                     qPrintable(text + " has characters that no font installed shows"));
    }
}

QTEST_MAIN(tst_DialogLayout)
#include "tst_dialoglayout.moc"
