#pragma once
// A window that holds embedded controls and maps their events to handlers through an event table.
// The window's message table sends WM_EMBEDDED_EVENT here:
//
//     OnMessage(WM_EMBEDDED_EVENT, &CMyBar::OnEmbeddedEvent)
//     LRESULT CMyBar::OnEmbeddedEvent(WPARAM, LPARAM event) { return DispatchEmbeddedEvent(*this, event); }
//
// CDialog does this already.

#include "platform/dialogs/EventTable.h"

class CEmbeddedEventSink {
public:
    virtual ~CEmbeddedEventSink() = default;

    // The root of every event table chain: no entries.
    static const EventTable& GetThisEventMap();
    virtual const EventTable& GetEventMap() const { return GetThisEventMap(); }

protected:
    // `self` is this object as the command target its table's handlers belong to.
    BOOL DispatchEmbeddedEvent(CCmdTarget& self, LPARAM event) const;
};
