#pragma once

#include <initializer_list>
#include <variant>
#include <vector>

namespace platform {

class CDialog;

enum class Message
{
    Clicked,     // a button or box was clicked
    TextChanged, // an edit's text changed
    Timer,       // a timer of the dialog fired
    SysCommand,  // a command of the window's system menu
};

using CommandHandler = void (CDialog::*)();
using TimerHandler = void (CDialog::*)(int timerId);
using SysCommandHandler = void (CDialog::*)(unsigned commandId, long param);

struct MessageMapEntry
{
    Message message;
    int id; // control id; unused for timers and system commands
    std::variant<CommandHandler, TimerHandler, SysCommandHandler> handler;
};

// A class's own entries, chained to its base class's map. The dialog binds
// it once, when its controls are made, and checks every control id against
// its template.
struct MessageMap
{
    MessageMap(const MessageMap *base, std::initializer_list<MessageMapEntry> entries)
        : base(base), entries(entries)
    {
    }

    const MessageMap *base;
    std::vector<MessageMapEntry> entries;

    // The first entry for a message, searching this class before its bases.
    const MessageMapEntry *find(Message message, int id) const;
};

template <class Dialog>
MessageMapEntry onClicked(int id, void (Dialog::*handler)())
{
    return {Message::Clicked, id, static_cast<CommandHandler>(handler)};
}

template <class Dialog>
MessageMapEntry onTextChanged(int id, void (Dialog::*handler)())
{
    return {Message::TextChanged, id, static_cast<CommandHandler>(handler)};
}

template <class Dialog>
MessageMapEntry onTimer(void (Dialog::*handler)(int))
{
    return {Message::Timer, 0, static_cast<TimerHandler>(handler)};
}

template <class Dialog>
MessageMapEntry onSysCommand(void (Dialog::*handler)(unsigned, long))
{
    return {Message::SysCommand, 0, static_cast<SysCommandHandler>(handler)};
}

} // namespace platform
