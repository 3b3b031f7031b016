#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace platform {

namespace {
MessageBoxHandler &currentHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

void showRealBox(QWidget *parent, const QString &text, const QString &title, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::Information,
                    title, text, QMessageBox::Ok, parent);
    box.exec();
}
} // namespace

void messageBox(QWidget *parent, const QString &text, MessageIcon icon)
{
    const QString title = QCoreApplication::applicationName();
    if (const auto &handler = currentHandler())
        handler(parent, text, title, icon);
    else
        showRealBox(parent, text, title, icon);
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}

} // namespace platform
