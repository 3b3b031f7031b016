#pragma once

#include "platform/ui/Dialog.h"

#include <QString>

class QWidget;

namespace platform {

// One run of a dialog's data exchange: pushing members to the controls, or
// reading the fields back and validating them. A failed field shows its
// message, returns the focus to the control last exchanged and stops the run.
class CDataExchange
{
public:
    CDataExchange(CDialog &dialog, bool saveAndValidate);

    bool m_bSaveAndValidate;

    CDialog &dialog() const { return m_dialog; }
    // The control of that id, remembered as the one a failure returns to.
    QWidget *prepareControl(int id);
    // Shows the message (unless the dialog has already been ended), returns
    // the focus to the prepared control and stops the exchange.
    [[noreturn]] void fail(const QString &message);

private:
    CDialog &m_dialog;
    QWidget *m_lastControl = nullptr;
};

// Thrown by fail() to stop the exchange; caught by CDialog::updateData.
struct ExchangeFailure
{
};

// Edit text <-> integer. Reading scans the first 63 characters for a leading
// integer (blanks, sign, digits; a run beyond 32 bits saturates).
void exchangeInt(CDataExchange *pDX, int id, int &value);
// Edit text <-> a string, as typed.
void exchangeText(CDataExchange *pDX, int id, QString &value);
// When reading back: value must lie in [min, max].
void validateRange(CDataExchange *pDX, int value, int min, int max);
// Check box <-> 0 or 1. A pushed value outside 0 to 2 clears the box and the value.
void exchangeCheck(CDataExchange *pDX, int id, int &value);
// Radio group starting at firstId <-> the index of its checked button. A
// pushed index outside the group checks none; reading back with none checked
// gives -1.
void exchangeRadio(CDataExchange *pDX, int firstId, int &index);
// Trackbar <-> its position. A pushed position outside the range shows at the
// nearest end; the value itself is left as it was.
void exchangeSlider(CDataExchange *pDX, int id, int &position);

// Binds a wrapper to its control on the first push.
template <class Wrapper> void bindControl(CDataExchange *pDX, int id, Wrapper &wrapper)
{
    if (wrapper.isBound())
        return;
    wrapper.attach(pDX->dialog().template item<typename Wrapper::WidgetType>(id));
}

} // namespace platform
