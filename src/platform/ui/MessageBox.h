#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Shows a modal message with an exclamation icon, an OK button and the
// application's name as its title, as plain text whatever it holds. Every
// message of the program goes through here. A dialog that has ended shows none.
void messageBox(QWidget *parent, const QString &text);

// Replaces what messageBox does (tests record messages instead of showing
// them); returns the replacement in effect before. An empty one restores the
// real box.
using MessageBoxHandler =
    std::function<void(QWidget *parent, const QString &text, const QString &title)>;
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

} // namespace platform
