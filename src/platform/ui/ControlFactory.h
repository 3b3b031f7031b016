#pragma once

#include "platform/ui/DialogTemplate.h"

#include <span>

#include <QHash>
#include <QString>

class QButtonGroup;
class QWidget;

namespace platform {

class DialogUnits;

// Makes the widgets of a template's controls, in tab order, on a dialog,
// with their texts in the user's language.
class ControlFactory
{
public:
    ControlFactory(QWidget *dialog, const DialogUnits &units, const DialogTemplate &dialogTemplate);

    QWidget *make(const ControlTemplate &control);
    // Once every control is made: the access key of a label leads to the
    // control it names.
    void linkLabels();
    // A template text in the user's language.
    QString translated(const char *text) const;

private:
    QWidget *makeWidget(const ControlTemplate &control);
    const ControlTemplate *labelFor(const ControlTemplate &control) const;
    const ControlTemplate *enclosingGroup(const ControlTemplate &control) const;
    // How far right a control may grow: its group's frame, else the dialog's edge.
    int rightLimitOf(const ControlTemplate &control) const;

    QWidget *m_dialog;
    const DialogUnits &m_units;
    std::span<const ControlTemplate> m_controls;
    const char *m_context;
    QButtonGroup *m_radioGroup = nullptr;
    QHash<const ControlTemplate *, QWidget *> m_made;
};

} // namespace platform
