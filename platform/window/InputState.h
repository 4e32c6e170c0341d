#pragma once
// Where input goes: the focus, the mouse capture, the cursor shown, the keys held down, the mouse
// position, and the window under a point.

#include "platform/base/CPoint.h"
#include "platform/base/Types.h"
#include "platform/window/CursorTable.h"

#include <map>
#include <optional>

class CWindowSession;

class InputState {
public:
    explicit InputState(CWindowSession& session);
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // The focus moves with WM_KILLFOCUS to the one losing it and WM_SETFOCUS to the one taking it.
    HWND SetFocus(HWND window);
    HWND GetFocus() const { return m_focus; }
    HWND SetCapture(HWND window);
    BOOL ReleaseCapture();
    HWND GetCapture() const { return m_capture; }
    // A window being destroyed gives up the capture and focus it or a child holds, with their messages.
    void GiveUpWithin(HWND window);
    // A destroyed window is forgotten without a message.
    void Forget(HWND window);

    HCURSOR SetCursor(HCURSOR cursor);
    HCURSOR GetCursor() const { return m_cursor; }
    HCURSOR LoadCursor(HINSTANCE module, UINT id) { return m_cursors.Load(module, id); }
    std::optional<CursorTable::Cursor> DescribeCursor(HCURSOR cursor) const {
        return m_cursors.Describe(cursor);
    }

    void SetKeyDown(UINT virtualKey, bool down);
    SHORT GetKeyState(UINT virtualKey) const;

    // The mouse position on the screen, as input last left it.
    CPoint GetCursorPos() const { return m_cursorPos; }
    void SetCursorPos(CPoint screenPoint) { m_cursorPos = screenPoint; }
    // Deepest visible, enabled window at a screen point that does not answer HTTRANSPARENT.
    HWND WindowFromPoint(CPoint screenPoint);

private:
    HWND ChildFromPoint(HWND parent, CPoint screenPoint);

    CWindowSession& m_session;
    CursorTable m_cursors;
    HWND m_focus = nullptr;
    HWND m_capture = nullptr;
    HCURSOR m_cursor = nullptr;
    CPoint m_cursorPos;
    std::map<UINT, bool> m_keysDown;
};
