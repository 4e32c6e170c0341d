/*
 * Keeps the current status text and one display hook in process-wide state behind a mutex, and
 * passes each new text to the hook.
 */
#include "host/inlet/FlashStatusText.h"

#include <mutex>
#include <utility>

namespace {

struct FlashState {
    std::mutex mutex;
    FlashStatusTextHook::Hook hook;
    CString text;
};

FlashState& State() {
    static FlashState state;
    return state;
}

} // namespace

FlashStatusTextHook::Hook FlashStatusTextHook::Install(Hook hook) {
    std::lock_guard lock(State().mutex);
    // The old hook is handed back, so a caller can install it again later.
    return std::exchange(State().hook, std::move(hook));
}

BOOL FlashStatusText(LPCTSTR text, LPCTSTR caption, BOOL flash) {
    const bool clearing = text == nullptr || *text == '\0';
    const CString shown = clearing ? CString() : CString(text);
    const CString about = clearing || caption == nullptr ? CString() : CString(caption);
    FlashStatusTextHook::Hook hook;
    {
        std::lock_guard lock(State().mutex);
        State().text = shown;
        // Copied under the lock, so the call below has its own hook even if Install replaces the
        // shared one meanwhile.
        hook = State().hook;
    }
    // Outside the lock: the frame may call back in.
    if (hook)
        hook(shown, about, clearing ? FALSE : flash);
    return TRUE;
}

CString GetFlashStatusText() {
    std::lock_guard lock(State().mutex);
    return State().text;
}
