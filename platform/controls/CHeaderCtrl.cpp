/*
 * Passes column requests as HDM_ messages to a header window, which owns the columns; there is no
 * Create here, and CListCtrl::GetHeaderCtrl hands out such a wrapper.
 */
#include "platform/controls/CHeaderCtrl.h"

#include "platform/controls/ControlMessages.h"

const CRuntimeClass CHeaderCtrl::runtimeClass = RuntimeClassFor<CHeaderCtrl, CWnd>("CHeaderCtrl");

int CHeaderCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(HDM_GETITEMCOUNT));
}

// The caller sets the item's mask first: it tells the control which fields to fill in.
BOOL CHeaderCtrl::GetItem(int index, HDITEM* item) const {
    return static_cast<BOOL>(
        SendMessage(HDM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CHeaderCtrl::SetItem(int index, HDITEM* item) {
    return static_cast<BOOL>(
        SendMessage(HDM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

// Answers the index the column received, or -1 on failure, so test for -1 and not for zero.
int CHeaderCtrl::InsertItem(int index, HDITEM* item) {
    return static_cast<int>(
        SendMessage(HDM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CHeaderCtrl::DeleteItem(int index) {
    return static_cast<BOOL>(SendMessage(HDM_DELETEITEM, static_cast<WPARAM>(index)));
}

BOOL CHeaderCtrl::GetItemRect(int index, LPRECT rect) const {
    return static_cast<BOOL>(
        SendMessage(HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}
