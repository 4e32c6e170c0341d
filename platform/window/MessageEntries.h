/*
 * Builds the entries of message tables from handler member functions. Each On... function chooses
 * a matcher, fills a MessageKey for it and supplies a captureless lambda that unpacks wParam and
 * lParam into the handler's arguments; MakeMessageEntry turns these into a MessageEntry. On<WM_X>
 * takes both matcher and unpacking from MessageCracker<WM_X> instead. Some thunks read through
 * pointers that their matcher has checked, so an entry must be invoked only with a message it
 * matches.
 */
#pragma once
// The kinds of message-table entry:
//   OnMessage(WM_X, &C::F)               LRESULT F(WPARAM, LPARAM), any message by number
//   OnRegistered(numberVariable, &C::F)  LRESULT F(WPARAM, LPARAM); the variable is read at dispatch
//   OnCommand(id, &C::F)                 void F(), a command (menu, toolbar, BN_CLICKED)
//   OnCommandRange(first, last, &C::F)   void F(UINT id)
//   OnControl(code, id, &C::F)           void F(), a control notification in WM_COMMAND
//   OnControlRange(code, first, last, &C::F)  void F(UINT id)
//   OnNotify(code, id, &C::F)            void F(NMHDR*, LRESULT*), WM_NOTIFY
//   OnNotifyRange(code, first, last, &C::F)   void F(UINT id, NMHDR*, LRESULT*)
//   OnControlReflect(code, &C::F)        void F(), in the control, for its own WM_COMMAND notification
//   OnNotifyReflect(code, &C::F)         void F(NMHDR*, LRESULT*), in the control, for its own WM_NOTIFY
//   OnCtlColorReflect(&C::F)             HBRUSH F(CDC*, UINT ctlColour), in the control; null means
//                                        "not answered", and the parent's default brush is used
//   On<WM_X>(&C::F)                      a typed handler with the classic signature of WM_X (below)

#include "platform/base/CPoint.h"
#include "platform/gdi/CDC.h"
#include "platform/window/MessageEntry.h"
#include "platform/window/WindowMessages.h"
#include "platform/window/WindowTypes.h"

class CWnd;

// The object that takes a window's messages first, or nullptr (defined with CWnd).
CWnd* WindowObjectFromHandle(HWND hwnd);

namespace message_matchers {
// Free functions of one shared signature, because MessageEntry stores its matcher as a plain
// function pointer.
bool Message(const MessageKey& key, const ::Message& m);
bool Registered(const MessageKey& key, const ::Message& m);
bool Command(const MessageKey& key, const ::Message& m);
bool Notify(const MessageKey& key, const ::Message& m);
bool ReflectedCommand(const MessageKey& key, const ::Message& m);
bool ReflectedNotify(const MessageKey& key, const ::Message& m);
bool CtlColor(const MessageKey& key, const ::Message& m);
bool ReflectedCtlColor(const MessageKey& key, const ::Message& m);
} // namespace message_matchers

// Builds an entry whose thunk casts the target to the handler's class and calls `call`.
template <class Method, class Call>
MessageEntry MakeMessageEntry(MessageEntry::Matcher matcher, const MessageKey& key, Method method, Call) {
    using C = typename HandlerClass<Method>::type;
    // The thunk is a plain function pointer with no room for captured state. It knows just the
    // type of the lambda and makes a new one with Call{}, which works for a captureless lambda
    // alone.
    static_assert(std::is_empty_v<Call>, "the call must not capture");
    MessageEntry::Thunk thunk = [](const MessageEntry& entry, CCmdTarget& target,
                                   const Message& m) -> LRESULT {
        // The cast is unchecked, so the target must really be a C. HandlerAs copies the stored
        // bytes back into a Method, which has to be the type given to the constructor; both come
        // from this one template argument, so they agree.
        return Call{}(static_cast<C&>(target), entry.template HandlerAs<Method>(), m);
    };
    return MessageEntry(matcher, key, thunk, method);
}

template <class C> MessageEntry OnMessage(UINT message, LRESULT (C::*handler)(WPARAM, LPARAM)) {
    return MakeMessageEntry(&message_matchers::Message, MessageKey{message}, handler,
                            [](C& t, auto f, const Message& m) { return (t.*f)(m.wParam, m.lParam); });
}

// The entry keeps the address of number, not its value. The variable may therefore be filled in
// after the table is built, but it must outlive the entry, and a temporary or a literal passed
// here would leave a dangling pointer.
template <class C> MessageEntry OnRegistered(const UINT& number, LRESULT (C::*handler)(WPARAM, LPARAM)) {
    MessageKey key;
    key.registered = &number;
    return MakeMessageEntry(&message_matchers::Registered, key, handler,
                            [](C& t, auto f, const Message& m) { return (t.*f)(m.wParam, m.lParam); });
}

// Both ends of the range belong to it. The handler gets the id from the low word of wParam, so one
// function can serve several commands: with 100 to 109 registered, command 103 calls it with 103.
template <class C> MessageEntry OnCommandRange(UINT first, UINT last, void (C::*handler)(UINT)) {
    return MakeMessageEntry(&message_matchers::Command, MessageKey{WM_COMMAND, CN_COMMAND, first, last},
                            handler, [](C& t, auto f, const Message& m) -> LRESULT {
                                (t.*f)(LOWORD(m.wParam));
                                return 0;
                            });
}

// The id is given as both first and last, which makes the range test of the Command matcher an
// equality test.
template <class C> MessageEntry OnControl(UINT code, UINT id, void (C::*handler)()) {
    return MakeMessageEntry(&message_matchers::Command, MessageKey{WM_COMMAND, code, id, id}, handler,
                            [](C& t, auto f, const Message&) -> LRESULT {
                                (t.*f)();
                                return 0;
                            });
}

// A command is treated as a control notification with the code CN_COMMAND, so it shares the
// matcher and thunk of OnControl.
template <class C> MessageEntry OnCommand(UINT id, void (C::*handler)()) {
    return OnControl(CN_COMMAND, id, handler);
}

// Differs from OnCommandRange just in the code, which the caller chooses here; the id again comes
// from the low word of wParam.
template <class C> MessageEntry OnControlRange(UINT code, UINT first, UINT last, void (C::*handler)(UINT)) {
    return MakeMessageEntry(&message_matchers::Command, MessageKey{WM_COMMAND, code, first, last}, handler,
                            [](C& t, auto f, const Message& m) -> LRESULT {
                                (t.*f)(LOWORD(m.wParam));
                                return 0;
                            });
}

template <class C> MessageEntry OnNotify(UINT code, UINT id, void (C::*handler)(NMHDR*, LRESULT*)) {
    return MakeMessageEntry(&message_matchers::Notify, MessageKey{WM_NOTIFY, code, id, id}, handler,
                            [](C& t, auto f, const Message& m) -> LRESULT {
                                // The handler returns nothing itself and answers through the
                                // pointer; if it leaves the result alone, the sender gets 0.
                                LRESULT result = 0;
                                (t.*f)(reinterpret_cast<NMHDR*>(m.lParam), &result);
                                return result;
                            });
}

template <class C>
MessageEntry OnNotifyRange(UINT code, UINT first, UINT last, void (C::*handler)(UINT, NMHDR*, LRESULT*)) {
    return MakeMessageEntry(&message_matchers::Notify, MessageKey{WM_NOTIFY, code, first, last}, handler,
                            [](C& t, auto f, const Message& m) -> LRESULT {
                                LRESULT result = 0;
                                // The Notify matcher has already refused a null lParam, so the
                                // header can be read here. It has also checked that idFrom is no
                                // greater than the UINT lastId, so narrowing the id below loses
                                // nothing.
                                auto* header = reinterpret_cast<NMHDR*>(m.lParam);
                                (t.*f)(static_cast<UINT>(header->idFrom), header, &result);
                                return result;
                            });
}

// The key's ids stay 0 and are not looked at, since ReflectedCommand compares the message and the
// code alone.
template <class C> MessageEntry OnControlReflect(UINT code, void (C::*handler)()) {
    return MakeMessageEntry(&message_matchers::ReflectedCommand,
                            MessageKey{WM_REFLECT_BASE + WM_COMMAND, code}, handler,
                            [](C& t, auto f, const Message&) -> LRESULT {
                                (t.*f)();
                                return 0;
                            });
}

template <class C> MessageEntry OnNotifyReflect(UINT code, void (C::*handler)(NMHDR*, LRESULT*)) {
    return MakeMessageEntry(&message_matchers::ReflectedNotify, MessageKey{WM_REFLECT_BASE + WM_NOTIFY, code},
                            handler, [](C& t, auto f, const Message& m) -> LRESULT {
                                // Starts at 0 for the same reason as in OnNotify: the handler may
                                // return without writing an answer.
                                LRESULT result = 0;
                                (t.*f)(reinterpret_cast<NMHDR*>(m.lParam), &result);
                                return result;
                            });
}

// The message number in this key does not take part in matching. ReflectedCtlColor ignores the key
// and accepts the whole reflected range from WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC, so one entry
// serves every kind.
template <class C> MessageEntry OnCtlColorReflect(HBRUSH (C::*handler)(CDC*, UINT)) {
    return MakeMessageEntry(&message_matchers::ReflectedCtlColor, MessageKey{WM_REFLECT_BASE + WM_CTLCOLOR},
                            handler, [](C& t, auto f, const Message& m) -> LRESULT {
                                // Taking off both bases leaves the CTLCOLOR_ number, because the
                                // messages and the kinds are numbered in the same order: a
                                // reflected WM_CTLCOLORSTATIC gives 0x138 - 0x132 = 6, which is
                                // CTLCOLOR_STATIC.
                                const UINT kind = m.message - WM_REFLECT_BASE - WM_CTLCOLORMSGBOX;
                                HBRUSH brush = (t.*f)(CDC::FromHandle(reinterpret_cast<HDC>(m.wParam)), kind);
                                // The brush handle itself travels as the message result, so a null
                                // brush arrives as 0.
                                return reinterpret_cast<LRESULT>(brush);
                            });
}

// Typed handlers: MessageCracker<WM_X> unpacks WM_X for a handler of its classic signature.
// Other folders may add specializations for further messages.
template <UINT Msg> struct MessageCracker;

namespace message_crackers {
// The structs in this namespace are bases for messages that share a signature. The parameter f of
// Call spells that signature out, so On<WM_X> with a handler of another shape fails to compile.
struct NoArguments {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(), const Message&) {
        (t.*f)();
        return 0;
    }
};
// Passes the key and button flags from wParam and the position packed in lParam.
struct Mouse {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(UINT, CPoint), const Message& m) {
        (t.*f)(static_cast<UINT>(m.wParam), CPoint(m.lParam));
        return 0;
    }
};
// Passes the key or character code, the repeat count and the flags. An lParam of 0x001E0001 splits
// into a repeat count of 1 and flags of 0x1E.
struct Key {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(UINT, UINT, UINT), const Message& m) {
        (t.*f)(static_cast<UINT>(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam));
        return 0;
    }
};
// For messages that name a second window in wParam: the one losing focus in WM_SETFOCUS, the one
// gaining it in WM_KILLFOCUS. The lookup can give nullptr, so handlers must test the pointer.
struct OtherWindow {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(CWnd*), const Message& m) {
        (t.*f)(WindowObjectFromHandle(reinterpret_cast<HWND>(m.wParam)));
        return 0;
    }
};
} // namespace message_crackers

// A message is accepted by On<WM_X> once it has a specialization; those with a common signature
// need nothing but the right base.
template <> struct MessageCracker<WM_PAINT> : message_crackers::NoArguments {};
template <> struct MessageCracker<WM_DESTROY> : message_crackers::NoArguments {};
template <> struct MessageCracker<WM_NCDESTROY> : message_crackers::NoArguments {};
template <> struct MessageCracker<WM_CLOSE> : message_crackers::NoArguments {};
template <> struct MessageCracker<WM_MOUSEMOVE> : message_crackers::Mouse {};
template <> struct MessageCracker<WM_LBUTTONDOWN> : message_crackers::Mouse {};
template <> struct MessageCracker<WM_LBUTTONUP> : message_crackers::Mouse {};
template <> struct MessageCracker<WM_LBUTTONDBLCLK> : message_crackers::Mouse {};
template <> struct MessageCracker<WM_RBUTTONDOWN> : message_crackers::Mouse {};
template <> struct MessageCracker<WM_RBUTTONUP> : message_crackers::Mouse {};
template <> struct MessageCracker<WM_KEYDOWN> : message_crackers::Key {};
template <> struct MessageCracker<WM_KEYUP> : message_crackers::Key {};
template <> struct MessageCracker<WM_CHAR> : message_crackers::Key {};
template <> struct MessageCracker<WM_SETFOCUS> : message_crackers::OtherWindow {};
template <> struct MessageCracker<WM_KILLFOCUS> : message_crackers::OtherWindow {};
// Can't use OtherWindow, because this message carries the window gaining the capture in lParam,
// not in wParam.
template <> struct MessageCracker<WM_CAPTURECHANGED> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(CWnd*), const Message& m) {
        (t.*f)(WindowObjectFromHandle(reinterpret_cast<HWND>(m.lParam)));
        return 0;
    }
};
// The timer id keeps its full pointer width, so an id made from an address survives.
template <> struct MessageCracker<WM_TIMER> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(UINT_PTR), const Message& m) {
        (t.*f)(static_cast<UINT_PTR>(m.wParam));
        return 0;
    }
};
// The handler's BOOL is the message result: nonzero says that the background has been erased.
template <> struct MessageCracker<WM_ERASEBKGND> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, BOOL (C::*f)(CDC*), const Message& m) {
        return (t.*f)(CDC::FromHandle(reinterpret_cast<HDC>(m.wParam)));
    }
};
template <> struct MessageCracker<WM_DRAWITEM> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(int, LPDRAWITEMSTRUCT), const Message& m) {
        (t.*f)(static_cast<int>(m.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(m.lParam));
        // The handler returns void, so the thunk itself reports the item as drawn; TRUE is the
        // documented answer for a processed WM_DRAWITEM.
        return TRUE;
    }
};
// The handler's int goes back unchanged, because it decides whether creation goes on: 0 continues
// and -1 gives the window up.
template <> struct MessageCracker<WM_CREATE> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, int (C::*f)(LPCREATESTRUCT), const Message& m) {
        return (t.*f)(reinterpret_cast<LPCREATESTRUCT>(m.lParam));
    }
};
// The low word of lParam is the hit-test code and the high word the mouse message that caused the
// request. A TRUE result ends further processing of the cursor.
template <> struct MessageCracker<WM_SETCURSOR> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, BOOL (C::*f)(CWnd*, UINT, UINT), const Message& m) {
        return (t.*f)(WindowObjectFromHandle(reinterpret_cast<HWND>(m.wParam)), LOWORD(m.lParam),
                      HIWORD(m.lParam));
    }
};
// Every WM_CTLCOLOR... message; the handler gets the kind as CTLCOLOR_....
template <> struct MessageCracker<WM_CTLCOLOR> {
    // The Message matcher would not do here: On puts WM_CTLCOLOR into the key, while the messages
    // that arrive have the separate numbers from WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC. CtlColor
    // tests that range and ignores the key.
    static constexpr MessageEntry::Matcher matcher = &message_matchers::CtlColor;
    template <class C> static LRESULT Call(C& t, HBRUSH (C::*f)(CDC*, CWnd*, UINT), const Message& m) {
        // The kind is the distance from the first message of the range, so WM_CTLCOLOREDIT gives
        // 0x133 - 0x132 = 1, CTLCOLOR_EDIT. Unlike the reflected form, the handler also gets the
        // control, from lParam.
        HBRUSH brush =
            (t.*f)(CDC::FromHandle(reinterpret_cast<HDC>(m.wParam)),
                   WindowObjectFromHandle(reinterpret_cast<HWND>(m.lParam)), m.message - WM_CTLCOLORMSGBOX);
        return reinterpret_cast<LRESULT>(brush);
    }
};
// The structure belongs to the sender and is valid only while the message is being handled; a
// handler that needs the data later must copy it.
template <> struct MessageCracker<WM_COPYDATA> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, BOOL (C::*f)(CWnd*, COPYDATASTRUCT*), const Message& m) {
        return (t.*f)(WindowObjectFromHandle(reinterpret_cast<HWND>(m.wParam)),
                      reinterpret_cast<COPYDATASTRUCT*>(m.lParam));
    }
};
// Passes the kind of resizing from wParam, then the client width and height from the two words of
// lParam.
template <> struct MessageCracker<WM_SIZE> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(UINT, int, int), const Message& m) {
        (t.*f)(static_cast<UINT>(m.wParam), GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam));
        return 0;
    }
};
// The words must be read as signed, since a position can be negative: a low word of 0xFFF6 is -10,
// where LOWORD would give 65526.
template <> struct MessageCracker<WM_MOVE> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(int, int), const Message& m) {
        (t.*f)(GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam));
        return 0;
    }
};
// The second argument tells why the window is shown or hidden; it is 0 when a ShowWindow call is
// the cause.
template <> struct MessageCracker<WM_SHOWWINDOW> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(BOOL, UINT), const Message& m) {
        (t.*f)(static_cast<BOOL>(m.wParam), static_cast<UINT>(m.lParam));
        return 0;
    }
};
template <> struct MessageCracker<WM_ENABLE> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(BOOL), const Message& m) {
        (t.*f)(static_cast<BOOL>(m.wParam));
        return 0;
    }
};
// The point is in screen coordinates. When the menu was asked for from the keyboard, lParam is -1
// and holds no real position.
template <> struct MessageCracker<WM_CONTEXTMENU> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, void (C::*f)(CWnd*, CPoint), const Message& m) {
        (t.*f)(WindowObjectFromHandle(reinterpret_cast<HWND>(m.wParam)), CPoint(m.lParam));
        return 0;
    }
};
// The result is the HT... code the handler chose. The point is in screen coordinates, unlike the
// client coordinates of the messages that use Mouse.
template <> struct MessageCracker<WM_NCHITTEST> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, LRESULT (C::*f)(CPoint), const Message& m) {
        return (t.*f)(CPoint(m.lParam));
    }
};
// The returned DLGC_ flags tell the dialog which keys the control wants for itself.
template <> struct MessageCracker<WM_GETDLGCODE> {
    static constexpr MessageEntry::Matcher matcher = &message_matchers::Message;
    template <class C> static LRESULT Call(C& t, UINT (C::*f)(), const Message&) { return (t.*f)(); }
};

// Msg is written out and Method is deduced from the handler. MessageCracker is declared without a
// general definition, so a message that has no specialization is refused at compile time. The
// lambda captures nothing, since Msg is a template argument and the handler comes in as a
// parameter.
template <UINT Msg, class Method> MessageEntry On(Method handler) {
    using C = typename HandlerClass<Method>::type;
    return MakeMessageEntry(
        MessageCracker<Msg>::matcher, MessageKey{Msg}, handler,
        [](C& t, Method f, const Message& m) { return MessageCracker<Msg>::Call(t, f, m); });
}
