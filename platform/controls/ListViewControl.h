#pragma once
// The behaviour of the "SysListView32" window class in report view: columns (kept by its header
// child, a "SysHeader32" window), rows of cell texts with item data and states, single selection
// (LVS_SINGLESEL), sorted insertion (LVS_SORTASCENDING/DESCENDING) and extended styles.
//
// Every change of a row's state is reported to the parent as LVN_ITEMCHANGING (which may refuse it)
// and LVN_ITEMCHANGED; rows losing a state that only one row may hold are reported before the row
// gaining it. A click on a row selects and focuses it on the press and sends NM_CLICK on the
// release; moving more than a few pixels with the button down over a row sends LVN_BEGINDRAG.
// Without LVS_EX_FULLROWSELECT only the first column's cell takes clicks.

#include "platform/controls/CImageList.h"
#include "platform/controls/CListCtrl.h"
#include "platform/controls/HeaderControl.h"
#include "platform/controls/StandardControl.h"

#include <string>
#include <vector>

class ListViewControl : public StandardControl<CListCtrl> {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr int kHeaderHeight = 20;
    static constexpr int kRowHeight = 16;
    // How far the mouse may move with the button down before a press becomes a drag.
    static constexpr int kDragThreshold = 3;

    struct Row {
        std::vector<std::string> cells;
        LPARAM data = 0;
        UINT state = 0;
        int image = 0;
    };

    const std::vector<Row>& Rows() const { return m_rows; }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    bool IsRow(int row) const { return row >= 0 && row < RowCount(); }
    const std::string& CellText(int row, int column) const;
    HWND HeaderWindow() const { return m_header; }
    const HeaderControl* Header() const;
    int ColumnCount() const;
    int TopIndex() const { return m_topIndex; }
    DWORD ExtendedStyle() const { return m_extendedStyle; }
    COLORREF BackgroundColour() const { return m_backgroundColour; }
    // Rows area geometry in client coordinates.
    int RowsTop() const;
    CRect RowRect(int row) const;
    // The row at a client point, as a click finds it (with the column in `column`), or -1.
    int RowAt(CPoint point, int* column = nullptr, UINT* flags = nullptr) const;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    int OnCreate(LPCREATESTRUCT create);
    void OnSize(UINT kind, int width, int height);
    UINT OnGetDlgCode();
    LRESULT OnInsertColumn(WPARAM column, LPARAM definition);
    LRESULT OnDeleteColumn(WPARAM column, LPARAM);
    LRESULT OnGetColumn(WPARAM column, LPARAM definition);
    LRESULT OnSetColumn(WPARAM column, LPARAM definition);
    LRESULT OnGetColumnWidth(WPARAM column, LPARAM);
    LRESULT OnSetColumnWidth(WPARAM column, LPARAM width);
    LRESULT OnGetHeader(WPARAM, LPARAM);
    LRESULT OnInsertItem(WPARAM, LPARAM item);
    LRESULT OnDeleteItem(WPARAM row, LPARAM);
    LRESULT OnDeleteAllItems(WPARAM, LPARAM);
    LRESULT OnGetItemCount(WPARAM, LPARAM);
    LRESULT OnSetItem(WPARAM, LPARAM item);
    LRESULT OnGetItem(WPARAM, LPARAM item);
    LRESULT OnSetItemText(WPARAM row, LPARAM item);
    LRESULT OnGetItemText(WPARAM row, LPARAM item);
    LRESULT OnSetItemState(WPARAM row, LPARAM item);
    LRESULT OnGetItemState(WPARAM row, LPARAM mask);
    LRESULT OnGetNextItem(WPARAM start, LPARAM flags);
    LRESULT OnGetSelectedCount(WPARAM, LPARAM);
    LRESULT OnGetSelectionMark(WPARAM, LPARAM);
    LRESULT OnSetSelectionMark(WPARAM, LPARAM row);
    LRESULT OnEnsureVisible(WPARAM row, LPARAM);
    LRESULT OnGetTopIndex(WPARAM, LPARAM);
    LRESULT OnGetCountPerPage(WPARAM, LPARAM);
    LRESULT OnGetItemRect(WPARAM row, LPARAM rect);
    LRESULT OnHitTest(WPARAM, LPARAM info);
    LRESULT OnSubItemHitTest(WPARAM, LPARAM info);
    LRESULT OnSetExtendedStyle(WPARAM mask, LPARAM style);
    LRESULT OnGetExtendedStyle(WPARAM, LPARAM);
    LRESULT OnSetImageList(WPARAM kind, LPARAM images);
    LRESULT OnGetImageList(WPARAM kind, LPARAM);
    LRESULT OnSetBkColor(WPARAM, LPARAM colour);
    LRESULT OnGetBkColor(WPARAM, LPARAM);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnCaptureChanged(CWnd* window);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnSetFocus(CWnd* previous);
    void OnKillFocus(CWnd* next);

    HeaderControl* EditableHeader() const;
    int CountPerPage() const;
    int InsertPosition(int wanted, const std::string& text) const;
    bool SetCell(int row, int column, const std::string& text);
    // Sets the `mask` bits of the row to `state`; `unique` bits being set leave every other row first.
    // FALSE when the parent refused a change.
    bool ChangeState(int row, UINT state, UINT mask, UINT unique);
    // One row's new state, with LVN_ITEMCHANGING and LVN_ITEMCHANGED.
    bool ApplyState(int row, UINT state);
    UINT UniqueBits(UINT state, UINT mask) const;
    // What a press or a key does: only `row` selected and focused; none selected for -1.
    void SelectOnly(int row);
    int FocusedRow() const;
    void ScrollTo(int top);
    void NotifyRow(UINT code, int row);
    void NotifyActivate(UINT code, int row, int column, CPoint point);
    void RowsChanged();

    HWND m_header = nullptr;
    std::vector<Row> m_rows;
    int m_topIndex = 0;
    int m_selectionMark = -1;
    DWORD m_extendedStyle = 0;
    COLORREF m_backgroundColour = 0;
    HIMAGELIST m_imageLists[3] = {};
    // A press on the rows that has not ended yet.
    bool m_tracking = false;
    int m_pressRow = -1;
    CPoint m_pressPoint;
};
