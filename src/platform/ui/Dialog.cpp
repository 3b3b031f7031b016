/*
 * Takes a dialog from the making of its controls to its result. create makes the controls, binds
 * the message map to them and only then calls OnInitDialog, since each step needs the one before.
 * OnOK ends the dialog only if every field could be read back. Both ways of ending set m_ended
 * before closing owned windows, so code still running in those windows' loops can tell that the
 * dialog is over.
 */
#include "platform/ui/Dialog.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/ModalKeys.h"

#include <QGuiApplication>
#include <QScreen>

// The dialog's life: made, run modally, ended; and its data exchange.
namespace platform {

CDialog::CDialog(const DialogTemplate &dialogTemplate, QWidget *parent)
    : QDialog(parent), m_template(dialogTemplate)
{
}

CDialog::~CDialog() = default;

void CDialog::create()
{
    if (m_created)
        return;
    // Set before the work, so that a create called from OnInitDialog returns at once instead of
    // making the controls twice.
    m_created = true;
    makeControls();
    bindMessageMap();
    if (OnInitDialog())
        focusNextChild();
}

int CDialog::doModal()
{
    create();
    // OnInitDialog may already have ended the dialog; exec would show it again and wait.
    if (m_ended)
        return result();
    if ((m_template.styles & CentredOnScreen) && !parentWidget()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    const ModalKeys keys;
    return exec();
}

void CDialog::endDialog(int result)
{
    m_ended = true;
    closeOwnedWindows(true);
    done(result);
}

void CDialog::endDialogAfterOpenDialogs(int result)
{
    m_ended = true;
    const QList<QDialog *> open = openOwnedDialogs();
    if (open.isEmpty()) {
        endDialog(result);
        return;
    }
    closeOwnedWindows(false);
    for (QDialog *dialog : open) {
        // QDialog hides itself before it emits finished, so the one just closed no longer counts
        // as open. With two open, the first to finish changes nothing and the second ends this
        // dialog.
        connect(dialog, &QDialog::finished, this, [this, result] {
            if (openOwnedDialogs().isEmpty())
                endDialog(result);
        });
    }
}

QList<QDialog *> CDialog::openOwnedDialogs() const
{
    QList<QDialog *> open;
    for (QDialog *dialog : findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        if (dialog->isVisible())
            open << dialog;
    }
    return open;
}

void CDialog::closeOwnedWindows(bool dialogsToo)
{
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (!child->isWindow() || !child->isVisible() ||
            (!dialogsToo && qobject_cast<QDialog *>(child)))
            continue;
        // CDialog declares no Q_OBJECT, so qobject_cast could not tell it from a plain QDialog.
        // Its reject only sends the Cancel command, which a handler may answer by staying open;
        // endDialog does close it.
        if (auto *dialog = dynamic_cast<CDialog *>(child))
            dialog->endDialog(IDCANCEL);
        else if (auto *other = qobject_cast<QDialog *>(child))
            other->reject();
        else
            child->close();
    }
}

bool CDialog::updateData(bool saveAndValidate)
{
    // A depth and not a flag, so that a nested updateData does not let notifications through while
    // the outer one still runs.
    ++m_exchangeDepth;
    CDataExchange exchange(*this, saveAndValidate);
    bool succeeded = true;
    try {
        DoDataExchange(&exchange);
    } catch (const ExchangeFailure &) {
        succeeded = false;
    }
    --m_exchangeDepth;
    return succeeded;
}

void CDialog::DoDataExchange(CDataExchange *) {}

bool CDialog::OnInitDialog()
{
    updateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (updateData(true))
        endDialog(IDOK);
}

void CDialog::OnCancel()
{
    endDialog(IDCANCEL);
}

void CDialog::reject()
{
    // Sent through the message map, so a class that maps IDCANCEL to its own handler gets Escape
    // too.
    dispatch(Message::Clicked, IDCANCEL);
}

} // namespace platform
