#pragma once
// The behaviour of the "SysHeader32" window class: a row of column headings, each with a text, a
// width and a format. With HDS_BUTTONS a click on a heading sends HDN_ITEMCLICK to the parent;
// without it clicks change nothing and notify nothing.

#include "platform/controls/CHeaderCtrl.h"
#include "platform/controls/StandardControl.h"

#include <string>
#include <vector>

class HeaderControl : public StandardControl<CHeaderCtrl> {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    struct Column {
        std::string text;
        int width = 0;
        int format = 0;
    };

    const std::vector<Column>& Columns() const { return m_columns; }
    int Count() const { return static_cast<int>(m_columns.size()); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }
    // The heading's rectangle in client coordinates.
    CRect ItemRect(int index) const;
    // The heading under a client x, or -1.
    int ItemAt(int x) const;
    // The width of all headings together.
    int TotalWidth() const;

private:
    LRESULT OnGetItemCount(WPARAM, LPARAM);
    LRESULT OnInsertItem(WPARAM index, LPARAM item);
    LRESULT OnDeleteItem(WPARAM index, LPARAM);
    LRESULT OnGetItem(WPARAM index, LPARAM item);
    LRESULT OnSetItem(WPARAM index, LPARAM item);
    LRESULT OnGetItemRect(WPARAM index, LPARAM rect);
    void OnLButtonUp(UINT flags, CPoint point);

    static void Assign(Column& column, const HDITEM& item);
    void ColumnsChanged();

    std::vector<Column> m_columns;
};
