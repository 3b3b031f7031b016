#include "platform/ui/MessageBox.h"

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
    const ModalKeys keys;
    box.exec();
}
} // namespace

void messageBox(QWidget *parent, const QString &text)
{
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
