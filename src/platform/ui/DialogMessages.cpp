/*
 * Connects controls to the class's message map and calls the handlers it names. bindMessageMap
 * makes one connection for each pair of message and control; the connection carries only the id,
 * and dispatch looks up the handler when the signal arrives. Both the binding and the lookup go
 * from the class's own map towards its bases, so a derived entry wins over a base entry for the
 * same control.
 */
#include "platform/ui/Dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QSet>

// The message map: bound once to the controls, and the dispatch of what
// they, the timers and the system menu send.
namespace platform {

const MessageMapEntry *MessageMap::find(Message message, int id) const
{
    for (const MessageMap *map = this; map; map = map->base) {
        for (const MessageMapEntry &entry : map->entries) {
            // Timer and system command entries match whatever the id, so the first Timer entry
            // found takes every timer. A Clicked entry from 10 to 12 takes 11 but not 13.
            const bool matchesId = message == Message::Timer || message == Message::SysCommand ||
                                   (entry.id <= id && id <= entry.lastId);
            if (entry.message == message && matchesId)
                return &entry;
        }
    }
    return nullptr;
}

const MessageMap &CDialog::baseMessageMap()
{
    static const MessageMap map{nullptr,
                                {
                                    onClicked(IDOK, &CDialog::OnOK),
                                    onClicked(IDCANCEL, &CDialog::OnCancel),
                                }};
    return map;
}

const MessageMap &CDialog::messageMap() const
{
    return baseMessageMap();
}

void CDialog::bindMessageMap()
{
    QSet<QPair<int, int>> bound;
    for (const MessageMap *map = &messageMap(); map; map = map->base) {
        // A template may lack an OK or Cancel button, so the base map's entries are skipped when
        // their control is missing. In a class's own map, every id of a range must exist.
        const bool ownEntries = map != &baseMessageMap();
        for (const MessageMapEntry &entry : map->entries) {
            if (entry.message != Message::Clicked && entry.message != Message::TextChanged)
                continue;
            if (entry.lastId < entry.id)
                qFatal("message map of dialog %d names the empty range %d to %d", m_template.id,
                       entry.id, entry.lastId);
            for (int id = entry.id; id <= entry.lastId; ++id) {
                if (!hasControl(id)) {
                    if (ownEntries)
                        qFatal(
                            "message map of dialog %d names control %d, which its template lacks",
                            m_template.id, id);
                    continue;
                }
                const QPair<int, int> key(int(entry.message), id);
                // A derived map may name IDOK as the base does. A second connection would run the
                // same handler twice for one click, since dispatch finds the first entry both
                // times.
                if (!bound.contains(key)) {
                    bound.insert(key);
                    connectControl(entry.message, id);
                }
            }
        }
    }
}

void CDialog::connectControl(Message message, int id)
{
    if (message == Message::Clicked) {
        auto *button = item<QAbstractButton>(id);
        // A check box also changes without a click (a screen reader toggles
        // it); pushes by the exchange are ignored in dispatch.
        const auto signal = qobject_cast<QCheckBox *>(button) ? &QAbstractButton::toggled
                                                              : &QAbstractButton::clicked;
        connect(button, signal, this, [this, id] { dispatch(Message::Clicked, id); });
    } else {
        connect(item<QLineEdit>(id), &QLineEdit::textChanged, this,
                [this, id] { dispatch(Message::TextChanged, id); });
    }
}

void CDialog::dispatch(Message message, int id)
{
    // Setting a control's value emits the same signals as the user's change, and a handler that
    // then read the fields back would see a half-filled dialog. Timer messages still pass.
    if (isExchanging() && (message == Message::Clicked || message == Message::TextChanged))
        return;
    const MessageMapEntry *entry = messageMap().find(message, id);
    if (!entry)
        return;
    // An IdHandler is told which control or timer sent the message, so one handler can serve a
    // whole range.
    if (auto *command = std::get_if<CommandHandler>(&entry->handler))
        (this->**command)();
    else if (auto *told = std::get_if<IdHandler>(&entry->handler))
        (this->**told)(id);
}

void CDialog::sendSysCommand(unsigned commandId, long param)
{
    // The 0 is only a filler, as find ignores the id for system commands; the handler gets the
    // command itself.
    const MessageMapEntry *entry = messageMap().find(Message::SysCommand, 0);
    // A class's handler replaces the default for all commands, so it has to pass on to
    // defaultSysCommand those it does not treat itself.
    if (auto *handler = entry ? std::get_if<SysCommandHandler>(&entry->handler) : nullptr)
        (this->**handler)(commandId, param);
    else
        defaultSysCommand(commandId, param);
}

} // namespace platform
