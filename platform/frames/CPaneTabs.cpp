#include "platform/frames/CPaneTabs.h"

#include "platform/controls/ControlMessages.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

BOOL CPaneTabs::Create(CWnd* frame, UINT id) {
    CRect client;
    frame->GetClientRect(&client);
    return m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, client, frame, id);
}

int CPaneTabs::Add(CWnd& pane, const CString& caption) {
    if (const int held = Find(pane.GetSafeHwnd()); held >= 0)
        return held;
    m_panes.push_back(pane.GetSafeHwnd());
    const int index = Count() - 1;
    m_tabs.InsertItem(index, caption);
    if (m_selected < 0)
        Select(index);
    else
        pane.ShowWindow(SW_HIDE);
    return index;
}

bool CPaneTabs::Replace(HWND replaced, CWnd& pane) {
    const int index = Find(replaced);
    if (index < 0)
        return false;
    m_panes[static_cast<std::size_t>(index)] = pane.GetSafeHwnd();
    if (index == m_selected)
        PlaceSelected();
    else
        pane.ShowWindow(SW_HIDE);
    return true;
}

void CPaneTabs::Remove(HWND pane) {
    const int index = Find(pane);
    if (index < 0)
        return;
    m_panes.erase(m_panes.begin() + index);
    if (m_tabs.m_hWnd != nullptr)
        m_tabs.DeleteItem(index);
    if (index < m_selected) {
        --m_selected;
    } else if (index == m_selected) {
        m_selected = -1;
        Select(std::min(index, Count() - 1));
    }
}

void CPaneTabs::SetCaption(HWND pane, const CString& caption) {
    const int index = Find(pane);
    if (index < 0)
        return;
    TCITEM item{};
    item.mask = TCIF_TEXT;
    CString text = caption;
    item.pszText = const_cast<LPTSTR>(text.GetString());
    m_tabs.SetItem(index, &item);
}

int CPaneTabs::Find(HWND pane) const {
    const auto found = std::ranges::find(m_panes, pane);
    return found == m_panes.end() || pane == nullptr ? -1 : static_cast<int>(found - m_panes.begin());
}

HWND CPaneTabs::PaneAt(int index) const {
    return index >= 0 && index < Count() ? m_panes[static_cast<std::size_t>(index)] : nullptr;
}

bool CPaneTabs::Select(int index) {
    const HWND next = PaneAt(index);
    if (next == nullptr)
        return false;
    const HWND previous = PaneAt(m_selected);
    m_selected = index;
    if (m_tabs.GetCurSel() != index)
        m_tabs.SetCurSel(index);
    if (previous != nullptr && previous != next && ::IsWindow(previous))
        ::ShowWindow(previous, SW_HIDE);
    PlaceSelected();
    return true;
}

void CPaneTabs::OnTabChanged() {
    Select(m_tabs.GetCurSel());
}

void CPaneTabs::Layout(const CRect& area) {
    if (m_tabs.m_hWnd == nullptr)
        return;
    m_tabs.MoveWindow(&area);
    PlaceSelected();
}

void CPaneTabs::PlaceSelected() {
    CWnd* pane = CWnd::FromHandle(PaneAt(m_selected));
    if (pane == nullptr || m_tabs.m_hWnd == nullptr)
        return;
    CRect display;
    m_tabs.GetWindowRect(&display);
    m_tabs.GetParent()->ScreenToClient(&display);
    m_tabs.AdjustRect(FALSE, &display);
    pane->MoveWindow(&display);
    // Above the tab control, so that clicks inside the display area reach the pane.
    pane->BringWindowToTop();
    pane->ShowWindow(SW_SHOW);
}
