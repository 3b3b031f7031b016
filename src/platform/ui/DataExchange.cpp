/*
 * Moves values between a dialog's members and its controls, reading the controls back when
 * m_bSaveAndValidate is true and filling them when it is false. Each exchange function first calls
 * prepareControl, so a failure in it, or in a validateRange after it, returns the focus to that
 * control. A failure leaves by an exception: later fields are not read, while members read before
 * it keep their new values.
 */
#include "platform/ui/DataExchange.h"

#include "platform/core/IntegerText.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLineEdit>

namespace platform {

namespace {
constexpr int ScannedLength = 63;
}

CDataExchange::CDataExchange(CDialog &dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_dialog(dialog)
{
}

QWidget *CDataExchange::prepareControl(int id)
{
    m_lastControl = m_dialog.item<QWidget>(id);
    return m_lastControl;
}

void CDataExchange::fail(const QString &message)
{
    // A dialog whose owner ended it while it was asking asks nothing more, so
    // that the end of the program is not held up by a message nobody awaits.
    if (!m_dialog.hasEnded())
        messageBox(&m_dialog, message);
    // Null when fail comes before any prepareControl; then there is no focus to return.
    if (m_lastControl) {
        m_lastControl->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(m_lastControl))
            edit->selectAll();
    }
    throw ExchangeFailure{};
}

void exchangeInt(CDataExchange *pDX, int id, int &value)
{
    auto *edit = static_cast<QLineEdit *>(pDX->prepareControl(id));
    if (!pDX->m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    const LeadingInteger scanned =
        scanLeadingInteger(edit->text().left(ScannedLength).toStdString());
    // fail does not return, so value keeps its old number when the text starts with no integer.
    if (!scanned.found)
        pDX->fail(QCoreApplication::translate("CDataExchange", "Please enter an integer."));
    value = scanned.value;
}

void exchangeText(CDataExchange *pDX, int id, QString &value)
{
    auto *edit = static_cast<QLineEdit *>(pDX->prepareControl(id));
    if (pDX->m_bSaveAndValidate)
        value = edit->text();
    else
        edit->setText(value);
}

// Takes no control id, so call it right after the exchange of the same field, or the focus goes to
// another one. Both ends are allowed: for 1 to 10, 10 passes and 11 fails. By then the member
// already holds the refused value.
void validateRange(CDataExchange *pDX, int value, int min, int max)
{
    if (pDX->m_bSaveAndValidate && (value < min || value > max))
        pDX->fail(QCoreApplication::translate("CDataExchange",
                                              "Please enter an integer between %1 and %2.")
                      .arg(min)
                      .arg(max));
}

void exchangeCheck(CDataExchange *pDX, int id, int &value)
{
    auto *box = static_cast<QAbstractButton *>(pDX->prepareControl(id));
    if (pDX->m_bSaveAndValidate) {
        value = box->isChecked() ? 1 : 0;
        return;
    }
    // A 2 checks the box just as 1 does and stays 2 in the member until a read-back makes it 1; a
    // 3 becomes 0 here.
    if (value < 0 || value > 2)
        value = 0;
    box->setChecked(value != 0);
}

void exchangeRadio(CDataExchange *pDX, int firstId, int &index)
{
    auto *first = static_cast<QAbstractButton *>(pDX->prepareControl(firstId));
    QButtonGroup *group = first->group();
    // The group's button ids serve directly as the index, so firstId must be the button numbered
    // 0.
    if (!group || group->id(first) != 0)
        qFatal("control %d of dialog %d does not start a radio group", firstId,
               pDX->dialog().dialogTemplate().id);
    if (pDX->m_bSaveAndValidate) {
        index = group->checkedId();
        return;
    }
    // An exclusive group keeps one button checked; it lets go while all are set.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(group->id(button) == index);
    group->setExclusive(true);
}

void exchangeSlider(CDataExchange *pDX, int id, int &position)
{
    auto *slider = static_cast<QAbstractSlider *>(pDX->prepareControl(id));
    if (pDX->m_bSaveAndValidate)
        position = slider->value();
    else
        slider->setValue(position);
}

} // namespace platform
