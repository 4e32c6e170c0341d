/*
 * Hands an event message to the table of the most derived class, found through the virtual
 * GetEventMap; a null event counts as unhandled.
 */
#include "platform/dialogs/CEmbeddedEventSink.h"

const EventTable& CEmbeddedEventSink::GetThisEventMap() {
    static const EventTable table{nullptr, {}};
    return table;
}

BOOL CEmbeddedEventSink::DispatchEmbeddedEvent(CCmdTarget& self, LPARAM event) const {
    if (event == 0)
        return FALSE;
    return EventTable::Dispatch(GetEventMap(), self, *reinterpret_cast<const EmbeddedEvent*>(event));
}
