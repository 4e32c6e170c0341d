#pragma once
// What a presentation is told about windows. Every call comes after the change, on the window
// thread; the window can still be read, even in WindowDestroyed. WindowCreated comes before the
// window's WM_CREATE, so parents are always told of before their children.

#include "platform/base/Types.h"
#include "platform/window/WindowTypes.h"

class WindowObserver {
public:
    virtual ~WindowObserver() = default;

    virtual void WindowCreated(HWND) {}
    virtual void WindowDestroyed(HWND) {}
    virtual void WindowMoved(HWND) {}
    virtual void WindowShown(HWND, bool /*visible*/) {}
    virtual void WindowEnabled(HWND, bool /*enabled*/) {}
    virtual void WindowTextChanged(HWND) {}
    // A control's own state (checked, items, selection, ...): `aspect` is the control's code for
    // what changed, 0 when it does not say.
    virtual void WindowStateChanged(HWND, int /*aspect*/) {}
    virtual void WindowNeedsPaint(HWND) {}
    // The window's display list holds a new painting.
    virtual void WindowPainted(HWND) {}
    virtual void FocusChanged(HWND /*focus*/) {}
    virtual void CaptureChanged(HWND /*capture*/) {}
    virtual void CursorChanged(HCURSOR /*cursor*/) {}
};
