/*
 * Past creation, the work is done by sending TCM_ messages to the tab window, so tabs, selection
 * and focus live in the control and nothing is cached here. The InsertItem overloads all end in
 * the one that takes a TCITEM. Image lists travel as raw handles and are turned back into wrappers
 * on return.
 */
#include "platform/controls/CTabCtrl.h"

#include "platform/controls/CImageList.h"
#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlMessages.h"

const CRuntimeClass CTabCtrl::runtimeClass = RuntimeClassFor<CTabCtrl, CWnd>("CTabCtrl");

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // Registration comes first because CWnd::Create refers to the window class by name.
    ControlClasses::Register();
    return CWnd::Create(WC_TABCONTROL, "", style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text) {
    // TCIF_TEXT marks the text as the one valid field, so the control ignores the image -1 and the
    // data 0.
    return InsertItem(TCIF_TEXT, index, text, -1, 0);
}

LONG CTabCtrl::InsertItem(int index, TCITEM* item) {
    return static_cast<LONG>(
        SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

LONG CTabCtrl::InsertItem(UINT mask, int index, LPCTSTR text, int image, LPARAM data) {
    TCITEM item;
    // The text, image and data fields are filled regardless; the mask decides which of them the
    // control reads.
    item.mask = mask;
    // TCITEM uses one non-const pointer for both reading and writing texts. Inserting only reads
    // it, so casting const away does not let the caller's text change.
    item.pszText = const_cast<LPTSTR>(text);
    item.iImage = image;
    item.lParam = data;
    return InsertItem(index, &item);
}

BOOL CTabCtrl::DeleteItem(int index) {
    return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(index)));
}

BOOL CTabCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS));
}

int CTabCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(TCM_GETITEMCOUNT));
}

BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
    return static_cast<BOOL>(
        SendMessage(TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CTabCtrl::SetItem(int index, TCITEM* item) {
    return static_cast<BOOL>(
        SendMessage(TCM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

int CTabCtrl::GetCurSel() const {
    return static_cast<int>(SendMessage(TCM_GETCURSEL));
}

int CTabCtrl::SetCurSel(int index) {
    return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index)));
}

int CTabCtrl::GetCurFocus() const {
    return static_cast<int>(SendMessage(TCM_GETCURFOCUS));
}

void CTabCtrl::SetCurFocus(int index) {
    SendMessage(TCM_SETCURFOCUS, static_cast<WPARAM>(index));
}

BOOL CTabCtrl::GetItemRect(int index, LPRECT rect) const {
    return static_cast<BOOL>(
        SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

int CTabCtrl::HitTest(TCHITTESTINFO* info) const {
    return static_cast<int>(SendMessage(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) {
    SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(larger), reinterpret_cast<LPARAM>(rect));
}

CImageList* CTabCtrl::SetImageList(CImageList* images) {
    // A null wrapper becomes a null handle, which leaves the control without images. The message
    // answers the previous list's handle, and that is what the caller gets back.
    const HIMAGELIST handle = images != nullptr ? images->GetSafeHandle() : nullptr;
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(handle))));
}

CImageList* CTabCtrl::GetImageList() const {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST)));
}
