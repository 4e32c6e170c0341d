#pragma once
// Panes of a frame shown one at a time under a row of tabs, as a person picks them: the tab control
// covers the area it is given, the chosen pane its display area, the others are hidden. The panes are
// the frame's children and stay its own; the tabs only place and show them. The frame hands the tab
// control's TCN_SELCHANGE to OnTabChanged.

#include "platform/base/CString.h"
#include "platform/controls/CTabCtrl.h"

#include <vector>

class CPaneTabs {
public:
    BOOL Create(CWnd* frame, UINT id);
    bool IsCreated() const { return m_tabs.m_hWnd != nullptr; }
    CTabCtrl& TabControl() { return m_tabs; }
    const CTabCtrl& TabControl() const { return m_tabs; }

    // The pane's index, the pane appended under the caption when it is not held yet.
    int Add(CWnd& pane, const CString& caption);
    // Puts `pane` where `replaced` was, under the same tab; false when `replaced` is not held.
    bool Replace(HWND replaced, CWnd& pane);
    void Remove(HWND pane);
    void SetCaption(HWND pane, const CString& caption);

    int Count() const { return static_cast<int>(m_panes.size()); }
    // -1 when the pane is not held.
    int Find(HWND pane) const;
    HWND PaneAt(int index) const;
    int Selected() const { return m_selected; }
    // Shows the pane under its tab and hides the one shown before; false for an index not held.
    bool Select(int index);
    void OnTabChanged();

    void Layout(const CRect& area);

private:
    void PlaceSelected();

    CTabCtrl m_tabs;
    std::vector<HWND> m_panes;
    int m_selected = -1;
};
