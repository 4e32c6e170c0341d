/*
 * Keeps a table of rows, answers the LVM_ messages on it and turns mouse and keys into selection,
 * clicks and drags. Columns are held by a child header window, while m_rows holds each row's cell
 * texts, data, image and state, so column changes go to the header first and then to the cells.
 * Changes of row state end in ApplyState, which asks the parent before storing and informs it
 * afterwards. NotifyObservers reports changed aspects of the control, SendNotify talks to the
 * parent. The parent's handlers may send messages back and change the rows, so indexes are tested
 * again after such calls.
 */
#include "platform/controls/ListViewControl.h"

#include "platform/base/AsciiText.h"
#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlMessages.h"
#include "platform/gdi/DialogUnits.h"
#include "platform/gdi/SystemColours.h"
#include "platform/window/VirtualKeys.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The state bits a row can hold; other bits in a caller's mask are dropped before ChangeState.
constexpr UINT kRowStates = LVIS_FOCUSED | LVIS_SELECTED | LVIS_CUT | LVIS_DROPHILITED;
// Added to the estimated text width of a column inserted without a width.
constexpr int kHeadingMargin = 12;
// CellText returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoText;

// Converts without any test, so the message handlers compare the result with null before using it.
template <class T> T* Pointer(LPARAM value) {
    return reinterpret_cast<T*>(value);
}

} // namespace

// Built on the first call and shared by all list views, with CListCtrl's table as its base. Header
// notifications are not listed, as they arrive through the OnNotify override.
const MessageTable& ListViewControl::GetThisMessageMap() {
    static const MessageTable table{
        &CListCtrl::GetThisMessageMap(),
        {
            On<WM_CREATE>(&ListViewControl::OnCreate),
            On<WM_SIZE>(&ListViewControl::OnSize),
            On<WM_GETDLGCODE>(&ListViewControl::OnGetDlgCode),
            OnMessage(LVM_INSERTCOLUMN, &ListViewControl::OnInsertColumn),
            OnMessage(LVM_DELETECOLUMN, &ListViewControl::OnDeleteColumn),
            OnMessage(LVM_GETCOLUMN, &ListViewControl::OnGetColumn),
            OnMessage(LVM_SETCOLUMN, &ListViewControl::OnSetColumn),
            OnMessage(LVM_GETCOLUMNWIDTH, &ListViewControl::OnGetColumnWidth),
            OnMessage(LVM_SETCOLUMNWIDTH, &ListViewControl::OnSetColumnWidth),
            OnMessage(LVM_GETHEADER, &ListViewControl::OnGetHeader),
            OnMessage(LVM_INSERTITEM, &ListViewControl::OnInsertItem),
            OnMessage(LVM_DELETEITEM, &ListViewControl::OnDeleteItem),
            OnMessage(LVM_DELETEALLITEMS, &ListViewControl::OnDeleteAllItems),
            OnMessage(LVM_GETITEMCOUNT, &ListViewControl::OnGetItemCount),
            OnMessage(LVM_SETITEM, &ListViewControl::OnSetItem),
            OnMessage(LVM_GETITEM, &ListViewControl::OnGetItem),
            OnMessage(LVM_SETITEMTEXT, &ListViewControl::OnSetItemText),
            OnMessage(LVM_GETITEMTEXT, &ListViewControl::OnGetItemText),
            OnMessage(LVM_SETITEMSTATE, &ListViewControl::OnSetItemState),
            OnMessage(LVM_GETITEMSTATE, &ListViewControl::OnGetItemState),
            OnMessage(LVM_GETNEXTITEM, &ListViewControl::OnGetNextItem),
            OnMessage(LVM_GETSELECTEDCOUNT, &ListViewControl::OnGetSelectedCount),
            OnMessage(LVM_GETSELECTIONMARK, &ListViewControl::OnGetSelectionMark),
            OnMessage(LVM_SETSELECTIONMARK, &ListViewControl::OnSetSelectionMark),
            OnMessage(LVM_ENSUREVISIBLE, &ListViewControl::OnEnsureVisible),
            OnMessage(LVM_GETTOPINDEX, &ListViewControl::OnGetTopIndex),
            OnMessage(LVM_GETCOUNTPERPAGE, &ListViewControl::OnGetCountPerPage),
            OnMessage(LVM_GETITEMRECT, &ListViewControl::OnGetItemRect),
            OnMessage(LVM_HITTEST, &ListViewControl::OnHitTest),
            OnMessage(LVM_SUBITEMHITTEST, &ListViewControl::OnSubItemHitTest),
            OnMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, &ListViewControl::OnSetExtendedStyle),
            OnMessage(LVM_GETEXTENDEDLISTVIEWSTYLE, &ListViewControl::OnGetExtendedStyle),
            OnMessage(LVM_SETIMAGELIST, &ListViewControl::OnSetImageList),
            OnMessage(LVM_GETIMAGELIST, &ListViewControl::OnGetImageList),
            OnMessage(LVM_SETBKCOLOR, &ListViewControl::OnSetBkColor),
            OnMessage(LVM_GETBKCOLOR, &ListViewControl::OnGetBkColor),
            On<WM_LBUTTONDOWN>(&ListViewControl::OnLButtonDown),
            On<WM_LBUTTONDBLCLK>(&ListViewControl::OnLButtonDblClk),
            On<WM_MOUSEMOVE>(&ListViewControl::OnMouseMove),
            On<WM_LBUTTONUP>(&ListViewControl::OnLButtonUp),
            On<WM_CAPTURECHANGED>(&ListViewControl::OnCaptureChanged),
            On<WM_KEYDOWN>(&ListViewControl::OnKeyDown),
            On<WM_SETFOCUS>(&ListViewControl::OnSetFocus),
            On<WM_KILLFOCUS>(&ListViewControl::OnKillFocus),
        }};
    return table;
}

// Reading -------------------------------------------------------------------------------------

const std::string& ListViewControl::CellText(int row, int column) const {
    if (!IsRow(row) || column < 0)
        return kNoText;
    const std::vector<std::string>& cells = m_rows[static_cast<std::size_t>(row)].cells;
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                           : kNoText;
}

const HeaderControl* ListViewControl::Header() const {
    return EditableHeader();
}

// The result can be null, for instance while m_header is not yet created, so callers test it
// before asking for columns.
HeaderControl* ListViewControl::EditableHeader() const {
    return ControlBehaviour<HeaderControl>(m_header);
}

int ListViewControl::ColumnCount() const {
    const HeaderControl* header = Header();
    return header != nullptr ? header->Count() : 0;
}

// A hidden header takes no space, so the rows then start at the top edge.
int ListViewControl::RowsTop() const {
    return HasStyle(LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight;
}

// The width is that of all columns and not of the client area, so without columns the rectangle is
// empty. With m_topIndex 3, row 5 starts two row heights below RowsTop().
CRect ListViewControl::RowRect(int row) const {
    const HeaderControl* header = Header();
    const int width = header != nullptr ? header->TotalWidth() : 0;
    const int top = RowsTop() + (row - m_topIndex) * kRowHeight;
    return CRect(0, top, width, top + kRowHeight);
}

int ListViewControl::RowAt(CPoint point, int* column, UINT* flags) const {
    const HeaderControl* header = Header();
    // The test against RowsTop() comes first because division rounds towards zero and would count
    // a point just above the rows as the top row.
    const int at = point.y >= RowsTop() ? m_topIndex + (point.y - RowsTop()) / kRowHeight : -1;
    const int cell = header != nullptr ? header->ItemAt(point.x) : -1;
    // The first column takes clicks in any case, the others only with LVS_EX_FULLROWSELECT.
    // Elsewhere in a row the answer is -1 for both row and column, as for empty space.
    const bool takesClick = cell == 0 || (cell > 0 && (m_extendedStyle & LVS_EX_FULLROWSELECT) != 0);
    const bool hit = IsRow(at) && takesClick;
    if (column != nullptr)
        *column = hit ? cell : -1;
    if (flags != nullptr)
        *flags = hit ? LVHT_ONITEMLABEL : (point.y < RowsTop() ? LVHT_ABOVE : LVHT_NOWHERE);
    return hit ? at : -1;
}

// Counts whole rows and can be 0 in a low window, so scrolling and paging raise it to at least 1.
int ListViewControl::CountPerPage() const {
    CRect client;
    GetClientRect(&client);
    return std::max(0, (client.Height() - RowsTop()) / kRowHeight);
}

// Creation and columns -------------------------------------------------------------------------

int ListViewControl::OnCreate(LPCREATESTRUCT create) {
    m_backgroundColour = GetSysColor(COLOR_WINDOW);
    // The header's window class must be registered before the window below can be created.
    ControlClasses::Register();
    // The header is created even with LVS_NOCOLUMNHEADER, only not visible, because it stores the
    // columns. HDS_BUTTONS makes it report clicks, so LVS_NOSORTHEADER also means no
    // LVN_COLUMNCLICK.
    const DWORD headerStyle = WS_CHILD | (HasStyle(LVS_NOCOLUMNHEADER) ? 0 : WS_VISIBLE) |
                              (HasStyle(LVS_NOSORTHEADER) ? 0 : HDS_BUTTONS);
    m_header =
        ::CreateWindowEx(0, WC_HEADER, "", headerStyle, 0, 0, create->cx, kHeaderHeight, m_hWnd, nullptr);
    // Answering -1 to WM_CREATE makes the creation of the list view fail.
    return m_header != nullptr ? 0 : -1;
}

void ListViewControl::OnSize(UINT, int width, int) {
    ::MoveWindow(m_header, 0, 0, width, kHeaderHeight);
}

UINT ListViewControl::OnGetDlgCode() {
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

LRESULT ListViewControl::OnInsertColumn(WPARAM column, LPARAM definition) {
    const auto* wanted = Pointer<const LVCOLUMN>(definition);
    if (wanted == nullptr || IndexOf(column) < 0)
        return -1;
    const int count = ColumnCount();
    // An index past the end appends: 9 with three columns becomes 3.
    const int at = std::min(IndexOf(column), count);
    // The local copy keeps the text alive for the message below and turns a missing text into an
    // empty one.
    const std::string text =
        (wanted->mask & LVCF_TEXT) != 0 && wanted->pszText != nullptr ? wanted->pszText : "";
    HDITEM item;
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.pszText = const_cast<LPTSTR>(text.c_str());
    // Without a given width, the text is estimated at one base unit per character: "Size" gets 4 *
    // baseUnitX + 12.
    item.cxy = (wanted->mask & LVCF_WIDTH) != 0
                   ? wanted->cx
                   : static_cast<int>(text.size()) * DialogUnits::baseUnitX + kHeadingMargin;
    // Only the alignment bits are passed on; they have the same values in column and header
    // formats.
    item.fmt = (wanted->mask & LVCF_FMT) != 0 ? (wanted->fmt & LVCFMT_JUSTIFYMASK) : LVCFMT_LEFT;
    const int inserted = static_cast<int>(
        ::SendMessage(m_header, HDM_INSERTITEM, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&item)));
    // Cells follow their columns; the rows' texts belong to the first column made.
    if (inserted >= 0 && count > 0)
        for (Row& row : m_rows)
            if (static_cast<std::size_t>(inserted) <= row.cells.size())
                row.cells.insert(row.cells.begin() + inserted, std::string());
    NotifyObservers(ControlAspect::Columns);
    return inserted;
}

LRESULT ListViewControl::OnDeleteColumn(WPARAM column, LPARAM) {
    const int index = IndexOf(column);
    // The header decides whether the column exists. If it refuses, the rows are left untouched.
    if (!::SendMessage(m_header, HDM_DELETEITEM, static_cast<WPARAM>(index), 0))
        return FALSE;
    for (Row& row : m_rows) {
        if (static_cast<std::size_t>(index) < row.cells.size())
            row.cells.erase(row.cells.begin() + index);
        // A row keeps at least one cell even without columns, because InsertPosition reads
        // cells.front() without a test.
        if (row.cells.empty())
            row.cells.emplace_back();
    }
    NotifyObservers(ControlAspect::Columns);
    return TRUE;
}

LRESULT ListViewControl::OnGetColumn(WPARAM column, LPARAM definition) {
    auto* wanted = Pointer<LVCOLUMN>(definition);
    const HeaderControl* header = Header();
    if (wanted == nullptr || header == nullptr || !header->IsValid(IndexOf(column)))
        return FALSE;
    const HeaderControl::Column& found = header->Columns()[static_cast<std::size_t>(IndexOf(column))];
    // Text is copied only into a buffer with a positive size; the other fields are filled as the
    // mask asks.
    if ((wanted->mask & LVCF_TEXT) != 0 && wanted->pszText != nullptr && wanted->cchTextMax > 0)
        CopyText(found.text, wanted->pszText, static_cast<std::size_t>(wanted->cchTextMax));
    if ((wanted->mask & LVCF_WIDTH) != 0)
        wanted->cx = found.width;
    if ((wanted->mask & LVCF_FMT) != 0)
        wanted->fmt = found.format;
    // The column's own index is reported, as no separate subitem number is stored on insertion.
    if ((wanted->mask & LVCF_SUBITEM) != 0)
        wanted->iSubItem = IndexOf(column);
    return TRUE;
}

LRESULT ListViewControl::OnSetColumn(WPARAM column, LPARAM definition) {
    const auto* wanted = Pointer<const LVCOLUMN>(definition);
    if (wanted == nullptr)
        return FALSE;
    // Only the fields named in the caller's mask are handed to the header, so the rest of the
    // column keeps its values. This relies on HDITEM starting with an empty mask.
    HDITEM item;
    if ((wanted->mask & LVCF_TEXT) != 0) {
        item.mask |= HDI_TEXT;
        item.pszText = wanted->pszText;
    }
    if ((wanted->mask & LVCF_WIDTH) != 0) {
        item.mask |= HDI_WIDTH;
        item.cxy = wanted->cx;
    }
    if ((wanted->mask & LVCF_FMT) != 0) {
        item.mask |= HDI_FORMAT;
        item.fmt = wanted->fmt & LVCFMT_JUSTIFYMASK;
    }
    const LRESULT done = ::SendMessage(m_header, HDM_SETITEM, column, reinterpret_cast<LPARAM>(&item));
    NotifyObservers(ControlAspect::Columns);
    return done;
}

LRESULT ListViewControl::OnGetColumnWidth(WPARAM column, LPARAM) {
    const HeaderControl* header = Header();
    return header != nullptr && header->IsValid(IndexOf(column))
               ? header->Columns()[static_cast<std::size_t>(IndexOf(column))].width
               : 0;
}

// Goes through OnSetColumn so that the header is updated and observers are told in the same way.
LRESULT ListViewControl::OnSetColumnWidth(WPARAM column, LPARAM width) {
    LVCOLUMN definition;
    definition.mask = LVCF_WIDTH;
    definition.cx = static_cast<int>(width);
    return OnSetColumn(column, reinterpret_cast<LPARAM>(&definition));
}

LRESULT ListViewControl::OnGetHeader(WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(m_header);
}

// Turns a click on a heading into LVN_COLUMNCLICK with iItem -1 and the column in iSubItem. The
// sender and code are tested before iItem is read, since other notifications may carry a different
// structure.
BOOL ListViewControl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = Pointer<const NMHEADER>(lParam);
    if (header == nullptr || header->hdr.hwndFrom != m_header || header->hdr.code != HDN_ITEMCLICK)
        return CListCtrl::OnNotify(wParam, lParam, result);
    NMLISTVIEW column;
    column.iItem = -1;
    column.iSubItem = header->iItem;
    SendNotify(column.hdr, LVN_COLUMNCLICK);
    *result = 0;
    return TRUE;
}

// Rows -----------------------------------------------------------------------------------------

int ListViewControl::InsertPosition(int wanted, const std::string& text) const {
    if (HasStyle(LVS_SORTASCENDING))
        return static_cast<int>(std::upper_bound(m_rows.begin(), m_rows.end(), text,
                                                 [](const std::string& value, const Row& row) {
                                                     return AsciiText::LessNoCase(value, row.cells.front());
                                                 }) -
                                m_rows.begin());
    if (HasStyle(LVS_SORTDESCENDING))
        return static_cast<int>(std::upper_bound(m_rows.begin(), m_rows.end(), text,
                                                 [](const std::string& value, const Row& row) {
                                                     // The swapped arguments reverse the order for the
                                                     // descending search.
                                                     return AsciiText::LessNoCase(row.cells.front(), value);
                                                 }) -
                                m_rows.begin());
    // Without sorting, an index past the end appends the row.
    return std::min(wanted, RowCount());
}

LRESULT ListViewControl::OnInsertItem(WPARAM, LPARAM item) {
    const auto* wanted = Pointer<const LVITEM>(item);
    // An insertion makes a whole row, so only subitem 0 is accepted; further cells are set
    // afterwards.
    if (wanted == nullptr || wanted->iItem < 0 || wanted->iSubItem != 0)
        return -1;
    Row row;
    row.cells.resize(static_cast<std::size_t>(std::max(1, ColumnCount())));
    if ((wanted->mask & LVIF_TEXT) != 0 && wanted->pszText != nullptr)
        row.cells.front() = wanted->pszText;
    if ((wanted->mask & LVIF_PARAM) != 0)
        row.data = wanted->lParam;
    if ((wanted->mask & LVIF_IMAGE) != 0)
        row.image = wanted->iImage;
    // The text must be in its cell by now, as a sorted list derives the position from it.
    const int at = InsertPosition(wanted->iItem, row.cells.front());
    m_rows.insert(m_rows.begin() + at, std::move(row));
    // The mark stays on its row: with the mark at 2, an insertion at 1 makes it 3.
    if (m_selectionMark >= at)
        ++m_selectionMark;
    RowsChanged();
    NotifyRow(LVN_INSERTITEM, at);
    // The row enters without the requested state, which is then set through ChangeState. The
    // parent thus hears LVN_INSERTITEM first and can refuse the state without preventing the
    // insertion.
    if ((wanted->mask & LVIF_STATE) != 0 && (wanted->state & wanted->stateMask & kRowStates) != 0)
        ChangeState(at, wanted->state, wanted->stateMask & kRowStates,
                    UniqueBits(wanted->state, wanted->stateMask));
    return at;
}

LRESULT ListViewControl::OnDeleteItem(WPARAM row, LPARAM) {
    const int index = IndexOf(row);
    if (!IsRow(index))
        return FALSE;
    // Sent while the row still exists, so that its data value can go along and the parent can
    // still read it.
    NotifyRow(LVN_DELETEITEM, index);
    // The parent's handler may itself have deleted rows.
    if (!IsRow(index))
        return FALSE;
    m_rows.erase(m_rows.begin() + index);
    if (m_selectionMark == index)
        m_selectionMark = -1;
    else if (m_selectionMark > index)
        --m_selectionMark;
    // Limits the top index to the shorter list: 20 rows, 10 to a page and top 10 become top 9
    // after one deletion.
    ScrollTo(m_topIndex);
    RowsChanged();
    return TRUE;
}

LRESULT ListViewControl::OnDeleteAllItems(WPARAM, LPARAM) {
    if (m_rows.empty())
        return TRUE;
    NMLISTVIEW all;
    // A parent answering TRUE wants no notification for each row.
    if (SendNotify(all.hdr, LVN_DELETEALLITEMS) == FALSE)
        for (int row = 0; row < RowCount(); ++row)
            NotifyRow(LVN_DELETEITEM, row);
    // Rows are dropped only after the notifications, which take each row's data value from m_rows.
    m_rows.clear();
    m_selectionMark = -1;
    ScrollTo(0);
    RowsChanged();
    return TRUE;
}

LRESULT ListViewControl::OnGetItemCount(WPARAM, LPARAM) {
    return RowCount();
}

bool ListViewControl::SetCell(int row, int column, const std::string& text) {
    // Column 0 is accepted even when there are no columns, because a row has its first cell
    // regardless.
    if (!IsRow(row) || column < 0 || (column > 0 && column >= ColumnCount()))
        return false;
    std::vector<std::string>& cells = m_rows[static_cast<std::size_t>(row)].cells;
    if (static_cast<std::size_t>(column) >= cells.size())
        cells.resize(static_cast<std::size_t>(column) + 1);
    // Setting the same text succeeds without telling the observers. A new text does not move the
    // row, even in a sorted list.
    if (cells[static_cast<std::size_t>(column)] != text) {
        cells[static_cast<std::size_t>(column)] = text;
        NotifyObservers(ControlAspect::Cells);
    }
    return true;
}

LRESULT ListViewControl::OnSetItem(WPARAM, LPARAM item) {
    const auto* wanted = Pointer<const LVITEM>(item);
    if (wanted == nullptr || !IsRow(wanted->iItem))
        return FALSE;
    // The text is set first, and a bad column ends the call before data, image or state are
    // touched.
    if ((wanted->mask & LVIF_TEXT) != 0 &&
        !SetCell(wanted->iItem, wanted->iSubItem, wanted->pszText != nullptr ? wanted->pszText : ""))
        return FALSE;
    Row& row = m_rows[static_cast<std::size_t>(wanted->iItem)];
    // Data, image and state belong to the whole row, so they are ignored when a subitem is named.
    if ((wanted->mask & LVIF_PARAM) != 0 && wanted->iSubItem == 0)
        row.data = wanted->lParam;
    if ((wanted->mask & LVIF_IMAGE) != 0 && wanted->iSubItem == 0)
        row.image = wanted->iImage;
    // A refusal by the parent gives FALSE although text, data and image have already been stored.
    if ((wanted->mask & LVIF_STATE) != 0 && wanted->iSubItem == 0)
        return ChangeState(wanted->iItem, wanted->state, wanted->stateMask & kRowStates,
                           UniqueBits(wanted->state, wanted->stateMask))
                   ? TRUE
                   : FALSE;
    return TRUE;
}

LRESULT ListViewControl::OnGetItem(WPARAM, LPARAM item) {
    auto* wanted = Pointer<LVITEM>(item);
    if (wanted == nullptr || !IsRow(wanted->iItem))
        return FALSE;
    const Row& row = m_rows[static_cast<std::size_t>(wanted->iItem)];
    if ((wanted->mask & LVIF_TEXT) != 0 && wanted->pszText != nullptr && wanted->cchTextMax > 0)
        CopyText(CellText(wanted->iItem, wanted->iSubItem), wanted->pszText,
                 static_cast<std::size_t>(wanted->cchTextMax));
    if ((wanted->mask & LVIF_PARAM) != 0)
        wanted->lParam = row.data;
    if ((wanted->mask & LVIF_IMAGE) != 0)
        wanted->iImage = row.image;
    // Only the state bits the caller asked about are returned.
    if ((wanted->mask & LVIF_STATE) != 0)
        wanted->state = row.state & wanted->stateMask;
    return TRUE;
}

LRESULT ListViewControl::OnSetItemText(WPARAM row, LPARAM item) {
    const auto* wanted = Pointer<const LVITEM>(item);
    if (wanted == nullptr)
        return FALSE;
    return SetCell(IndexOf(row), wanted->iSubItem, wanted->pszText != nullptr ? wanted->pszText : "") ? TRUE
                                                                                                      : FALSE;
}

LRESULT ListViewControl::OnGetItemText(WPARAM row, LPARAM item) {
    auto* wanted = Pointer<LVITEM>(item);
    if (wanted == nullptr || wanted->cchTextMax <= 0)
        return 0;
    // A row or column that does not exist is read as empty text.
    return CopyText(CellText(IndexOf(row), wanted->iSubItem), wanted->pszText,
                    static_cast<std::size_t>(wanted->cchTextMax));
}

// States ---------------------------------------------------------------------------------------

UINT ListViewControl::UniqueBits(UINT state, UINT mask) const {
    const UINT setting = state & mask;
    UINT unique = setting & LVIS_FOCUSED;
    if (HasStyle(LVS_SINGLESEL))
        unique |= setting & LVIS_SELECTED;
    return unique;
}

// Bits outside `mask` are kept: a focused row given LVIS_SELECTED under that mask ends up with
// both. Row -1 means all rows, and `unique` is then ignored. The answer is false when a requested
// change was refused or the row does not exist.
bool ListViewControl::ChangeState(int row, UINT state, UINT mask, UINT unique) {
    if (row == -1) {
        bool all = true;
        // ApplyState stands before `all` so that it still runs for the remaining rows after one
        // refusal.
        for (int each = 0; each < RowCount(); ++each)
            all = ApplyState(each, (m_rows[static_cast<std::size_t>(each)].state & ~mask) | (state & mask)) &&
                  all;
        return all;
    }
    if (!IsRow(row))
        return false;
    // The other rows give up the unique bits first, so the parent hears of the losses before the
    // gain.
    if (unique != 0)
        for (int other = 0; other < RowCount(); ++other)
            if (other != row && (m_rows[static_cast<std::size_t>(other)].state & unique) != 0)
                ApplyState(other, m_rows[static_cast<std::size_t>(other)].state & ~unique);
    // The notifications for the other rows may have led the parent to delete this one.
    if (!IsRow(row))
        return false;
    return ApplyState(row, (m_rows[static_cast<std::size_t>(row)].state & ~mask) | (state & mask));
}

// The row must exist. An unchanged state counts as success and sends nothing, which also ends
// loops where the parent sets the same state again.
bool ListViewControl::ApplyState(int row, UINT state) {
    const UINT old = m_rows[static_cast<std::size_t>(row)].state;
    if (old == state)
        return true;
    NMLISTVIEW change;
    change.iItem = row;
    change.uOldState = old;
    change.uNewState = state;
    change.uChanged = LVIF_STATE;
    change.lParam = m_rows[static_cast<std::size_t>(row)].data;
    // A nonzero answer to LVN_ITEMCHANGING refuses the change. The row is tested again because the
    // handler may have removed it.
    if (SendNotify(change.hdr, LVN_ITEMCHANGING) != FALSE || !IsRow(row))
        return false;
    // Stored before LVN_ITEMCHANGED, so a parent that reads the state in its handler gets the new
    // one.
    m_rows[static_cast<std::size_t>(row)].state = state;
    NotifyObservers(ControlAspect::Selection);
    SendNotify(change.hdr, LVN_ITEMCHANGED);
    return true;
}

LRESULT ListViewControl::OnSetItemState(WPARAM row, LPARAM item) {
    const auto* wanted = Pointer<const LVITEM>(item);
    if (wanted == nullptr)
        return FALSE;
    const UINT mask = wanted->stateMask & kRowStates;
    // Row -1 is passed on and changes all rows.
    return ChangeState(IndexOf(row), wanted->state, mask, UniqueBits(wanted->state, mask)) ? TRUE : FALSE;
}

LRESULT ListViewControl::OnGetItemState(WPARAM row, LPARAM mask) {
    return IsRow(IndexOf(row))
               ? m_rows[static_cast<std::size_t>(IndexOf(row))].state & static_cast<UINT>(mask)
               : 0;
}

// The search leaves out the start row: from 2 it looks at 3, 4 and so on, or at 1 and 0 with
// LVNI_ABOVE. A start of -1 begins at the first row, or at the last when going up. With both state
// flags a row needs both, with neither any row matches.
LRESULT ListViewControl::OnGetNextItem(WPARAM start, LPARAM flags) {
    const UINT wanted = static_cast<UINT>(flags) & (LVNI_SELECTED | LVNI_FOCUSED);
    const UINT required = ((wanted & LVNI_SELECTED) != 0 ? LVIS_SELECTED : 0) |
                          ((wanted & LVNI_FOCUSED) != 0 ? LVIS_FOCUSED : 0);
    const int step = (static_cast<UINT>(flags) & LVNI_ABOVE) != 0 ? -1 : 1;
    const int from = IndexOf(start);
    for (int row = from < 0 ? (step > 0 ? 0 : RowCount() - 1) : from + step; IsRow(row); row += step)
        if ((m_rows[static_cast<std::size_t>(row)].state & required) == required)
            return row;
    return -1;
}

LRESULT ListViewControl::OnGetSelectedCount(WPARAM, LPARAM) {
    return std::count_if(m_rows.begin(), m_rows.end(),
                         [](const Row& row) { return (row.state & LVIS_SELECTED) != 0; });
}

LRESULT ListViewControl::OnGetSelectionMark(WPARAM, LPARAM) {
    return m_selectionMark;
}

// Stores the value without testing it and answers the previous mark.
LRESULT ListViewControl::OnSetSelectionMark(WPARAM, LPARAM row) {
    return std::exchange(m_selectionMark, static_cast<int>(row));
}

int ListViewControl::FocusedRow() const {
    for (int row = 0; row < RowCount(); ++row)
        if ((m_rows[static_cast<std::size_t>(row)].state & LVIS_FOCUSED) != 0)
            return row;
    return -1;
}

// Both bits are passed as unique, so the other rows lose selection and focus even in a list that
// allows several selected rows.
void ListViewControl::SelectOnly(int row) {
    if (IsRow(row)) {
        ChangeState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED,
                    LVIS_SELECTED | LVIS_FOCUSED);
        m_selectionMark = row;
        return;
    }
    // Without a valid row, as after a click on empty space, the selection is cleared but the focus
    // stays on its row.
    for (int other = 0; other < RowCount(); ++other)
        if ((m_rows[static_cast<std::size_t>(other)].state & LVIS_SELECTED) != 0)
            ApplyState(other, m_rows[static_cast<std::size_t>(other)].state & ~LVIS_SELECTED);
}

// Scrolling and geometry -----------------------------------------------------------------------

void ListViewControl::ScrollTo(int top) {
    // The last page stays filled: with 20 rows and 8 to a page the highest top is 12, so a request
    // for 15 gives 12. A list shorter than a page stays at 0.
    const int highest = std::max(0, RowCount() - std::max(1, CountPerPage()));
    const int clamped = std::clamp(top, 0, highest);
    if (clamped == m_topIndex)
        return;
    m_topIndex = clamped;
    NotifyObservers(ControlAspect::Scroll);
}

// Scrolls by the least that shows the whole row: with 8 to a page and top 0, row 10 gives top 3.
LRESULT ListViewControl::OnEnsureVisible(WPARAM row, LPARAM) {
    const int index = IndexOf(row);
    if (!IsRow(index))
        return FALSE;
    const int perPage = std::max(1, CountPerPage());
    if (index < m_topIndex)
        ScrollTo(index);
    else if (index >= m_topIndex + perPage)
        ScrollTo(index - perPage + 1);
    return TRUE;
}

LRESULT ListViewControl::OnGetTopIndex(WPARAM, LPARAM) {
    return m_topIndex;
}

LRESULT ListViewControl::OnGetCountPerPage(WPARAM, LPARAM) {
    return CountPerPage();
}

LRESULT ListViewControl::OnGetItemRect(WPARAM row, LPARAM rect) {
    auto* wanted = Pointer<RECT>(rect);
    if (wanted == nullptr || !IsRow(IndexOf(row)))
        return FALSE;
    // The caller passes the wanted portion in `left`, so it must be read before the rectangle is
    // overwritten.
    const int portion = wanted->left;
    CRect found = RowRect(IndexOf(row));
    const HeaderControl* header = Header();
    // Label and icon are narrowed to the first column; other portions get the full row.
    if ((portion == LVIR_LABEL || portion == LVIR_ICON) && header != nullptr && header->Count() > 0)
        found.right = found.left + header->Columns().front().width;
    *wanted = found;
    return TRUE;
}

LRESULT ListViewControl::OnHitTest(WPARAM, LPARAM info) {
    auto* wanted = Pointer<LVHITTESTINFO>(info);
    if (wanted == nullptr)
        return -1;
    // Leaves iSubItem alone; LVM_SUBITEMHITTEST fills it as well.
    wanted->iItem = RowAt(CPoint(wanted->pt), nullptr, &wanted->flags);
    return wanted->iItem;
}

LRESULT ListViewControl::OnSubItemHitTest(WPARAM, LPARAM info) {
    auto* wanted = Pointer<LVHITTESTINFO>(info);
    if (wanted == nullptr)
        return -1;
    wanted->iItem = RowAt(CPoint(wanted->pt), &wanted->iSubItem, &wanted->flags);
    return wanted->iItem;
}

LRESULT ListViewControl::OnSetExtendedStyle(WPARAM mask, LPARAM style) {
    // A mask of 0 replaces all bits. Otherwise only masked bits change: old 0x21 with mask 0x20
    // and style 0 gives 0x01.
    const DWORD bits = mask != 0 ? static_cast<DWORD>(mask) : ~DWORD{0};
    const DWORD old = m_extendedStyle;
    m_extendedStyle = (old & ~bits) | (static_cast<DWORD>(style) & bits);
    if (m_extendedStyle != old)
        NotifyObservers(ControlAspect::Style);
    return static_cast<LRESULT>(old);
}

LRESULT ListViewControl::OnGetExtendedStyle(WPARAM, LPARAM) {
    return static_cast<LRESULT>(m_extendedStyle);
}

LRESULT ListViewControl::OnSetImageList(WPARAM kind, LPARAM images) {
    // WPARAM is unsigned, so this one test bounds the array index on both sides.
    if (kind > LVSIL_STATE)
        return 0;
    NotifyObservers(ControlAspect::Image);
    // The previous list is handed back to the caller and is not destroyed here.
    return reinterpret_cast<LRESULT>(std::exchange(m_imageLists[kind], reinterpret_cast<HIMAGELIST>(images)));
}

LRESULT ListViewControl::OnGetImageList(WPARAM kind, LPARAM) {
    return kind <= LVSIL_STATE ? reinterpret_cast<LRESULT>(m_imageLists[kind]) : 0;
}

LRESULT ListViewControl::OnSetBkColor(WPARAM, LPARAM colour) {
    m_backgroundColour = static_cast<COLORREF>(colour);
    NotifyObservers(ControlAspect::Colours);
    return TRUE;
}

LRESULT ListViewControl::OnGetBkColor(WPARAM, LPARAM) {
    return static_cast<LRESULT>(m_backgroundColour);
}

// Input ----------------------------------------------------------------------------------------

void ListViewControl::OnLButtonDown(UINT, CPoint point) {
    SetFocus();
    const int row = RowAt(point);
    // A press beside the rows passes -1 and so clears the selection. Shift and Ctrl are not looked
    // at.
    SelectOnly(row);
    m_tracking = true;
    m_pressRow = row;
    m_pressPoint = point;
    // Capture keeps the moves and the release coming here when the pointer leaves the window.
    SetCapture();
}

// Does not start tracking, so the release that follows sends no further NM_CLICK.
void ListViewControl::OnLButtonDblClk(UINT, CPoint point) {
    int column = -1;
    const int row = RowAt(point, &column);
    SelectOnly(row);
    NotifyActivate(NM_DBLCLK, row, column, point);
}

void ListViewControl::OnMouseMove(UINT, CPoint point) {
    // A drag needs a press that hit a row and capture that is still held.
    if (!m_tracking || ::GetCapture() != m_hWnd || m_pressRow < 0)
        return;
    // Moving past the threshold on either axis is enough; a distance equal to it still counts as a
    // click.
    if (std::abs(point.x - m_pressPoint.x) <= kDragThreshold &&
        std::abs(point.y - m_pressPoint.y) <= kDragThreshold)
        return;
    // Ending the tracking here keeps the later release from also sending NM_CLICK. Capture is
    // released before the parent is told, so the parent can take it for its own drag.
    m_tracking = false;
    ::ReleaseCapture();
    NMLISTVIEW drag;
    drag.iItem = m_pressRow;
    // Reports where the button went down, not where the pointer is now.
    drag.ptAction = m_pressPoint;
    drag.lParam = IsRow(m_pressRow) ? m_rows[static_cast<std::size_t>(m_pressRow)].data : 0;
    SendNotify(drag.hdr, LVN_BEGINDRAG);
}

void ListViewControl::OnLButtonUp(UINT, CPoint point) {
    // No click is sent after a drag, a double click or a lost capture.
    if (!m_tracking)
        return;
    m_tracking = false;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    int column = -1;
    // The row under the release is reported, which may differ from the pressed one or be -1.
    const int row = RowAt(point, &column);
    NotifyActivate(NM_CLICK, row, column, point);
}

void ListViewControl::OnCaptureChanged(CWnd*) {
    // Tracking ends only if capture really went elsewhere.
    if (::GetCapture() != m_hWnd)
        m_tracking = false;
}

void ListViewControl::OnKeyDown(UINT key, UINT, UINT) {
    NMLVKEYDOWN keyDown;
    keyDown.wVKey = static_cast<WORD>(key);
    // Sent before the test for an empty list, so the parent hears of keys there too. The focus and
    // count are read afterwards, since the handler may change the rows.
    SendNotify(keyDown.hdr, LVN_KEYDOWN);
    if (m_rows.empty())
        return;
    const int focused = FocusedRow();
    const int last = RowCount() - 1;
    const int page = std::max(1, CountPerPage());
    int target = -1;
    switch (key) {
    case VK_DOWN:
        target = focused < 0 ? 0 : std::min(last, focused + 1);
        break;
    case VK_UP:
        target = focused < 0 ? 0 : std::max(0, focused - 1);
        break;
    case VK_NEXT:
        // Without a focused row, paging down counts from row 0: with 8 to a page it goes to row 8,
        // or to the last row if that comes sooner.
        target = std::min(last, std::max(0, focused) + page);
        break;
    case VK_PRIOR:
        // A focus of -1 gives a negative result here, which is raised to 0.
        target = std::max(0, focused - page);
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = last;
        break;
    case VK_SPACE:
        target = std::max(0, focused);
        break;
    default:
        return;
    }
    SelectOnly(target);
    // Tests the row again, so it does no harm if the parent removed it during the selection
    // change.
    OnEnsureVisible(static_cast<WPARAM>(target), FALSE);
}

void ListViewControl::OnSetFocus(CWnd*) {
    NMHDR header;
    SendNotify(header, NM_SETFOCUS);
}

void ListViewControl::OnKillFocus(CWnd*) {
    NMHDR header;
    SendNotify(header, NM_KILLFOCUS);
}

// Notifications --------------------------------------------------------------------------------

void ListViewControl::NotifyRow(UINT code, int row) {
    NMLISTVIEW notification;
    notification.iItem = row;
    // The data value comes from the row itself, so a deletion must be announced before the row is
    // erased.
    notification.lParam = IsRow(row) ? m_rows[static_cast<std::size_t>(row)].data : 0;
    SendNotify(notification.hdr, code);
}

void ListViewControl::NotifyActivate(UINT code, int row, int column, CPoint point) {
    NMITEMACTIVATE activate;
    activate.iItem = row;
    // A click that hit no cell reports column 0, while iItem stays -1 to show that no row was hit.
    activate.iSubItem = std::max(0, column);
    activate.ptAction = point;
    activate.lParam = IsRow(row) ? m_rows[static_cast<std::size_t>(row)].data : 0;
    SendNotify(activate.hdr, code);
}

// Called once m_rows, the mark and, after deletions, the top index agree again, because observers
// may read them at once.
void ListViewControl::RowsChanged() {
    Invalidate();
    NotifyObservers(ControlAspect::Items);
}
