#pragma once
// Everything the window system knows of one window. The session owns the records; code above the
// window system reads them through CWnd and the free functions, the presentation may read them here.

#include "platform/base/CRect.h"
#include "platform/gdi/DisplayList.h"
#include "platform/window/WindowTypes.h"

#include <memory>
#include <string>
#include <vector>

struct WindowRecord {
    HWND handle = nullptr;
    std::shared_ptr<const WNDCLASS> windowClass;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    // In the parent's client coordinates, or on the screen for a top-level window.
    CRect rect;
    HWND parent = nullptr;
    HWND owner = nullptr;
    // In creation order, which is the Z order from the top.
    std::vector<HWND> children;
    LONG_PTR userData = 0;
    HFONT font = nullptr;
    HMENU menu = nullptr;

    bool updatePending = false;
    bool erasePending = false;
    CRect updateRect;
    std::shared_ptr<DisplayList> displayList = std::make_shared<DisplayList>();

    // The objects that take the window's messages, the last one first; each hands what it leaves
    // to the one before it, and the first to the default handling.
    std::vector<CWnd*> objects;
    // The class's behaviour object, deleted by the session after WM_NCDESTROY.
    std::unique_ptr<CWnd> classObject;
    bool destroying = false;
};
