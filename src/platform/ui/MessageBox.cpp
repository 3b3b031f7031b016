#include "platform/ui/MessageBox.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/ModalKeys.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace platform {

namespace {
MessageBoxHandler &currentHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

void showRealBox(QWidget *parent, const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // Never rich text: messages carry what other programs call themselves.
    box.setTextFormat(Qt::PlainText);
    const ModalKeys keys;
    box.exec();
}
} // namespace

void messageBox(QWidget *parent, const QString &text)
{
    // Whatever a dialog that has ended would still say comes too late.
    if (const auto *dialog = dynamic_cast<const CDialog *>(parent ? parent->window() : nullptr);
        dialog && dialog->hasEnded())
        return;
    const QString title = QCoreApplication::applicationName();
    if (const auto &handler = currentHandler())
        handler(parent, text, title);
    else
        showRealBox(parent, text, title);
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}

} // namespace platform
