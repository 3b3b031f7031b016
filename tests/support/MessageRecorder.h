#pragma once

#include "platform/ui/MessageBox.h"

#include <QStringList>

// While it lives, message boxes are recorded instead of shown.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();

    QStringList texts;
    QStringList titles;

private:
    platform::MessageBoxHandler m_previous;
};
