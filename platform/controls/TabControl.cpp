/*
 * Answers the tab messages and the mouse and keyboard input from a vector of tabs and one current
 * index, which is -1 when no tab is current. SetCurrent moves the choice and tells the observers;
 * insertions and deletions also shift the index directly, so that it keeps naming the same tab.
 * Input goes through ChooseByPerson, which asks the parent before SetCurrent and tells it
 * afterwards, while the messages call SetCurrent without a word to the parent. Tab positions are
 * not stored: TabRect works them out from the text lengths, and hit tests rely on it too.
 */
#include "platform/controls/TabControl.h"

#include "platform/controls/ControlMessages.h"
#include "platform/gdi/DialogUnits.h"
#include "platform/window/VirtualKeys.h"

#include <algorithm>

namespace {
constexpr int kTabPadding = 12;
constexpr int kFirstTabLeft = 2;
} // namespace

const MessageTable& TabControl::GetThisMessageMap() {
    // The table is built once, on the first call; messages without an entry here go on to the
    // CTabCtrl map.
    static const MessageTable table{&CTabCtrl::GetThisMessageMap(),
                                    {
                                        On<WM_GETDLGCODE>(&TabControl::OnGetDlgCode),
                                        OnMessage(TCM_INSERTITEM, &TabControl::OnInsertItem),
                                        OnMessage(TCM_DELETEITEM, &TabControl::OnDeleteItem),
                                        OnMessage(TCM_DELETEALLITEMS, &TabControl::OnDeleteAllItems),
                                        OnMessage(TCM_GETITEMCOUNT, &TabControl::OnGetItemCount),
                                        OnMessage(TCM_GETITEM, &TabControl::OnGetItem),
                                        OnMessage(TCM_SETITEM, &TabControl::OnSetItem),
                                        OnMessage(TCM_GETCURSEL, &TabControl::OnGetCurSel),
                                        OnMessage(TCM_SETCURSEL, &TabControl::OnSetCurSel),
                                        OnMessage(TCM_GETCURFOCUS, &TabControl::OnGetCurFocus),
                                        OnMessage(TCM_SETCURFOCUS, &TabControl::OnSetCurFocus),
                                        OnMessage(TCM_GETITEMRECT, &TabControl::OnGetItemRect),
                                        OnMessage(TCM_HITTEST, &TabControl::OnHitTest),
                                        OnMessage(TCM_ADJUSTRECT, &TabControl::OnAdjustRect),
                                        OnMessage(TCM_SETIMAGELIST, &TabControl::OnSetImageList),
                                        OnMessage(TCM_GETIMAGELIST, &TabControl::OnGetImageList),
                                        On<WM_LBUTTONDOWN>(&TabControl::OnLButtonDown),
                                        On<WM_KEYDOWN>(&TabControl::OnKeyDown),
                                    }};
    return table;
}

// Adds up the widths of the tabs before `index`; each is its character count times baseUnitX plus
// the padding, and neighbours touch. If baseUnitX were 8, tabs "One" and "Files" would span 2 to
// 38 and 38 to 90. `index` must name a tab, as it is not checked here.
CRect TabControl::TabRect(int index) const {
    int left = kFirstTabLeft;
    for (int i = 0; i < index; ++i)
        left += static_cast<int>(m_tabs[static_cast<std::size_t>(i)].text.size()) * DialogUnits::baseUnitX +
                kTabPadding;
    const int width =
        static_cast<int>(m_tabs[static_cast<std::size_t>(index)].text.size()) * DialogUnits::baseUnitX +
        kTabPadding;
    return CRect(left, 0, left + width, kTabHeight);
}

// PtInRect leaves out the right and bottom edges, so a point where two tabs meet belongs to the
// right one, and y = 20 is already below the row.
int TabControl::TabAt(CPoint point) const {
    for (int index = 0; index < Count(); ++index)
        if (TabRect(index).PtInRect(point))
            return index;
    return -1;
}

// The tab row comes off the top and the border off all four sides: (0, 0, 200, 100) becomes (4,
// 24, 196, 96). WindowArea has to stay the exact inverse, or converting there and back would
// change the size.
CRect TabControl::DisplayArea(const CRect& window) {
    return CRect(window.left + kBorder, window.top + kTabHeight + kBorder, window.right - kBorder,
                 window.bottom - kBorder);
}

CRect TabControl::WindowArea(const CRect& display) {
    return CRect(display.left - kBorder, display.top - kTabHeight - kBorder, display.right + kBorder,
                 display.bottom + kBorder);
}

// Asks a dialog to leave the arrow keys to this control, where OnKeyDown uses them.
UINT TabControl::OnGetDlgCode() {
    return DLGC_WANTARROWS;
}

LRESULT TabControl::OnInsertItem(WPARAM index, LPARAM item) {
    if (item == 0 || IndexOf(index) < 0)
        return -1;
    // An index past the end appends: 9 in a row of 3 becomes 3. Negative ones were refused above.
    const int at = std::min(IndexOf(index), Count());
    Tab tab;
    Assign(tab, *reinterpret_cast<const TCITEM*>(item));
    m_tabs.insert(m_tabs.begin() + at, std::move(tab));
    // The same tab stays current when one comes in at or before it: current 1 with an insertion at
    // 0 becomes 2. With no current tab, -1 is below every possible `at` and stays.
    if (m_current >= at)
        ++m_current;
    TabsChanged();
    // This runs after the insertion because SetCurrent tells the observers at once, and they may
    // look the tab up.
    if (Count() == 1)
        SetCurrent(0);
    return at;
}

LRESULT TabControl::OnDeleteItem(WPARAM index, LPARAM) {
    const int removed = IndexOf(index);
    if (!IsTab(removed))
        return FALSE;
    m_tabs.erase(m_tabs.begin() + removed);
    // Deleting the current tab leaves none current instead of choosing a neighbour. A deletion
    // before it only moves the index down, without a Selection notice, since the choice itself is
    // the same.
    if (removed == m_current)
        SetCurrent(-1);
    else if (removed < m_current)
        --m_current;
    TabsChanged();
    return TRUE;
}

LRESULT TabControl::OnDeleteAllItems(WPARAM, LPARAM) {
    // The tabs go first, so observers told of the lost selection already find an empty row.
    m_tabs.clear();
    SetCurrent(-1);
    TabsChanged();
    return TRUE;
}

LRESULT TabControl::OnGetItemCount(WPARAM, LPARAM) {
    return Count();
}

LRESULT TabControl::OnGetItem(WPARAM index, LPARAM item) {
    auto* wanted = reinterpret_cast<TCITEM*>(item);
    if (wanted == nullptr || !IsTab(IndexOf(index)))
        return FALSE;
    const Tab& tab = m_tabs[static_cast<std::size_t>(IndexOf(index))];
    // Only the fields named in the mask are filled. Text is skipped when there is no buffer or no
    // room, and the answer is still TRUE.
    if ((wanted->mask & TCIF_TEXT) != 0 && wanted->pszText != nullptr && wanted->cchTextMax > 0)
        CopyText(tab.text, wanted->pszText, static_cast<std::size_t>(wanted->cchTextMax));
    if ((wanted->mask & TCIF_PARAM) != 0)
        wanted->lParam = tab.data;
    if ((wanted->mask & TCIF_IMAGE) != 0)
        wanted->iImage = tab.image;
    return TRUE;
}

LRESULT TabControl::OnSetItem(WPARAM index, LPARAM item) {
    if (item == 0 || !IsTab(IndexOf(index)))
        return FALSE;
    Assign(m_tabs[static_cast<std::size_t>(IndexOf(index))], *reinterpret_cast<const TCITEM*>(item));
    TabsChanged();
    return TRUE;
}

LRESULT TabControl::OnGetCurSel(WPARAM, LPARAM) {
    return m_current;
}

LRESULT TabControl::OnSetCurSel(WPARAM index, LPARAM) {
    const int wanted = IndexOf(index);
    if (!IsTab(wanted))
        return -1;
    // Read before the change, as the answer is the tab that was current. It can be -1 on success
    // too, when there was none.
    const int previous = m_current;
    SetCurrent(wanted);
    return previous;
}

LRESULT TabControl::OnGetCurFocus(WPARAM, LPARAM) {
    return m_current;
}

LRESULT TabControl::OnSetCurFocus(WPARAM index, LPARAM) {
    if (IsTab(IndexOf(index)))
        SetCurrent(IndexOf(index));
    return 0;
}

LRESULT TabControl::OnGetItemRect(WPARAM index, LPARAM rect) {
    if (rect == 0 || !IsTab(IndexOf(index)))
        return FALSE;
    *reinterpret_cast<RECT*>(rect) = TabRect(IndexOf(index));
    return TRUE;
}

LRESULT TabControl::OnHitTest(WPARAM, LPARAM info) {
    auto* wanted = reinterpret_cast<TCHITTESTINFO*>(info);
    if (wanted == nullptr)
        return -1;
    const int index = TabAt(CPoint(wanted->pt));
    wanted->flags = index >= 0 ? TCHT_ONITEMLABEL : TCHT_NOWHERE;
    return index;
}

LRESULT TabControl::OnAdjustRect(WPARAM larger, LPARAM rect) {
    if (rect == 0)
        return 0;
    auto* area = reinterpret_cast<RECT*>(rect);
    *area = larger != 0 ? WindowArea(*area) : DisplayArea(*area);
    return 0;
}

LRESULT TabControl::OnSetImageList(WPARAM, LPARAM images) {
    NotifyObservers(ControlAspect::Image);
    return reinterpret_cast<LRESULT>(std::exchange(m_images, reinterpret_cast<HIMAGELIST>(images)));
}

LRESULT TabControl::OnGetImageList(WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(m_images);
}

void TabControl::OnLButtonDown(UINT, CPoint point) {
    const int index = TabAt(point);
    if (index < 0)
        return;
    // The focus is taken even when the click lands on the current tab, for which ChooseByPerson
    // does nothing.
    if (!HasStyle(TCS_FOCUSNEVER))
        SetFocus();
    ChooseByPerson(index);
}

void TabControl::OnKeyDown(UINT key, UINT, UINT) {
    NMTCKEYDOWN keyDown;
    keyDown.wVKey = static_cast<WORD>(key);
    // The parent hears of each key before an arrow moves the choice. The choice stops at either
    // end of the row instead of wrapping round.
    SendNotify(keyDown.hdr, TCN_KEYDOWN);
    if (key == VK_LEFT && m_current > 0)
        ChooseByPerson(m_current - 1);
    else if (key == VK_RIGHT && m_current + 1 < Count())
        ChooseByPerson(m_current + 1);
}

// Changes only what the mask names, so setting TCIF_IMAGE alone keeps the text and the data, and a
// new tab keeps its defaults for the rest. A null text pointer counts as empty text.
void TabControl::Assign(Tab& tab, const TCITEM& item) {
    if ((item.mask & TCIF_TEXT) != 0)
        tab.text = item.pszText != nullptr ? item.pszText : "";
    if ((item.mask & TCIF_PARAM) != 0)
        tab.data = item.lParam;
    if ((item.mask & TCIF_IMAGE) != 0)
        tab.image = item.iImage;
}

// Accepts -1 for no tab; callers check any other index. The early return keeps observers from
// hearing of a change that did not happen.
void TabControl::SetCurrent(int index) {
    if (index == m_current)
        return;
    m_current = index;
    Invalidate();
    NotifyObservers(ControlAspect::Selection);
}

void TabControl::ChooseByPerson(int index) {
    if (index == m_current)
        return;
    NMHDR header;
    // Any answer but FALSE keeps the old tab, and no TCN_SELCHANGE follows. The index changes
    // between the two notices, so a parent that asks for the current tab gets the old one during
    // the first and the new one during the second.
    if (SendNotify(header, TCN_SELCHANGING) != FALSE)
        return;
    SetCurrent(index);
    SendNotify(header, TCN_SELCHANGE);
}

void TabControl::TabsChanged() {
    Invalidate();
    NotifyObservers(ControlAspect::Items);
}
