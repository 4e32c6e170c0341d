#pragma once
// The behaviour of the "SysTabControl32" window class: a row of tabs along the top, the current one
// chosen by code (no notification) or by a person's click or arrow key (TCN_SELCHANGING, which the
// parent may answer TRUE to refuse, then TCN_SELCHANGE). The first tab inserted becomes current.

#include "platform/controls/CImageList.h"
#include "platform/controls/CTabCtrl.h"
#include "platform/controls/StandardControl.h"

#include <string>
#include <vector>

class TabControl : public StandardControl<CTabCtrl> {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr int kTabHeight = 20;
    static constexpr int kBorder = 4;

    struct Tab {
        std::string text;
        LPARAM data = 0;
        int image = -1;
    };

    const std::vector<Tab>& Tabs() const { return m_tabs; }
    int Count() const { return static_cast<int>(m_tabs.size()); }
    bool IsTab(int index) const { return index >= 0 && index < Count(); }
    int CurrentTab() const { return m_current; }
    // In client coordinates.
    CRect TabRect(int index) const;
    int TabAt(CPoint point) const;
    // The pages' area for a window rectangle, or the window rectangle for a pages' area.
    static CRect DisplayArea(const CRect& window);
    static CRect WindowArea(const CRect& display);

private:
    UINT OnGetDlgCode();
    LRESULT OnInsertItem(WPARAM index, LPARAM item);
    LRESULT OnDeleteItem(WPARAM index, LPARAM);
    LRESULT OnDeleteAllItems(WPARAM, LPARAM);
    LRESULT OnGetItemCount(WPARAM, LPARAM);
    LRESULT OnGetItem(WPARAM index, LPARAM item);
    LRESULT OnSetItem(WPARAM index, LPARAM item);
    LRESULT OnGetCurSel(WPARAM, LPARAM);
    LRESULT OnSetCurSel(WPARAM index, LPARAM);
    LRESULT OnGetCurFocus(WPARAM, LPARAM);
    LRESULT OnSetCurFocus(WPARAM index, LPARAM);
    LRESULT OnGetItemRect(WPARAM index, LPARAM rect);
    LRESULT OnHitTest(WPARAM, LPARAM info);
    LRESULT OnAdjustRect(WPARAM larger, LPARAM rect);
    LRESULT OnSetImageList(WPARAM, LPARAM images);
    LRESULT OnGetImageList(WPARAM, LPARAM);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);

    static void Assign(Tab& tab, const TCITEM& item);
    void SetCurrent(int index);
    // A person's choice, which the parent may refuse.
    void ChooseByPerson(int index);
    void TabsChanged();

    std::vector<Tab> m_tabs;
    int m_current = -1;
    HIMAGELIST m_images = nullptr;
};
