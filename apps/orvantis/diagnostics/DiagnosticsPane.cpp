/*
 * Shows the facts in a two-column report list, reusing its rows from one filling to the next. Show
 * fits the number of rows to the facts and hands each cell to SetCell, which writes when the text
 * differs. Create must have succeeded before Show is called.
 */
#include "apps/orvantis/diagnostics/DiagnosticsPane.h"

#include "platform/controls/ControlMessages.h"

BOOL DiagnosticsPane::Create(CWnd* frame, UINT id) {
    if (!m_list.Create(WS_CHILD | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 0, 0), frame, id))
        return FALSE;
    m_list.InsertColumn(ItemColumn, "Item", LVCFMT_LEFT, 200);
    m_list.InsertColumn(ValueColumn, "Value", LVCFMT_LEFT, 640);
    return TRUE;
}

void DiagnosticsPane::Show(const DiagnosticsFacts& facts) {
    const int count = static_cast<int>(facts.size());
    // Surplus rows go from the end, so the remaining indexes stay put: with 12 rows and 10 facts,
    // rows 11 and 10 are deleted and rows 0 to 9 are reused.
    while (m_list.GetItemCount() > count)
        m_list.DeleteItem(m_list.GetItemCount() - 1);
    for (int row = 0; row < count; ++row) {
        if (row >= m_list.GetItemCount())
            m_list.InsertItem(row, "");
        SetCell(row, ItemColumn, facts[static_cast<std::size_t>(row)].item);
        SetCell(row, ValueColumn, facts[static_cast<std::size_t>(row)].value);
    }
}

void DiagnosticsPane::SetCell(int row, int column, const std::string& text) {
    if (m_list.GetItemText(row, column).GetStdString() != text)
        m_list.SetItemText(row, column, text.c_str());
}
