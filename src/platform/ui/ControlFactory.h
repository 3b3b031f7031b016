#pragma once

#include "platform/ui/DialogTemplate.h"

#include <QString>

class QButtonGroup;
class QWidget;

namespace platform {

class DialogUnits;

// Makes the widgets of a template's controls, in tab order, on a dialog.
class ControlFactory
{
public:
    ControlFactory(QWidget *dialog, const DialogUnits &units);

    QWidget *make(const ControlTemplate &control);

private:
    QWidget *makeWidget(const ControlTemplate &control);

    QWidget *m_dialog;
    const DialogUnits &m_units;
    QButtonGroup *m_radioGroup = nullptr;
};

// The text a control shows or is named by, without its mnemonic marker.
QString plainText(const char *templateText);

} // namespace platform
