#include "platform/window/PaintScheduler.h"

#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"

PaintScheduler::PaintScheduler(CWindowSession& session)
    : m_session(session) {}

void PaintScheduler::Invalidate(HWND window, const RECT* rect, bool erase) {
    WindowRecord* record = m_session.Windows().Find(window);
    if (record == nullptr)
        return;
    const CRect client(0, 0, record->rect.Width(), record->rect.Height());
    const CRect area = rect != nullptr ? CRect(*rect) : client;
    CRect updated;
    updated.UnionRect(record->updatePending ? record->updateRect : CRect(), area);
    record->updateRect = updated;
    MarkUpdatePending(*record, true);
    record->erasePending = record->erasePending || erase;
    m_session.Observers().Notify([window](WindowObserver& o) { o.WindowNeedsPaint(window); });
}

void PaintScheduler::Validate(HWND window) {
    if (WindowRecord* record = m_session.Windows().Find(window)) {
        MarkUpdatePending(*record, false);
        record->erasePending = false;
        record->updateRect = CRect();
    }
}

void PaintScheduler::Update(HWND window) {
    const WindowRecord* record = m_session.Windows().Find(window);
    if (record == nullptr || !record->updatePending || record->objects.empty() ||
        !record->objects.back()->IsWindowVisible())
        return;
    m_session.Send(window, WM_PAINT, 0, 0);
    Validate(window);
}

// Most rounds of a dispatch find nothing to paint: then the window tree is not walked.
void PaintScheduler::MarkUpdatePending(WindowRecord& record, bool pending) {
    if (record.updatePending != pending) {
        m_updatesPending += pending ? 1 : -1;
        if (pending)
            m_paintScanFrom = 0;
    }
    record.updatePending = pending;
}

bool PaintScheduler::PaintOneWindow() {
    if (m_updatesPending == 0)
        return false;
    const HWND window = NextWindowToPaint();
    if (window == nullptr)
        return false;
    m_session.Send(window, WM_PAINT, 0, 0);
    Validate(window);
    return true;
}

// The visible windows in the order a walk over the tree meets them (a window before its children) are
// listed once for each state of the tree; the next window to paint is the first one waiting from where
// the last look stopped, and a window newly marked sends the look back to the start.
HWND PaintScheduler::NextWindowToPaint() {
    if (m_visibleOrderTree != m_session.Windows().Generation()) {
        m_visibleOrder.clear();
        ListVisibleWindows(m_session.Windows().TopLevel());
        m_paintScanFrom = 0;
        m_visibleOrderTree = m_session.Windows().Generation();
    }
    for (; m_paintScanFrom < m_visibleOrder.size(); ++m_paintScanFrom) {
        const WindowRecord* record = m_visibleOrder[m_paintScanFrom];
        if (record->updatePending)
            return record->handle;
    }
    return nullptr;
}

void PaintScheduler::ListVisibleWindows(const std::vector<HWND>& windows) {
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const WindowRecord* record = m_session.Windows().Find(*it);
        if (record == nullptr || (record->style & WS_VISIBLE) == 0)
            continue;
        m_visibleOrder.push_back(record);
        ListVisibleWindows(record->children);
    }
}
