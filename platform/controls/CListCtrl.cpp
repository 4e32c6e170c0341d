/*
 * Drives a list view window through LVM_ messages, packing loose arguments into the LVITEM,
 * LVCOLUMN and LVHITTESTINFO structures the messages take. Convenience overloads fill a structure
 * and pass it to the overload that sends it, so a change to how a message is sent belongs in the
 * latter. Rows, columns and states stay in the control. Image lists travel as handles and are
 * turned back into objects by CImageList::FromHandle. Walking the selection uses a POSITION that
 * carries a row number, not a pointer to anything.
 */
#include "platform/controls/CListCtrl.h"

#include "platform/controls/CImageList.h"
#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlMessages.h"

#include <string>

namespace {

// Drops const so that read-only and writable structures can share one cast; whether the structure
// is written to depends on the message.
LPARAM Address(const void* structure) {
    return reinterpret_cast<LPARAM>(structure);
}

} // namespace

const CRuntimeClass CListCtrl::runtimeClass = RuntimeClassFor<CListCtrl, CWnd>("CListCtrl");

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    ControlClasses::Register();
    return CWnd::Create(WC_LISTVIEW, "", style, rect, parent, id);
}

// Builds the mask to match the arguments given. A width or subItem of -1 leaves its flag out, so
// the control never sees -1 as a real value.
int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int subItem) {
    LVCOLUMN definition;
    definition.mask = LVCF_TEXT | LVCF_FMT;
    // The structure's text field is a writable pointer because reading a column uses it as a
    // buffer; inserting only reads from it.
    definition.pszText = const_cast<LPTSTR>(heading);
    definition.fmt = format;
    if (width != -1) {
        definition.mask |= LVCF_WIDTH;
        definition.cx = width;
    }
    if (subItem != -1) {
        definition.mask |= LVCF_SUBITEM;
        definition.iSubItem = subItem;
    }
    return InsertColumn(column, &definition);
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* definition) {
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(column), Address(definition)));
}

BOOL CListCtrl::DeleteColumn(int column) {
    return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column)));
}

BOOL CListCtrl::GetColumn(int column, LVCOLUMN* definition) const {
    return static_cast<BOOL>(SendMessage(LVM_GETCOLUMN, static_cast<WPARAM>(column), Address(definition)));
}

BOOL CListCtrl::SetColumn(int column, const LVCOLUMN* definition) {
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMN, static_cast<WPARAM>(column), Address(definition)));
}

int CListCtrl::GetColumnWidth(int column) const {
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), width));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    // The cast gives nullptr when the control has no header or when the object found for the
    // handle is not a CHeaderCtrl, so callers must check.
    return dynamic_cast<CHeaderCtrl*>(FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER))));
}

int CListCtrl::InsertItem(int row, LPCTSTR text) {
    return InsertItem(LVIF_TEXT, row, text, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(int row, LPCTSTR text, int image) {
    // The mask names text and image only; the zeros for state, state mask and data are
    // placeholders the control ignores.
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, row, text, 0, 0, image, 0);
}

int CListCtrl::InsertItem(const LVITEM* item) {
    return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, Address(item)));
}

// The text and image overloads end up here. Only fields whose flag is in the mask take effect, so
// passing data without LVIF_PARAM stores nothing.
int CListCtrl::InsertItem(UINT mask, int row, LPCTSTR text, UINT state, UINT stateMask, int image,
                          LPARAM data) {
    LVITEM item;
    item.mask = mask;
    item.iItem = row;
    item.pszText = const_cast<LPTSTR>(text);
    item.state = state;
    item.stateMask = stateMask;
    item.iImage = image;
    item.lParam = data;
    return InsertItem(&item);
}

BOOL CListCtrl::DeleteItem(int row) {
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(row)));
}

BOOL CListCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS));
}

int CListCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(LVM_GETITEMCOUNT));
}

BOOL CListCtrl::SetItem(const LVITEM* item) {
    return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, Address(item)));
}

BOOL CListCtrl::GetItem(LVITEM* item) const {
    return static_cast<BOOL>(SendMessage(LVM_GETITEM, 0, Address(item)));
}

BOOL CListCtrl::SetItemText(int row, int subItem, LPCTSTR text) {
    LVITEM item;
    item.iSubItem = subItem;
    item.pszText = const_cast<LPTSTR>(text);
    // The row goes in WPARAM and the message itself means text, so neither iItem nor a mask is
    // set.
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(row), Address(&item)));
}

CString CListCtrl::GetItemText(int row, int subItem) const {
    // The control copies at most the buffer's size; grow until the text fits.
    std::string buffer(64, '\0');
    for (;;) {
        const int length = GetItemText(row, subItem, buffer.data(), static_cast<int>(buffer.size()));
        // A length of size - 1 may be an exact fit or a cut-off text, so both retry. With 100
        // characters, the first pass answers 63 of 64 and fails the test; the second has 128 and
        // 100 < 127 ends the loop. The resize then drops the unused tail.
        if (length < static_cast<int>(buffer.size()) - 1) {
            buffer.resize(static_cast<std::size_t>(length));
            return CString(std::move(buffer));
        }
        buffer.resize(buffer.size() * 2);
    }
}

int CListCtrl::GetItemText(int row, int subItem, LPTSTR buffer, int length) const {
    LVITEM item;
    item.iSubItem = subItem;
    item.pszText = buffer;
    // The size counts the terminating null, so at most length - 1 characters of text come back.
    item.cchTextMax = length;
    return static_cast<int>(SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(row), Address(&item)));
}

BOOL CListCtrl::SetItemData(int row, DWORD_PTR data) {
    LVITEM item;
    // Limits the update to the data value, leaving the row's text, image and state alone.
    item.mask = LVIF_PARAM;
    item.iItem = row;
    item.lParam = static_cast<LPARAM>(data);
    return SetItem(&item);
}

DWORD_PTR CListCtrl::GetItemData(int row) const {
    LVITEM item;
    item.mask = LVIF_PARAM;
    item.iItem = row;
    // A failed read answers 0, the same as a row whose stored data is 0.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

// Only the state bits named in the mask change. To deselect a row, pass state 0 with mask
// LVIS_SELECTED.
BOOL CListCtrl::SetItemState(int row, UINT state, UINT mask) {
    LVITEM item;
    item.state = state;
    item.stateMask = mask;
    return SetItemState(row, &item);
}

BOOL CListCtrl::SetItemState(int row, LVITEM* item) {
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(row), Address(item)));
}

UINT CListCtrl::GetItemState(int row, UINT mask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(row), mask));
}

UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT));
}

// The search starts after the given row, so -1 includes row 0; the answer is -1 when no row
// matches.
int CListCtrl::GetNextItem(int row, int flags) const {
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(row), flags));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    const int first = GetNextItem(-1, LVNI_SELECTED);
    // Adding one keeps row 0 apart from the end: row 0 becomes 1, and "none" (-1) becomes null.
    return reinterpret_cast<POSITION>(static_cast<std::intptr_t>(first + 1));
}

// Answers the row held in the position and moves the position on. With rows 2 and 5 selected, it
// starts at 3; the first call answers 2 and leaves 6, the second answers 5 and leaves null. The
// next row is looked up before returning, so deselecting the answered row is harmless, but
// deleting it shifts the later rows and leaves the position one too far. Loop only while the
// position is not null.
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
    const int row = static_cast<int>(reinterpret_cast<std::intptr_t>(position)) - 1;
    const int next = GetNextItem(row, LVNI_SELECTED);
    position = reinterpret_cast<POSITION>(static_cast<std::intptr_t>(next + 1));
    return row;
}

int CListCtrl::GetSelectionMark() const {
    return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK));
}

int CListCtrl::SetSelectionMark(int row) {
    return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, row));
}

BOOL CListCtrl::EnsureVisible(int row, BOOL partialOK) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), partialOK));
}

int CListCtrl::GetTopIndex() const {
    return static_cast<int>(SendMessage(LVM_GETTOPINDEX));
}

int CListCtrl::GetCountPerPage() const {
    return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE));
}

BOOL CListCtrl::GetItemRect(int row, LPRECT rect, UINT code) const {
    if (rect == nullptr)
        return FALSE;
    // The rectangle is input as well as output: the message reads from left which part of the row
    // is wanted, then overwrites it with the bounds.
    rect->left = static_cast<LONG>(code);
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(row), Address(rect)));
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info;
    info.pt = point;
    const int row = HitTest(&info);
    // The flags are copied on a miss too, when the row is -1, so the caller can learn where the
    // point fell.
    if (flags != nullptr)
        *flags = info.flags;
    return row;
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const {
    return static_cast<int>(SendMessage(LVM_HITTEST, 0, Address(info)));
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, Address(info)));
}

DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}

DWORD CListCtrl::SetExtendedStyle(DWORD styles) {
    // A WPARAM of 0 means no mask, so the given styles replace the whole set. To add one, combine
    // it with GetExtendedStyle() first. The answer is the previous set.
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(styles)));
}

COLORREF CListCtrl::GetBkColor() const {
    return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR));
}

BOOL CListCtrl::SetBkColor(COLORREF colour) {
    return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(colour)));
}

// Passes on the handle only and takes no ownership; nullptr detaches the current list. The answer
// is the list used before, or nullptr if there was none or it has since been deleted.
CImageList* CListCtrl::SetImageList(CImageList* images, int kind) {
    const HIMAGELIST handle = images != nullptr ? images->GetSafeHandle() : nullptr;
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(handle))));
}

CImageList* CListCtrl::GetImageList(int kind) const {
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(kind))));
}
