/*
 * Installs an empty message box handler and polls every 20 ms for a visible modal box, recording
 * it before clicking OK. The timer still fires while a box blocks its caller, because the box runs
 * its own event loop.
 */
#include "support/ShownMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

ShownMessages::ShownMessages() : m_previous(platform::setMessageBoxHandler({}))
{
    QObject::connect(&m_reader, &QTimer::timeout, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const bool onScreen = box->screen()->availableGeometry().contains(box->frameGeometry()) &&
                              box->button(QMessageBox::Ok)->isVisible();
        boxes.append({box->text(), box->textFormat(), onScreen});
        box->button(QMessageBox::Ok)->click();
    });
    m_reader.start(20);
}

ShownMessages::~ShownMessages()
{
    platform::setMessageBoxHandler(std::move(m_previous));
}
