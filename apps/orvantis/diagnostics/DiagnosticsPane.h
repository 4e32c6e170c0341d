#pragma once
// The diagnostics as a pane of the main window: a report list of items and their values, filled
// afresh whenever it is shown or refreshed.

#include "apps/orvantis/diagnostics/DiagnosticsFact.h"
#include "platform/controls/CListCtrl.h"

class DiagnosticsPane {
public:
    enum Column { ItemColumn, ValueColumn };

    BOOL Create(CWnd* frame, UINT id);
    CListCtrl& List() { return m_list; }
    // Rows as given; rows that read the same are left as they are.
    void Show(const DiagnosticsFacts& facts);

private:
    void SetCell(int row, int column, const std::string& text);

    CListCtrl m_list;
};
