#pragma once
// A container's event table: plain data like a message table, entries of (control id, dispatch id,
// handler member), searched in order, then the base class's table.
//
//     const EventTable& CMyPage::GetThisEventMap() {
//         static const EventTable table{&CDialog::GetThisEventMap(), {
//             OnEvent(IDC_LAMP, DISPID_CLICK, &CMyPage::OnClickLamp),
//         }};
//         return table;
//     }
// and in the class: static const EventTable& GetThisEventMap();
//                   const EventTable& GetEventMap() const override { return GetThisEventMap(); }

#include "platform/dialogs/EmbeddedControlTypes.h"
#include "platform/window/MessageEntries.h"

#include <vector>

struct EventTable {
    const EventTable* base = nullptr;
    std::vector<MessageEntry> entries;

    // Calls the first entry of the chain that takes the event; FALSE when none does.
    static BOOL Dispatch(const EventTable& table, CCmdTarget& target, const EmbeddedEvent& event);
};

namespace event_matchers {
bool Event(const MessageKey& key, const Message& message);
}

// void F(): an event without arguments (a click).
template <class C> MessageEntry OnEvent(UINT controlId, DISPID dispid, void (C::*handler)()) {
    return MakeMessageEntry(&event_matchers::Event,
                            MessageKey{WM_EMBEDDED_EVENT, static_cast<UINT>(dispid), controlId, controlId},
                            handler, [](C& t, auto f, const Message&) -> LRESULT {
                                (t.*f)();
                                return TRUE;
                            });
}

// void F(const DispatchArguments&): an event with arguments.
template <class C>
MessageEntry OnEvent(UINT controlId, DISPID dispid, void (C::*handler)(const DispatchArguments&)) {
    return MakeMessageEntry(&event_matchers::Event,
                            MessageKey{WM_EMBEDDED_EVENT, static_cast<UINT>(dispid), controlId, controlId},
                            handler, [](C& t, auto f, const Message& m) -> LRESULT {
                                (t.*f)(reinterpret_cast<const EmbeddedEvent*>(m.lParam)->arguments);
                                return TRUE;
                            });
}
