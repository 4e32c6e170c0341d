/*
 * The matchers that message-table entries use to decide whether a message is theirs. Each compares
 * the message with the MessageKey fields it needs; the reflected ones look for the same numbers
 * shifted up by WM_REFLECT_BASE.
 */
#include "platform/window/MessageEntries.h"

namespace {

bool InRange(const MessageKey& key, UINT_PTR id) {
    return id >= key.firstId && id <= key.lastId;
}

bool IsCtlColor(UINT message) {
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

const NMHDR* HeaderOf(const ::Message& m) {
    return reinterpret_cast<const NMHDR*>(m.lParam);
}

} // namespace

namespace message_matchers {

bool Message(const MessageKey& key, const ::Message& m) {
    return m.message == key.message;
}

// A number outside the registered range was never registered: it matches nothing, so an ordinary
// message's entry never depends on what a number variable holds.
bool Registered(const MessageKey& key, const ::Message& m) {
    return key.registered != nullptr && *key.registered >= MIN_REGISTERED_MESSAGE &&
           m.message == *key.registered;
}

bool Command(const MessageKey& key, const ::Message& m) {
    // The notification code is in the high word of wParam and the id in the low word, so the key's
    // code is cut to 16 bits before comparing.
    return m.message == WM_COMMAND && HIWORD(m.wParam) == static_cast<WORD>(key.code) &&
           InRange(key, LOWORD(m.wParam));
}

bool Notify(const MessageKey& key, const ::Message& m) {
    // This is just a cast of lParam, which holds a pointer in WM_NOTIFY alone; the message test
    // must stay ahead of any read through header.
    const NMHDR* header = HeaderOf(m);
    return m.message == WM_NOTIFY && header != nullptr && header->code == key.code &&
           InRange(key, header->idFrom);
}

bool ReflectedCommand(const MessageKey& key, const ::Message& m) {
    // No id is compared: the control is handling its own notification.
    return m.message == WM_REFLECT_BASE + WM_COMMAND && HIWORD(m.wParam) == static_cast<WORD>(key.code);
}

bool ReflectedNotify(const MessageKey& key, const ::Message& m) {
    const NMHDR* header = HeaderOf(m);
    return m.message == WM_REFLECT_BASE + WM_NOTIFY && header != nullptr && header->code == key.code;
}

bool CtlColor(const MessageKey&, const ::Message& m) {
    return IsCtlColor(m.message);
}

bool ReflectedCtlColor(const MessageKey&, const ::Message& m) {
    // The lower bound comes first because the subtraction is unsigned and would wrap for smaller
    // numbers.
    return m.message >= WM_REFLECT_BASE && IsCtlColor(m.message - WM_REFLECT_BASE);
}

} // namespace message_matchers
