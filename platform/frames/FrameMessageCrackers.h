/*
 * Unpacks the wParam and lParam of the menu messages into the typed arguments of member handlers.
 * The handlers return nothing, so each Call answers 0 for them.
 */
#pragma once
// Typed table entries for the menu messages, beside the window core's: On<WM_INITMENU>,
// On<WM_INITMENUPOPUP>, On<WM_MENUSELECT> with their classic handler signatures.

#include "platform/frames/CMenu.h"
#include "platform/window/MessageEntries.h"

template <> struct MessageCracker<WM_INITMENU> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(CMenu*), const Message& m) {
        (t.*f)(CMenu::FromHandle(reinterpret_cast<HMENU>(m.wParam)));
        return 0;
    }
};

// The low word of lParam is the popup's position and the high word the window menu flag:
// MAKELPARAM(2, FALSE) reaches the handler as 2 and 0.
template <> struct MessageCracker<WM_INITMENUPOPUP> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(CMenu*, UINT, BOOL), const Message& m) {
        (t.*f)(CMenu::FromHandle(reinterpret_cast<HMENU>(m.wParam)), LOWORD(m.lParam), HIWORD(m.lParam));
        return 0;
    }
};

// The menu stays a raw HMENU, since it is null when the menu closes.
template <> struct MessageCracker<WM_MENUSELECT> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(UINT, UINT, HMENU), const Message& m) {
        (t.*f)(LOWORD(m.wParam), HIWORD(m.wParam), reinterpret_cast<HMENU>(m.lParam));
        return 0;
    }
};
