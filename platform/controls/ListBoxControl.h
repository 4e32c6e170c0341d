#pragma once
// The behaviour of the "ListBox" window class: rows of texts with one data value each, sorted with
// LBS_SORT. One row is selected at a time, or with LBS_MULTIPLESEL a click toggles its row and with
// LBS_EXTENDEDSEL a click selects only its row, Ctrl+click toggles it and Shift+click selects the
// rows from the anchor to it. Code selecting sends nothing; with LBS_NOTIFY a person's change of
// the selection sends LBN_SELCHANGE and a double click LBN_DBLCLK.

#include "platform/controls/CListBox.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/StringListControl.h"

#include <vector>

class ListBoxControl : public StringListControl<CListBox, LB_ERR, LB_OKAY, LBS_SORT> {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr int kRowHeight = 13;

    bool HasMultipleSelection() const;
    bool IsSelected(int index) const;
    // The selected row (single selection) or the row with the caret (multiple selection).
    int CaretIndex() const { return m_caret; }
    int TopIndex() const { return m_top; }
    int VisibleRows() const;
    // The row's rectangle in client coordinates.
    CRect RowRect(int index) const;

private:
    LRESULT OnGetCurSel(WPARAM, LPARAM);
    LRESULT OnSetCurSel(WPARAM index, LPARAM);
    LRESULT OnGetSel(WPARAM index, LPARAM);
    LRESULT OnSetSel(WPARAM select, LPARAM index);
    LRESULT OnGetSelCount(WPARAM, LPARAM);
    LRESULT OnGetSelItems(WPARAM maxItems, LPARAM items);
    LRESULT OnGetTopIndex(WPARAM, LPARAM);
    LRESULT OnSetTopIndex(WPARAM index, LPARAM);
    LRESULT OnSelectString(WPARAM start, LPARAM text);
    UINT OnGetDlgCode();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);

    int RowAt(CPoint point) const;
    // A person's click on a row, by the selection kind; LBN_SELCHANGE when anything changed.
    void ClickRow(int index, UINT flags);
    // Answers whether the selection changed.
    bool SelectOnly(int index);
    bool SelectRange(int from, int to);
    void Toggle(int index);
    void ItemInserted(int index) override;
    void ItemRemoved(int index) override;
    void ItemsReset() override;
    void SelectionChanged();
    void SelectionChangedByPerson();
    void ScrollTo(int index);

    // One flag per item, parallel to m_items.
    std::vector<bool> m_selected;
    int m_caret = -1;
    int m_anchor = -1;
    int m_top = 0;
};
