#pragma once
// Which windows wait for painting and which one paints next. A window marked (Invalidate, or new)
// gets WM_PAINT once the queue is empty, a window before its children, the topmost first.

#include "platform/base/Types.h"
#include "platform/window/WindowRecord.h"

#include <cstdint>
#include <vector>

class CWindowSession;

class PaintScheduler {
public:
    explicit PaintScheduler(CWindowSession& session);
    PaintScheduler(const PaintScheduler&) = delete;
    PaintScheduler& operator=(const PaintScheduler&) = delete;

    void Invalidate(HWND window, const RECT* rect, bool erase);
    void Validate(HWND window);
    // Sends WM_PAINT now when the window is visible and waits for painting.
    void Update(HWND window);
    // Marks or clears a record; every record's mark goes through here, so the count stays true.
    void MarkUpdatePending(WindowRecord& record, bool pending);
    // Sends WM_PAINT to the next window waiting; false when none is.
    bool PaintOneWindow();

private:
    HWND NextWindowToPaint();
    void ListVisibleWindows(const std::vector<HWND>& windows);

    CWindowSession& m_session;
    // Windows marked for painting, shown or not.
    long m_updatesPending = 0;
    // The visible windows in paint order, the state of the tree they were listed in, and where the
    // next look for a window waiting starts.
    std::vector<const WindowRecord*> m_visibleOrder;
    std::uint64_t m_visibleOrderTree = ~std::uint64_t{0};
    std::size_t m_paintScanFrom = 0;
};
