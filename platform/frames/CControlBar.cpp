/*
 * Gives control bars their shared behaviour: side, size, command routing and idle updates. The
 * CBRS bits are split from the window style at creation and later decide the side when the bar is
 * not docked. Commands the bar does not handle go on to its owner or parent, and idle updates
 * reach a derived bar through a virtual hook.
 */
#include "platform/frames/CControlBar.h"

#include "platform/frames/CFrameWnd.h"

const CRuntimeClass CControlBar::runtimeClass = RuntimeClassFor<CControlBar, CWnd>("CControlBar");

const MessageTable& CControlBar::GetThisMessageMap() {
    static const MessageTable table{&CWnd::GetThisMessageMap(),
                                    {
                                        OnMessage(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI),
                                    }};
    return table;
}

void CControlBar::SetBarStyle(DWORD style) {
    m_dwStyle = style & CBRS_ALL;
}

// The dock side wins over the style. With several alignment bits set, the first in the order top,
// bottom, left, right counts; 0 means no side.
UINT CControlBar::GetLayoutSide() const {
    if (m_nDockSide != 0)
        return m_nDockSide;
    if ((m_dwStyle & CBRS_ALIGN_TOP) != 0)
        return AFX_IDW_DOCKBAR_TOP;
    if ((m_dwStyle & CBRS_ALIGN_BOTTOM) != 0)
        return AFX_IDW_DOCKBAR_BOTTOM;
    if ((m_dwStyle & CBRS_ALIGN_LEFT) != 0)
        return AFX_IDW_DOCKBAR_LEFT;
    if ((m_dwStyle & CBRS_ALIGN_RIGHT) != 0)
        return AFX_IDW_DOCKBAR_RIGHT;
    return 0;
}

CSize CControlBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
    CRect rect;
    GetWindowRect(&rect);
    CSize size(rect.Width(), rect.Height());
    // Stretching replaces one dimension of the current size: a 200 by 30 bar becomes `wholeLength`
    // by 30 when horizontal and 200 by `wholeLength` otherwise. Without `stretch`, `horizontal`
    // has no effect.
    if (stretch && horizontal)
        size.cx = wholeLength;
    else if (stretch)
        size.cy = wholeLength;
    return size;
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

CFrameWnd* CControlBar::GetDockingFrame() const {
    return CFrameWnd::ParentFrameOf(this);
}

CWnd* CControlBar::GetCommandTarget() const {
    CWnd* owner = GetOwner();
    return owner != nullptr ? owner : GetParent();
}

BOOL CControlBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    // Routed on directly: the control already had its notification offered back to it.
    CWnd* target = GetCommandTarget();
    // The low word of wParam is the command id and the high word the notification code. Without a
    // target the command stays unhandled.
    return target != nullptr && target->OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CControlBar::CreateBar(LPCTSTR className, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // Set before the window is made, so that messages handled during creation already see the bar
    // style.
    m_dwStyle = style & CBRS_ALL;
    return CWnd::Create(className, nullptr, (style & ~CBRS_ALL) | WS_CHILD, rect, parent, id);
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM) {
    // A hidden bar skips the work of updating its elements.
    if (IsVisible())
        OnUpdateCmdUI(GetDockingFrame(), static_cast<BOOL>(disableIfNoHandler));
    return 0;
}
