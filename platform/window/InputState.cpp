/*
 * Tracks the focus, capture, cursor and pressed keys of a session and finds the window under a
 * screen point. Each change stores the new state before sending messages, so handlers that query
 * or change it again see current values. Handlers may also destroy windows, which is why handles
 * are checked or looked up again around each send.
 */
#include "platform/window/InputState.h"

#include "platform/window/CWindowSession.h"

#include <utility>
#include <vector>

InputState::InputState(CWindowSession& session)
    : m_session(session) {}

HWND InputState::ChildFromPoint(HWND parent, CPoint screenPoint) {
    // Copied because WM_NCHITTEST handlers run during the loop and could change the parent's list.
    const std::vector<HWND> children = m_session.Windows().Find(parent)->children;
    for (HWND child : children) {
        const WindowRecord* record = m_session.Windows().Find(child);
        if (record == nullptr || (record->style & WS_VISIBLE) == 0 ||
            !m_session.Windows().ScreenRect(child).PtInRect(screenPoint))
            continue;
        // A transparent child is skipped with its whole subtree, so a later sibling or the parent
        // can take the point.
        if (static_cast<int>(m_session.Send(child, WM_NCHITTEST, 0, screenPoint.ToLParam())) == HTTRANSPARENT)
            continue;
        record = m_session.Windows().Find(child);
        if (record == nullptr)
            continue;
        // A disabled child still covers what lies after it in the list: the point goes to its
        // parent, not to a sibling.
        if ((record->style & WS_DISABLED) != 0)
            return parent;
        return ChildFromPoint(child, screenPoint);
    }
    return parent;
}

HWND InputState::WindowFromPoint(CPoint screenPoint) {
    const std::vector<HWND> topLevel = m_session.Windows().TopLevel();
    for (HWND window : topLevel) {
        const WindowRecord* record = m_session.Windows().Find(window);
        if (record == nullptr || (record->style & WS_VISIBLE) == 0 || !record->rect.PtInRect(screenPoint))
            continue;
        // A disabled top-level window blocks the point as well; windows later in the list are not
        // tried.
        if ((record->style & WS_DISABLED) != 0)
            return nullptr;
        return ChildFromPoint(window, screenPoint);
    }
    return nullptr;
}

HWND InputState::SetFocus(HWND window) {
    // The null answer here looks the same as having had no previous focus.
    if (window != nullptr && !m_session.Windows().IsWindow(window))
        return nullptr;
    const HWND previous = m_focus;
    if (previous == window)
        return previous;
    m_focus = window;
    if (m_session.Windows().IsWindow(previous))
        m_session.Send(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    // If the WM_KILLFOCUS handler moved the focus elsewhere, this window must not be told that it
    // has it.
    if (window != nullptr && m_focus == window)
        m_session.Send(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    // Reads m_focus when notifying, so observers learn where the focus ended up, even if a handler
    // redirected it.
    m_session.Observers().Notify([this](WindowObserver& o) { o.FocusChanged(m_focus); });
    return previous;
}

HWND InputState::SetCapture(HWND window) {
    if (window != nullptr && !m_session.Windows().IsWindow(window))
        return nullptr;
    const HWND previous = std::exchange(m_capture, window);
    // Capturing again for the same window sends and reports nothing.
    if (previous != window) {
        if (m_session.Windows().IsWindow(previous))
            m_session.Send(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
        m_session.Observers().Notify([window](WindowObserver& o) { o.CaptureChanged(window); });
    }
    return previous;
}

BOOL InputState::ReleaseCapture() {
    const HWND previous = std::exchange(m_capture, nullptr);
    if (previous != nullptr) {
        if (m_session.Windows().IsWindow(previous))
            m_session.Send(previous, WM_CAPTURECHANGED, 0, 0);
        m_session.Observers().Notify([](WindowObserver& o) { o.CaptureChanged(nullptr); });
    }
    return TRUE;
}

void InputState::GiveUpWithin(HWND window) {
    if (m_capture != nullptr && m_session.Windows().IsDescendant(m_capture, window))
        ReleaseCapture();
    // Tested after the capture is released, since a WM_CAPTURECHANGED handler may have moved the
    // focus.
    if (m_focus != nullptr && m_session.Windows().IsDescendant(m_focus, window))
        SetFocus(nullptr);
}

// Clears the handles so that no later call returns or messages a destroyed window; observers
// aren't notified either.
void InputState::Forget(HWND window) {
    if (m_focus == window)
        m_focus = nullptr;
    if (m_capture == window)
        m_capture = nullptr;
}

HCURSOR InputState::SetCursor(HCURSOR cursor) {
    const HCURSOR previous = std::exchange(m_cursor, cursor);
    if (previous != cursor)
        m_session.Observers().Notify([cursor](WindowObserver& o) { o.CursorChanged(cursor); });
    return previous;
}

void InputState::SetKeyDown(UINT virtualKey, bool down) {
    m_keysDown[virtualKey] = down;
}

SHORT InputState::GetKeyState(UINT virtualKey) const {
    const auto found = m_keysDown.find(virtualKey);
    // The high bit makes the SHORT negative, so callers can test for < 0. Keys never recorded
    // count as up, and no toggle state is reported.
    return found != m_keysDown.end() && found->second ? static_cast<SHORT>(0x8000) : 0;
}
