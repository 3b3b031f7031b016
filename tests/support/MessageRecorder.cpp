/*
 * Swaps in a handler that captures this object, so the destructor has to put the previous one
 * back.
 */
#include "support/MessageRecorder.h"

MessageRecorder::MessageRecorder()
{
    m_previous = platform::setMessageBoxHandler(
        [this](QWidget *, const QString &text, const QString &title) {
            texts.append(text);
            titles.append(title);
        });
}

MessageRecorder::~MessageRecorder()
{
    platform::setMessageBoxHandler(std::move(m_previous));
}
