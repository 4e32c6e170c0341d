/*
 * Finds the handler for an embedded control's event. The event is wrapped in a message so that
 * ordinary message entries can match and run it, from the given table down its chain of bases.
 */
#include "platform/dialogs/EventTable.h"

bool event_matchers::Event(const MessageKey& key, const Message& message) {
    if (message.message != WM_EMBEDDED_EVENT || message.lParam == 0)
        return false;
    const auto& event = *reinterpret_cast<const EmbeddedEvent*>(message.lParam);
    // Dispatch ids are signed but keys hold them unsigned: DISPID_CLICK (-600) is 0xFFFFFDA8 on
    // both sides.
    return event.controlId == key.firstId && static_cast<UINT>(event.dispid) == key.code;
}

BOOL EventTable::Dispatch(const EventTable& table, CCmdTarget& target, const EmbeddedEvent& event) {
    const Message message{WM_EMBEDDED_EVENT, event.controlId, reinterpret_cast<LPARAM>(&event), nullptr};
    for (const EventTable* level = &table; level != nullptr; level = level->base) {
        for (const MessageEntry& entry : level->entries) {
            if (entry.Matches(message)) {
                entry.Invoke(target, message);
                return TRUE;
            }
        }
    }
    return FALSE;
}
