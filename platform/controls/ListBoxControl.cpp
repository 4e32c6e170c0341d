/*
 * Answers the LB_ messages, mouse and keyboard for a list of fixed-height rows. The items live in
 * m_items, and m_selected holds one flag per item, so ItemInserted, ItemRemoved and ItemsReset
 * must keep it in step. Clicks and keys are turned into a row index, pass through Toggle or
 * SelectRange, and end in SelectionChangedByPerson, while selection messages end in
 * SelectionChanged, which tells the observers but not the parent. The caret, the anchor of
 * Shift+click and the top row are plain indexes and shift as items come and go.
 */
#include "platform/controls/ListBoxControl.h"

#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

const MessageTable& ListBoxControl::GetThisMessageMap() {
    static const MessageTable table{&CListBox::GetThisMessageMap(),
                                    {
                                        OnMessage(LB_ADDSTRING, &ListBoxControl::OnAddString),
                                        OnMessage(LB_INSERTSTRING, &ListBoxControl::OnInsertString),
                                        OnMessage(LB_DELETESTRING, &ListBoxControl::OnDeleteString),
                                        OnMessage(LB_RESETCONTENT, &ListBoxControl::OnResetContent),
                                        OnMessage(LB_GETCOUNT, &ListBoxControl::OnGetCount),
                                        OnMessage(LB_GETCURSEL, &ListBoxControl::OnGetCurSel),
                                        OnMessage(LB_SETCURSEL, &ListBoxControl::OnSetCurSel),
                                        OnMessage(LB_GETSEL, &ListBoxControl::OnGetSel),
                                        OnMessage(LB_SETSEL, &ListBoxControl::OnSetSel),
                                        OnMessage(LB_GETSELCOUNT, &ListBoxControl::OnGetSelCount),
                                        OnMessage(LB_GETSELITEMS, &ListBoxControl::OnGetSelItems),
                                        OnMessage(LB_GETTOPINDEX, &ListBoxControl::OnGetTopIndex),
                                        OnMessage(LB_SETTOPINDEX, &ListBoxControl::OnSetTopIndex),
                                        OnMessage(LB_GETTEXT, &ListBoxControl::OnGetItemText),
                                        OnMessage(LB_GETTEXTLEN, &ListBoxControl::OnGetItemTextLength),
                                        OnMessage(LB_FINDSTRING, &ListBoxControl::OnFindString),
                                        OnMessage(LB_FINDSTRINGEXACT, &ListBoxControl::OnFindStringExact),
                                        OnMessage(LB_SELECTSTRING, &ListBoxControl::OnSelectString),
                                        OnMessage(LB_GETITEMDATA, &ListBoxControl::OnGetItemData),
                                        OnMessage(LB_SETITEMDATA, &ListBoxControl::OnSetItemData),
                                        On<WM_GETDLGCODE>(&ListBoxControl::OnGetDlgCode),
                                        On<WM_LBUTTONDOWN>(&ListBoxControl::OnLButtonDown),
                                        On<WM_LBUTTONDBLCLK>(&ListBoxControl::OnLButtonDblClk),
                                        On<WM_KEYDOWN>(&ListBoxControl::OnKeyDown),
                                    }};
    return table;
}

bool ListBoxControl::HasMultipleSelection() const {
    return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

// An index outside the list counts as not selected, so callers may pass a caret of -1.
bool ListBoxControl::IsSelected(int index) const {
    return m_items.IsValid(index) && m_selected[static_cast<std::size_t>(index)];
}

// Counts whole rows: a client height of 100 gives 100 / 13 = 7. The minimum of 1 keeps the
// scrolling sums sensible in a window lower than one row.
int ListBoxControl::VisibleRows() const {
    CRect client;
    GetClientRect(&client);
    return std::max(1, client.Height() / kRowHeight);
}

CRect ListBoxControl::RowRect(int index) const {
    CRect client;
    GetClientRect(&client);
    // Rows scrolled off above get a negative top; with m_top 3, row 5 spans 26 to 39.
    const int top = (index - m_top) * kRowHeight;
    return CRect(client.left, top, client.right, top + kRowHeight);
}

// With multiple selection the answer is the caret row even if it is not selected. With single
// selection the caret counts only while its flag is set.
LRESULT ListBoxControl::OnGetCurSel(WPARAM, LPARAM) {
    if (HasMultipleSelection())
        return m_caret;
    return IsSelected(m_caret) ? m_caret : LB_ERR;
}

// An index outside the list, such as -1, clears the selection and still answers LB_ERR.
LRESULT ListBoxControl::OnSetCurSel(WPARAM index, LPARAM) {
    const int wanted = IndexOf(index);
    if (HasMultipleSelection())
        return LB_ERR;
    if (SelectOnly(m_items.IsValid(wanted) ? wanted : -1))
        SelectionChanged();
    return m_items.IsValid(wanted) ? wanted : LB_ERR;
}

LRESULT ListBoxControl::OnGetSel(WPARAM index, LPARAM) {
    const int item = IndexOf(index);
    if (!m_items.IsValid(item))
        return LB_ERR;
    return IsSelected(item) ? 1 : 0;
}

// wParam selects or clears, lParam is the item or -1 for all of them.
LRESULT ListBoxControl::OnSetSel(WPARAM select, LPARAM index) {
    const int item = static_cast<int>(index);
    if (!HasMultipleSelection() || (item != -1 && !m_items.IsValid(item)))
        return LB_ERR;
    if (item == -1)
        std::fill(m_selected.begin(), m_selected.end(), select != 0);
    else
        m_selected[static_cast<std::size_t>(item)] = select != 0;
    // Setting all items at once leaves the caret where it was.
    if (item != -1)
        m_caret = item;
    SelectionChanged();
    return LB_OKAY;
}

LRESULT ListBoxControl::OnGetSelCount(WPARAM, LPARAM) {
    if (!HasMultipleSelection())
        return LB_ERR;
    return std::count(m_selected.begin(), m_selected.end(), true);
}

LRESULT ListBoxControl::OnGetSelItems(WPARAM maxItems, LPARAM items) {
    if (!HasMultipleSelection() || items == 0)
        return LB_ERR;
    auto* into = reinterpret_cast<int*>(items);
    // A negative buffer size counts as no room, so nothing is written. Indexes are stored in
    // ascending order until the buffer is full.
    const int room = std::max(0, IndexOf(maxItems));
    int filled = 0;
    for (int i = 0; i < m_items.Count() && filled < room; ++i) {
        if (m_selected[static_cast<std::size_t>(i)])
            into[filled++] = i;
    }
    return filled;
}

LRESULT ListBoxControl::OnGetTopIndex(WPARAM, LPARAM) {
    return m_top;
}

LRESULT ListBoxControl::OnSetTopIndex(WPARAM index, LPARAM) {
    const int wanted = IndexOf(index);
    if (!m_items.IsValid(wanted))
        return LB_ERR;
    // The last page stays filled: with 20 items and 7 visible rows the highest top is 13. Fewer
    // items than rows would give a negative top, hence the 0.
    const int top = std::max(0, std::min(wanted, m_items.Count() - VisibleRows()));
    if (top != m_top) {
        m_top = top;
        NotifyObservers(ControlAspect::Scroll);
    }
    return LB_OKAY;
}

LRESULT ListBoxControl::OnSelectString(WPARAM start, LPARAM text) {
    if (HasMultipleSelection())
        return LB_ERR;
    // When nothing matches, the current selection is left as it was.
    const int found = m_items.FindPrefix(IndexOf(start), TextOf(text));
    if (found < 0)
        return LB_ERR;
    if (SelectOnly(found))
        SelectionChanged();
    return found;
}

// Keeps a dialog from using the arrow keys and typed characters for its own navigation.
UINT ListBoxControl::OnGetDlgCode() {
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void ListBoxControl::OnLButtonDown(UINT flags, CPoint point) {
    SetFocus();
    const int row = RowAt(point);
    if (row >= 0)
        ClickRow(row, flags);
}

// The first press of a double click already chose the row; the second keeps it chosen.
void ListBoxControl::OnLButtonDblClk(UINT, CPoint point) {
    const int row = RowAt(point);
    if (row < 0)
        return;
    // With LBS_MULTIPLESEL the first press may have toggled a selected row off; toggling here
    // turns it on again. The parent then gets LBN_SELCHANGE before LBN_DBLCLK.
    if (!IsSelected(row)) {
        if (HasStyle(LBS_MULTIPLESEL))
            Toggle(row);
        else
            SelectOnly(row);
        SelectionChangedByPerson();
    }
    if (HasStyle(LBS_NOTIFY))
        NotifyParent(LBN_DBLCLK);
}

void ListBoxControl::OnKeyDown(UINT key, UINT, UINT) {
    const int last = m_items.Count() - 1;
    if (last < 0)
        return;
    if (key == VK_SPACE && HasStyle(LBS_MULTIPLESEL) && m_caret >= 0) {
        Toggle(m_caret);
        SelectionChangedByPerson();
        return;
    }
    // With no caret (-1) both arrows land on row 0, since -1 + 1 is 0 and -2 is raised to 0.
    int next = m_caret;
    if (key == VK_UP)
        next = std::max(0, m_caret - 1);
    else if (key == VK_DOWN)
        next = std::min(last, m_caret + 1);
    else if (key == VK_HOME)
        next = 0;
    else if (key == VK_END)
        next = last;
    // Covers keys not handled here as well as a caret already at the end it is moving towards.
    if (next == m_caret)
        return;
    // With LBS_MULTIPLESEL the arrows move the caret alone and the space bar toggles. Observers
    // are told since the caret moved, but the parent gets no LBN_SELCHANGE.
    if (HasStyle(LBS_MULTIPLESEL)) {
        m_caret = next;
        ScrollTo(next);
        NotifyObservers(ControlAspect::Selection);
    } else if (SelectOnly(next)) {
        m_anchor = next;
        SelectionChangedByPerson();
    }
}

int ListBoxControl::RowAt(CPoint point) const {
    // Division rounds towards zero, so without this test a y of -5 would hit the top row.
    if (point.y < 0)
        return -1;
    const int row = m_top + point.y / kRowHeight;
    return m_items.IsValid(row) ? row : -1;
}

// Shift is tested before Ctrl and needs an anchor; without one the click is handled by the later
// branches. `changed` starts as true because Toggle changes a flag each time.
void ListBoxControl::ClickRow(int index, UINT flags) {
    bool changed = true;
    if (HasStyle(LBS_MULTIPLESEL)) {
        Toggle(index);
    } else if (HasStyle(LBS_EXTENDEDSEL) && (flags & MK_SHIFT) != 0 && m_anchor >= 0) {
        // The anchor stays put, so a further Shift+click spans from the same row again.
        changed = SelectRange(m_anchor, index);
        m_caret = index;
    } else if (HasStyle(LBS_EXTENDEDSEL) && (flags & MK_CONTROL) != 0) {
        Toggle(index);
        m_anchor = index;
    } else {
        changed = SelectOnly(index);
        m_anchor = index;
    }
    // A partly visible bottom row can be clicked though VisibleRows leaves it out: at height 100,
    // y 95 hits row m_top + 7, and this scrolls down by one.
    ScrollTo(index);
    if (changed)
        SelectionChangedByPerson();
}

bool ListBoxControl::SelectOnly(int index) {
    return SelectRange(index, index);
}

// Selects the rows from `from` to `to` (either order) and clears the others; -1 clears all.
bool ListBoxControl::SelectRange(int from, int to) {
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    bool changed = false;
    for (int i = 0; i < m_items.Count(); ++i) {
        // A -1 at either end makes `low` negative, so no row is wanted.
        const bool wanted = low >= 0 && i >= low && i <= high;
        if (m_selected[static_cast<std::size_t>(i)] != wanted) {
            m_selected[static_cast<std::size_t>(i)] = wanted;
            changed = true;
        }
    }
    // The caret moves even if no flag changed, and becomes -1 when the selection is cleared.
    m_caret = to;
    return changed;
}

void ListBoxControl::Toggle(int index) {
    m_selected[static_cast<std::size_t>(index)] = !m_selected[static_cast<std::size_t>(index)];
    m_caret = index;
}

// Caret and anchor stay on their rows: a caret at 2 becomes 3 after an insertion at 1. A value of
// -1 is below any index and stays.
void ListBoxControl::ItemInserted(int index) {
    m_selected.insert(m_selected.begin() + index, false);
    if (m_caret >= index)
        ++m_caret;
    if (m_anchor >= index)
        ++m_anchor;
}

void ListBoxControl::ItemRemoved(int index) {
    // The flag must be read before it is erased, as it decides whether observers hear of a changed
    // selection.
    const bool wasSelected = m_selected[static_cast<std::size_t>(index)];
    m_selected.erase(m_selected.begin() + index);
    if (m_caret == index)
        m_caret = -1;
    else if (m_caret > index)
        --m_caret;
    if (m_anchor == index)
        m_anchor = -1;
    else if (m_anchor > index)
        --m_anchor;
    // Keeps the top row within the remaining items, or at 0 when the list is empty.
    m_top = std::max(0, std::min(m_top, m_items.Count() - 1));
    if (wasSelected)
        SelectionChanged();
}

void ListBoxControl::ItemsReset() {
    m_selected.clear();
    m_caret = -1;
    m_anchor = -1;
    m_top = 0;
    SelectionChanged();
}

void ListBoxControl::SelectionChanged() {
    NotifyObservers(ControlAspect::Selection);
}

void ListBoxControl::SelectionChangedByPerson() {
    SelectionChanged();
    if (HasStyle(LBS_NOTIFY))
        NotifyParent(LBN_SELCHANGE);
}

// Scrolls by the least that shows the row: with 7 visible rows and top 0, row 9 gives top 3. A row
// already in view changes nothing.
void ListBoxControl::ScrollTo(int index) {
    const int rows = VisibleRows();
    int top = m_top;
    if (index < top)
        top = index;
    else if (index >= top + rows)
        top = index - rows + 1;
    if (top == m_top)
        return;
    m_top = top;
    NotifyObservers(ControlAspect::Scroll);
}
