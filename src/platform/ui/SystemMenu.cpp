/*
 * Builds a dialog's menu of system commands: each item carries its command id as data, and one
 * handler sends the chosen id to the dialog, so items appended later need no connection of their
 * own.
 */
#include "platform/ui/SystemMenu.h"

#include "platform/ui/Dialog.h"

#include <QCoreApplication>

namespace platform {

SystemMenu::SystemMenu(CDialog &dialog) : QMenu(&dialog), m_dialog(dialog)
{
    if (dialog.dialogTemplate().styles & MinimizeBox) {
        QAction *restore =
            appendItem(SC_RESTORE, QCoreApplication::translate("SystemMenu", "&Restore"));
        QAction *minimise =
            appendItem(SC_MINIMIZE, QCoreApplication::translate("SystemMenu", "Mi&nimise"));
        // Set at each showing, as the window's state can change in between; exactly one of the two
        // is enabled.
        connect(this, &QMenu::aboutToShow, this, [this, restore, minimise] {
            restore->setEnabled(m_dialog.isMinimized());
            minimise->setEnabled(!m_dialog.isMinimized());
        });
    }
    appendItem(SC_CLOSE, QCoreApplication::translate("SystemMenu", "&Close"));
    connect(this, &QMenu::triggered, this,
            [this](QAction *item) { m_dialog.sendSysCommand(commandOf(item)); });
}

QAction *SystemMenu::appendItem(unsigned commandId, const QString &text)
{
    QAction *item = addAction(text);
    item->setData(commandId);
    return item;
}

unsigned SystemMenu::commandOf(const QAction *item)
{
    // An item with no data, such as a plain separator, gives 0.
    return item->data().toUInt();
}

} // namespace platform
