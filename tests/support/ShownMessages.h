#pragma once

#include "platform/ui/MessageBox.h"

#include <QList>
#include <QString>
#include <QTimer>

// While it lives, messages show in the real message box, as the user would
// see them; each is read as it shows and closed with OK.
class ShownMessages
{
public:
    ShownMessages();
    ~ShownMessages();

    struct Box
    {
        QString text;
        Qt::TextFormat format;
        bool onScreen; // the whole box, its OK button too, within the screen
    };
    QList<Box> boxes;

private:
    platform::MessageBoxHandler m_previous;
    QTimer m_reader;
};
