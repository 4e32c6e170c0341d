/*
 * Turns typed calls into LB_ messages for a list box window and casts the answers back. Items,
 * selection and scroll position live in the control, so the wrapper has no state to keep in step.
 * Two small helpers do the casts for indexes and text. Which selection calls apply depends on the
 * style given to Create: the current-selection pair serves single selection, the others multiple
 * selection.
 */
#include "platform/controls/CListBox.h"

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/ItemText.h"

const CRuntimeClass CListBox::runtimeClass = RuntimeClassFor<CListBox, CWnd>("CListBox");

namespace {

// Sign-extends, so the special index -1 keeps its meaning as a WPARAM with all bits set.
WPARAM IndexParam(int index) {
    return static_cast<WPARAM>(index);
}

LPARAM TextParam(LPCTSTR text) {
    return reinterpret_cast<LPARAM>(text);
}

} // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // Registration comes first because CWnd::Create looks for the window class by name.
    ControlClasses::Register();
    return CWnd::Create(WC_LISTBOX, "", style, rect, parent, id);
}

int CListBox::GetCount() const {
    return static_cast<int>(SendMessage(LB_GETCOUNT));
}

int CListBox::AddString(LPCTSTR text) {
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, TextParam(text)));
}

// Puts the item at the given index even in a sorted list, where AddString would choose the place
// by order; -1 appends.
int CListBox::InsertString(int index, LPCTSTR text) {
    return static_cast<int>(SendMessage(LB_INSERTSTRING, IndexParam(index), TextParam(text)));
}

int CListBox::DeleteString(UINT index) {
    return static_cast<int>(SendMessage(LB_DELETESTRING, index));
}

void CListBox::ResetContent() {
    SendMessage(LB_RESETCONTENT);
}

int CListBox::GetCurSel() const {
    return static_cast<int>(SendMessage(LB_GETCURSEL));
}

int CListBox::SetCurSel(int index) {
    return static_cast<int>(SendMessage(LB_SETCURSEL, IndexParam(index)));
}

int CListBox::GetSel(int index) const {
    return static_cast<int>(SendMessage(LB_GETSEL, IndexParam(index)));
}

int CListBox::SetSel(int index, BOOL select) {
    // The parameters are the other way round from the neighbouring messages: the state goes in
    // WPARAM and the index in LPARAM. Swapping them would select the wrong item.
    return static_cast<int>(SendMessage(LB_SETSEL, static_cast<WPARAM>(select), static_cast<LPARAM>(index)));
}

int CListBox::GetSelCount() const {
    return static_cast<int>(SendMessage(LB_GETSELCOUNT));
}

// The array must have room for maxItems integers, since the control writes straight into it.
int CListBox::GetSelItems(int maxItems, int* items) const {
    return static_cast<int>(
        SendMessage(LB_GETSELITEMS, IndexParam(maxItems), reinterpret_cast<LPARAM>(items)));
}

int CListBox::GetTopIndex() const {
    return static_cast<int>(SendMessage(LB_GETTOPINDEX));
}

int CListBox::SetTopIndex(int index) {
    return static_cast<int>(SendMessage(LB_SETTOPINDEX, IndexParam(index)));
}

int CListBox::FindString(int start, LPCTSTR text) const {
    return static_cast<int>(SendMessage(LB_FINDSTRING, IndexParam(start), TextParam(text)));
}

int CListBox::FindStringExact(int start, LPCTSTR text) const {
    return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, IndexParam(start), TextParam(text)));
}

// Searches as FindString does, but also selects the match; without a match the selection stays as
// it was.
int CListBox::SelectString(int start, LPCTSTR text) {
    return static_cast<int>(SendMessage(LB_SELECTSTRING, IndexParam(start), TextParam(text)));
}

// The buffer needs GetTextLen(index) + 1 characters, because its size is not passed on.
int CListBox::GetText(int index, LPTSTR buffer) const {
    return static_cast<int>(SendMessage(LB_GETTEXT, IndexParam(index), reinterpret_cast<LPARAM>(buffer)));
}

void CListBox::GetText(int index, CString& text) const {
    ItemText::Read(*this, LB_GETTEXTLEN, LB_GETTEXT, index, text);
}

int CListBox::GetTextLen(int index) const {
    return static_cast<int>(SendMessage(LB_GETTEXTLEN, IndexParam(index)));
}

DWORD_PTR CListBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, IndexParam(index)));
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(SendMessage(LB_SETITEMDATA, IndexParam(index), static_cast<LPARAM>(data)));
}

// On failure the result is LB_ERR as a pointer, not null. A stored value of -1 looks the same as a
// failure.
void* CListBox::GetItemDataPtr(int index) const {
    return reinterpret_cast<void*>(GetItemData(index));
}

int CListBox::SetItemDataPtr(int index, void* data) {
    return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
}
