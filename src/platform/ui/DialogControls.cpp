/*
 * Turns the template into window flags, a fixed pixel size and child widgets, and fills the id
 * table that item() searches.
 */
#include "platform/ui/Dialog.h"

#include "platform/ui/ControlFactory.h"
#include "platform/ui/DialogUnits.h"

// The window and its controls, made from the template.
namespace platform {

namespace {
Qt::WindowFlags windowFlagsFor(unsigned styles)
{
    // CustomizeWindowHint drops the default title-bar hints, so the minimise button must be asked
    // for below.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= (styles & OwnTaskbarButton) ? Qt::Window : Qt::Dialog;
    if (styles & MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}
} // namespace

void CDialog::makeControls()
{
    setWindowFlags(windowFlagsFor(m_template.styles));
    // Measured from the font set by now: at an average character width of 8 pixels, 100 units
    // across become 200.
    const DialogUnits units(font());
    setFixedSize(units.toPixelsX(m_template.cx), units.toPixelsY(m_template.cy));
    ControlFactory factory(this, units, m_template);
    setWindowTitle(factory.translated(m_template.caption));
    for (const ControlTemplate &control : m_template.controls) {
        QWidget *widget = factory.make(control);
        // A NoId control is made but cannot be looked up; a repeated id keeps the later widget.
        if (control.id != NoId)
            m_controls.insert(control.id, widget);
    }
    factory.linkLabels();
}

QWidget *CDialog::controlOrDie(int id) const
{
    QWidget *widget = m_controls.value(id);
    if (!widget)
        qFatal("dialog %d has no control %d", m_template.id, id);
    return widget;
}

void CDialog::wrongKind(int id, const char *expected) const
{
    // item() has already found the widget, so this lookup only supplies its actual class.
    qFatal("control %d of dialog %d is a %s, not a %s", id, m_template.id,
           controlOrDie(id)->metaObject()->className(), expected);
}

} // namespace platform
