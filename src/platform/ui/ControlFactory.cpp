#include "platform/ui/ControlFactory.h"

#include "platform/ui/AccessKey.h"
#include "platform/ui/DialogUnits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QToolTip>
#include <QValidator>

#include <algorithm>

namespace platform {

namespace {
// Only the digits 0 to 9, typed or pasted. A regular expression would do the
// same, but load and compile the regex engine before the window shows.
class DigitsOnlyValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
        return std::all_of(input.cbegin(), input.cend(), isDigit) ? Acceptable : Invalid;
    }
};

// The trackbar's tooltip style: its position shows by the thumb while the
// thumb is dragged and whenever the keyboard moves it.
void showPositionTips(QSlider *slider)
{
    const auto showTip = [slider] {
        const int thumb = slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider);
        const int x =
            QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(),
                                            slider->sliderPosition(), slider->width() - thumb) +
            thumb / 2;
        QToolTip::showText(slider->mapToGlobal(QPoint(x, 0)),
                           QString::number(slider->sliderPosition()), slider);
    };
    // Actions come after the position has moved but before the value follows.
    QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, showTip);
    QObject::connect(slider, &QAbstractSlider::sliderPressed, slider, showTip);
    QObject::connect(slider, &QAbstractSlider::sliderReleased, slider, &QToolTip::hideText);
}

// A group box that names a control beside it, not inside it: its access key
// moves the focus there, as a label's does to its buddy.
class LabelBox : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;
    void setBuddy(QWidget *buddy) { m_buddy = buddy; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut && m_buddy) {
            m_buddy->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        return QGroupBox::event(event);
    }

private:
    QWidget *m_buddy = nullptr;
};
} // namespace

ControlFactory::ControlFactory(QWidget *dialog, const DialogUnits &units,
                               const DialogTemplate &dialogTemplate)
    : m_dialog(dialog), m_units(units), m_controls(dialogTemplate.controls),
      m_context(dialogTemplate.translationContext)
{
}

QString ControlFactory::translated(const char *text) const
{
    if (!m_context || !*text)
        return QString::fromUtf8(text);
    return QCoreApplication::translate(m_context, text);
}

// A control without text of its own is named, for screen readers, by the
// static text just above it, or else by the group box around it.
const ControlTemplate *ControlFactory::labelFor(const ControlTemplate &control) const
{
    const ControlTemplate *label = nullptr;
    for (const ControlTemplate &other : m_controls) {
        const bool overlapsAcross =
            other.x < control.x + control.cx && control.x < other.x + other.cx;
        if (other.kind == ControlKind::Static && overlapsAcross &&
            other.y + other.cy <= control.y && (!label || other.y > label->y))
            label = &other;
    }
    if (label)
        return label;
    return enclosingGroup(control);
}

const ControlTemplate *ControlFactory::enclosingGroup(const ControlTemplate &control) const
{
    for (const ControlTemplate &other : m_controls) {
        const bool encloses = &other != &control && other.x <= control.x && other.y <= control.y &&
                              control.x + control.cx <= other.x + other.cx &&
                              control.y + control.cy <= other.y + other.cy;
        if (other.kind == ControlKind::GroupBox && encloses)
            return &other;
    }
    return nullptr;
}

int ControlFactory::rightLimitOf(const ControlTemplate &control) const
{
    // Inside a group, the frame is the edge, with the gap a label keeps from it.
    constexpr int GapToFrame = 2;
    if (const ControlTemplate *group = enclosingGroup(control))
        return m_units.toPixelsX(group->x + group->cx - GapToFrame);
    return m_dialog->width();
}

void ControlFactory::linkLabels()
{
    QSet<const ControlTemplate *> linked; // a label leads to the first control it names
    for (const ControlTemplate &control : m_controls) {
        const ControlTemplate *label = *control.text ? nullptr : labelFor(control);
        if (!label || linked.contains(label))
            continue;
        linked.insert(label);
        if (auto *text = qobject_cast<QLabel *>(m_made.value(label)))
            text->setBuddy(m_made.value(&control));
        else if (auto *box = dynamic_cast<LabelBox *>(m_made.value(label)))
            box->setBuddy(m_made.value(&control));
    }
}

QWidget *ControlFactory::make(const ControlTemplate &control)
{
    QWidget *widget = makeWidget(control);
    widget->setGeometry(m_units.toPixels(control.x, control.y, control.cx, control.cy));
    // The desktop's check and radio marks keep their size while the dialog
    // units follow the font: a box whose text would be cut off takes the
    // width it needs, as far as its group's frame or the dialog's edge.
    if (control.kind == ControlKind::AutoCheckBox || control.kind == ControlKind::AutoRadioButton) {
        const int needed = qMin(widget->sizeHint().width(), rightLimitOf(control) - widget->x());
        widget->resize(qMax(widget->width(), needed), widget->height());
    }
    if (control.id != NoId)
        widget->setObjectName(QStringLiteral("id%1").arg(control.id));
    if (!*control.text) {
        const ControlTemplate *label = labelFor(control);
        widget->setAccessibleName(label ? nameText(translated(label->text)) : QString());
    }
    if (control.styles & NoTabStop)
        widget->setFocusPolicy(Qt::ClickFocus);
    if (control.styles & Hidden)
        widget->hide();
    m_made.insert(&control, widget);
    return widget;
}

QWidget *ControlFactory::makeWidget(const ControlTemplate &control)
{
    const QString text = translated(control.text);
    switch (control.kind) {
    case ControlKind::DefaultPushButton:
    case ControlKind::PushButton:
    case ControlKind::FlatPushButton: {
        auto *button = new QPushButton(text, m_dialog);
        button->setDefault(control.kind == ControlKind::DefaultPushButton);
        button->setFlat(control.kind == ControlKind::FlatPushButton);
        return button;
    }
    case ControlKind::GroupBox: {
        auto *box = new LabelBox(text, m_dialog);
        box->setFocusPolicy(Qt::NoFocus);
        box->lower(); // a frame behind the controls it surrounds
        return box;
    }
    case ControlKind::Static: {
        auto *label = new QLabel(text, m_dialog);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Edit: {
        auto *edit = new QLineEdit(m_dialog);
        if (control.styles & Centred)
            edit->setAlignment(Qt::AlignCenter);
        edit->setFrame(control.styles & Bordered);
        if (control.styles & DigitsOnly)
            edit->setValidator(new DigitsOnlyValidator(edit));
        return edit;
    }
    case ControlKind::AutoCheckBox:
        return new QCheckBox(text, m_dialog);
    case ControlKind::AutoRadioButton: {
        auto *radio = new QRadioButton(text, m_dialog);
        if ((control.styles & StartsGroup) || !m_radioGroup)
            m_radioGroup = new QButtonGroup(m_dialog);
        m_radioGroup->addButton(radio, m_radioGroup->buttons().size());
        return radio;
    }
    case ControlKind::Trackbar: {
        auto *slider = new QSlider(Qt::Horizontal, m_dialog);
        slider->setRange(0, 100); // the common control's default range
        slider->setTickPosition(control.styles & NoTicks ? QSlider::NoTicks : QSlider::TicksBelow);
        if (control.styles & Tooltips)
            showPositionTips(slider);
        return slider;
    }
    }
    Q_UNREACHABLE();
}

} // namespace platform
