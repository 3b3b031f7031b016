#pragma once

#include "platform/ui/DialogTemplate.h"

#include <span>

#include <QString>

class QButtonGroup;
class QWidget;

namespace platform {

class DialogUnits;

// Makes the widgets of a template's controls, in tab order, on a dialog.
class ControlFactory
{
public:
    ControlFactory(QWidget *dialog, const DialogUnits &units, std::span<const ControlTemplate> controls);

    QWidget *make(const ControlTemplate &control);

private:
    QWidget *makeWidget(const ControlTemplate &control);
    QString labelFor(const ControlTemplate &control) const;

    QWidget *m_dialog;
    const DialogUnits &m_units;
    std::span<const ControlTemplate> m_controls;
    QButtonGroup *m_radioGroup = nullptr;
};


} // namespace platform
