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
// Told which: the timer's id, or the control's of a range.
using IdHandler = void (CDialog::*)(int id);
using SysCommandHandler = void (CDialog::*)(unsigned commandId, long param);

struct MessageMapEntry
{
    Message message;
    // The control ids from id to lastId; unused for timers and system commands.
    int id;
    int lastId;
    std::variant<CommandHandler, IdHandler, SysCommandHandler> handler;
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

template <class Dialog> MessageMapEntry onClicked(int id, void (Dialog::*handler)())
{
    return {Message::Clicked, id, id, static_cast<CommandHandler>(handler)};
}

// Clicks of the controls first to last, ids included, each told to the
// handler with its id.
template <class Dialog>
MessageMapEntry onClickedRange(int first, int last, void (Dialog::*handler)(int))
{
    return {Message::Clicked, first, last, static_cast<IdHandler>(handler)};
}

template <class Dialog> MessageMapEntry onTextChanged(int id, void (Dialog::*handler)())
{
    return {Message::TextChanged, id, id, static_cast<CommandHandler>(handler)};
}

template <class Dialog> MessageMapEntry onTimer(void (Dialog::*handler)(int))
{
    return {Message::Timer, 0, 0, static_cast<IdHandler>(handler)};
}

template <class Dialog> MessageMapEntry onSysCommand(void (Dialog::*handler)(unsigned, long))
{
    return {Message::SysCommand, 0, 0, static_cast<SysCommandHandler>(handler)};
}

} // namespace platform
