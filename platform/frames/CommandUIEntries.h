#pragma once
// Message-table entries for command update rules, beside the window core's entry kinds:
//   OnUpdateCommand(id, &C::F)                  void F(CCmdUI*), the update rule of a command
//   OnUpdateCommandRange(first, last, &C::F)    void F(CCmdUI*), one rule for a range of commands
// A rule runs when a menu popup opens or the commands are refreshed (CCmdUI::DoUpdate).

#include "platform/frames/CCmdUI.h"
#include "platform/window/MessageEntries.h"

template <class C> MessageEntry OnUpdateCommandRange(UINT first, UINT last, void (C::*handler)(CCmdUI*)) {
    const MessageKey key{WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), first, last};
    return MakeMessageEntry(&message_matchers::Command, key, handler,
                            [](C& t, auto f, const Message& m) -> LRESULT {
                                (t.*f)(static_cast<CCmdUI*>(m.extra));
                                return 0;
                            });
}

template <class C> MessageEntry OnUpdateCommand(UINT id, void (C::*handler)(CCmdUI*)) {
    return OnUpdateCommandRange(id, id, handler);
}
