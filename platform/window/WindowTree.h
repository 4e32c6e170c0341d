#pragma once
// The windows of a session and how they hang together: every record by its handle, parents and
// children, the top-level windows in Z order, rectangles on the screen and the part of the screen
// windows may take. The tree only holds; creating, destroying and messages are the session's.

#include "platform/base/CPoint.h"
#include "platform/base/CRect.h"
#include "platform/base/Types.h"
#include "platform/window/WindowRecord.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class WindowObservers;

class WindowTree {
public:
    explicit WindowTree(WindowObservers& observers);
    WindowTree(const WindowTree&) = delete;
    WindowTree& operator=(const WindowTree&) = delete;

    // The record of a window; nullptr for none.
    WindowRecord* Find(HWND window) { return const_cast<WindowRecord*>(std::as_const(*this).Find(window)); }
    // The window found last is asked for again most of the time (a report's messages go to one view).
    const WindowRecord* Find(HWND window) const {
        if (const WindowRecord* record = FoundLast(window))
            return record;
        return LookUp(window);
    }
    // The record of `window` when it is the one found last, else nullptr: a send's first look.
    const WindowRecord* FoundLast(HWND window) const {
        return m_lastFound != nullptr && m_lastFoundHandle == ValueOfHandle(window) ? m_lastFound : nullptr;
    }
    bool IsWindow(HWND window) const;
    std::size_t Count() const { return m_windows.size(); }
    // Any one window, for taking them all down; null when none is left.
    HWND AnyWindow() const;

    // Takes a new record under a new handle, topmost among its siblings (a child last in creation
    // order, which is the Z order from the top).
    HWND Add(std::unique_ptr<WindowRecord> record);
    // Takes the window out of its parent's children and the top-level windows.
    void Unlink(HWND window);
    void Erase(HWND window);

    // Top-level windows, the topmost first.
    const std::vector<HWND>& TopLevel() const { return m_topLevel; }
    void BringToTop(HWND window);
    // A child window taken to another parent, last among its new siblings.
    void MoveToParent(HWND window, HWND parent);
    // First top-level window by class and title (either may be null), matched without regard to case.
    HWND FindTopLevel(LPCTSTR className, LPCTSTR title) const;
    // The window's rectangle on the screen (empty for no window).
    CRect ScreenRect(HWND window) const;
    bool IsDescendant(HWND window, HWND ancestor) const;

    // The state of the tree: it moves on whenever windows are made, destroyed, moved in it, shown or
    // hidden, so what was listed of it knows when to list again.
    std::uint64_t Generation() const { return m_generation; }
    void Changed() { ++m_generation; }

    // The part of the screen that windows may take, as the presentation tells it; empty while
    // unknown. Every top-level window made or moved from then on is kept inside it (KeepOnScreen).
    void SetScreenArea(const CRect& area) { m_screenArea = area; }
    const CRect& ScreenArea() const { return m_screenArea; }
    // `rect` shrunk to the screen area where it is larger and moved into it; unchanged while the
    // area is unknown.
    CRect KeepOnScreen(const CRect& rect) const;

private:
    const WindowRecord* LookUp(HWND window) const;

    WindowObservers& m_observers;
    std::unordered_map<std::uintptr_t, std::unique_ptr<WindowRecord>> m_windows;
    mutable std::uintptr_t m_lastFoundHandle = 0;
    mutable const WindowRecord* m_lastFound = nullptr;
    std::vector<HWND> m_topLevel;
    std::uint64_t m_generation = 0;
    CRect m_screenArea;
};
