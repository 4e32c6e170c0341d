/*
 * Keeps the columns of a header in display order and answers the header messages from that list.
 * Positions are not stored: they are summed from the widths on each request, so a changed width
 * moves the columns after it by itself. Inserting, deleting and setting end in ColumnsChanged,
 * which repaints and tells observers. A button release is turned into a column index and sent on
 * as a notification.
 */
#include "platform/controls/HeaderControl.h"

#include "platform/controls/ControlMessages.h"

const MessageTable& HeaderControl::GetThisMessageMap() {
    static const MessageTable table{&CHeaderCtrl::GetThisMessageMap(),
                                    {
                                        OnMessage(HDM_GETITEMCOUNT, &HeaderControl::OnGetItemCount),
                                        OnMessage(HDM_INSERTITEM, &HeaderControl::OnInsertItem),
                                        OnMessage(HDM_DELETEITEM, &HeaderControl::OnDeleteItem),
                                        OnMessage(HDM_GETITEM, &HeaderControl::OnGetItem),
                                        OnMessage(HDM_SETITEM, &HeaderControl::OnSetItem),
                                        OnMessage(HDM_GETITEMRECT, &HeaderControl::OnGetItemRect),
                                        On<WM_LBUTTONUP>(&HeaderControl::OnLButtonUp),
                                    }};
    return table;
}

// The index must be valid, as it is not checked here. With widths 50, 80 and 30, column 1 spans 50
// to 130.
CRect HeaderControl::ItemRect(int index) const {
    CRect client;
    GetClientRect(&client);
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += m_columns[static_cast<std::size_t>(i)].width;
    return CRect(left, 0, left + m_columns[static_cast<std::size_t>(index)].width, client.bottom);
}

int HeaderControl::ItemAt(int x) const {
    int left = 0;
    for (int i = 0; i < Count(); ++i) {
        const int right = left + m_columns[static_cast<std::size_t>(i)].width;
        // The right edge belongs to the next column, so with those widths x = 130 hits column 2. A
        // column of width 0 is never hit.
        if (x >= left && x < right)
            return i;
        left = right;
    }
    return -1;
}

int HeaderControl::TotalWidth() const {
    int width = 0;
    for (const Column& column : m_columns)
        width += column.width;
    return width;
}

LRESULT HeaderControl::OnGetItemCount(WPARAM, LPARAM) {
    return Count();
}

LRESULT HeaderControl::OnInsertItem(WPARAM index, LPARAM item) {
    if (item == 0 || IndexOf(index) < 0)
        return -1;
    // An index past the end appends: 99 with three columns inserts at 3, and that real position is
    // the answer.
    const int at = std::min(IndexOf(index), Count());
    Column column;
    Assign(column, *reinterpret_cast<const HDITEM*>(item));
    m_columns.insert(m_columns.begin() + at, std::move(column));
    ColumnsChanged();
    return at;
}

LRESULT HeaderControl::OnDeleteItem(WPARAM index, LPARAM) {
    if (!IsValid(IndexOf(index)))
        return FALSE;
    m_columns.erase(m_columns.begin() + IndexOf(index));
    ColumnsChanged();
    return TRUE;
}

LRESULT HeaderControl::OnGetItem(WPARAM index, LPARAM item) {
    if (!IsValid(IndexOf(index)) || item == 0)
        return FALSE;
    auto& wanted = *reinterpret_cast<HDITEM*>(item);
    const Column& column = m_columns[static_cast<std::size_t>(IndexOf(index))];
    // Text is copied only into a buffer with a stated size; without one it is skipped and the call
    // still answers TRUE.
    if ((wanted.mask & HDI_TEXT) != 0 && wanted.pszText != nullptr && wanted.cchTextMax > 0)
        CopyText(column.text, wanted.pszText, static_cast<std::size_t>(wanted.cchTextMax));
    if ((wanted.mask & HDI_WIDTH) != 0)
        wanted.cxy = column.width;
    if ((wanted.mask & HDI_FORMAT) != 0)
        wanted.fmt = column.format;
    return TRUE;
}

LRESULT HeaderControl::OnSetItem(WPARAM index, LPARAM item) {
    if (!IsValid(IndexOf(index)) || item == 0)
        return FALSE;
    Assign(m_columns[static_cast<std::size_t>(IndexOf(index))], *reinterpret_cast<const HDITEM*>(item));
    ColumnsChanged();
    return TRUE;
}

LRESULT HeaderControl::OnGetItemRect(WPARAM index, LPARAM rect) {
    if (!IsValid(IndexOf(index)) || rect == 0)
        return FALSE;
    *reinterpret_cast<RECT*>(rect) = ItemRect(IndexOf(index));
    return TRUE;
}

void HeaderControl::OnLButtonUp(UINT, CPoint point) {
    const int index = ItemAt(point.x);
    // A release right of the last column gives -1 and sends nothing.
    if (!HasStyle(HDS_BUTTONS) || index < 0)
        return;
    NMHEADER header;
    header.iItem = index;
    SendNotify(header.hdr, HDN_ITEMCLICK);
}

// Fields outside the mask keep their values, so HDM_SETITEM can change a width and leave the text
// alone. A null text with HDI_TEXT set empties it.
void HeaderControl::Assign(Column& column, const HDITEM& item) {
    if ((item.mask & HDI_TEXT) != 0)
        column.text = item.pszText != nullptr ? item.pszText : "";
    if ((item.mask & HDI_WIDTH) != 0)
        column.width = item.cxy;
    if ((item.mask & HDI_FORMAT) != 0)
        column.format = item.fmt;
}

// Call this after the list has changed, so that observers reading it see the new columns.
void HeaderControl::ColumnsChanged() {
    Invalidate();
    NotifyObservers(ControlAspect::Columns);
}
