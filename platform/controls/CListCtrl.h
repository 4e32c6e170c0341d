#pragma once
// The wrapper of a list view in report view: columns, rows with sub-item texts and item data,
// item states (selection, focus), hit testing and extended styles. The behaviour is the
// "SysListView32" class's.

#include "platform/base/CPoint.h"
#include "platform/base/CString.h"
#include "platform/controls/CHeaderCtrl.h"
#include "platform/controls/ControlStructures.h"
#include "platform/window/CWnd.h"

class CImageList;

// A place in a walk over the selected rows: row + 1, null at the end.
struct POSITION__;
using POSITION = POSITION__*;

class CListCtrl : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Columns. A width of -1 leaves the width to the control (its heading's width).
    int InsertColumn(int column, LPCTSTR heading, int format = 0, int width = -1, int subItem = -1);
    int InsertColumn(int column, const LVCOLUMN* definition);
    BOOL DeleteColumn(int column);
    BOOL GetColumn(int column, LVCOLUMN* definition) const;
    BOOL SetColumn(int column, const LVCOLUMN* definition);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    CHeaderCtrl* GetHeaderCtrl() const;

    // Rows. InsertItem answers the row the item went to (sorted lists sort it), -1 on failure.
    int InsertItem(int row, LPCTSTR text);
    int InsertItem(int row, LPCTSTR text, int image);
    int InsertItem(const LVITEM* item);
    int InsertItem(UINT mask, int row, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM data);
    BOOL DeleteItem(int row);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItem(const LVITEM* item);
    BOOL GetItem(LVITEM* item) const;
    BOOL SetItemText(int row, int subItem, LPCTSTR text);
    CString GetItemText(int row, int subItem) const;
    int GetItemText(int row, int subItem, LPTSTR buffer, int length) const;
    BOOL SetItemData(int row, DWORD_PTR data);
    DWORD_PTR GetItemData(int row) const;

    // States (LVIS_SELECTED, LVIS_FOCUSED); row -1 means every row.
    BOOL SetItemState(int row, UINT state, UINT mask);
    BOOL SetItemState(int row, LVITEM* item);
    UINT GetItemState(int row, UINT mask) const;
    UINT GetSelectedCount() const;
    int GetNextItem(int row, int flags) const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& position) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int row);

    // Geometry, in client coordinates.
    BOOL EnsureVisible(int row, BOOL partialOK);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL GetItemRect(int row, LPRECT rect, UINT code) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    int HitTest(LVHITTESTINFO* info) const;
    int SubItemHitTest(LVHITTESTINFO* info) const;

    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD styles);
    COLORREF GetBkColor() const;
    BOOL SetBkColor(COLORREF colour);
    CImageList* SetImageList(CImageList* images, int kind);
    CImageList* GetImageList(int kind) const;
};
