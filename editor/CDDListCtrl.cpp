/*
 * Passes a drop reported by the drag window on to the list's parent, and gives up the list's mouse
 * capture when the button is released.
 */
#include "editor/CDDListCtrl.h"

#include "editor/CDdcWnd.h"
#include "module/ModuleMessages.h"
#include "platform/window/MessageEntries.h"
#include "platform/window/WindowApi.h"

#include <cstdlib>

const CRuntimeClass CDDListCtrl::runtimeClass = RuntimeClassFor<CDDListCtrl, CListCtrl>("CDDListCtrl");

const MessageTable& CDDListCtrl::GetThisMessageMap() {
    static const MessageTable table{&CListCtrl::GetThisMessageMap(),
                                    {
                                        OnRegistered(WM_DO_DRAG_DROP, &CDDListCtrl::OnDoDragDrop),
                                        On<WM_LBUTTONUP>(&CDDListCtrl::OnLButtonUp),
                                    }};
    return table;
}

// Each axis is tested alone and the threshold itself is still no drag: from (10, 10), a move to
// (13, 13) is none, one to (14, 10) is.
bool CDDListCtrl::IsDragMove(CPoint pressPoint, CPoint point) {
    return std::abs(point.x - pressPoint.x) > dragThreshold ||
           std::abs(point.y - pressPoint.y) > dragThreshold;
}

void CDDListCtrl::BeginDrag() {
    CDdcWnd::Begin(*this);
}

LRESULT CDDListCtrl::OnDoDragDrop(WPARAM, LPARAM) {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_DONE_DRAG_DROP, 0, 0);
    return 0;
}

void CDDListCtrl::OnLButtonUp(UINT, CPoint) {
    Default();
    // A capture held by another window, such as a running drag's, is left alone.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}
