#pragma once
// A report-view list as a QTreeWidget: the platform list's columns, rows, cell texts, selection and
// first visible row. Qt lays rows out its own way, so a click is handed on as the act it is (this
// row, this header column, below the rows, a drag of this row) rather than as a point.

#include "display/WindowView.h"

class QTreeWidget;

class ReportListView : public WindowView {
public:
    ReportListView(HWND window, QWidget* parent);

    bool ShowsChildren() const override { return false; }
    void RefreshState(int aspect) override;

private:
    QTreeWidget* Tree() const;
    void RefreshColumns();
    void RefreshRows();
    void RefreshSelection();
    void RefreshScroll();
};
