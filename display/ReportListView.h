#pragma once
// A report-view list as a QTreeWidget: the platform list's columns, rows, cell texts, selection and
// first visible row. Qt lays rows out its own way, so a click is handed on as the act it is (this
// row, this header column, below the rows, a drag of this row) rather than as a point.

#include "display/ItemListView.h"

class ListViewControl;
class QTreeWidget;

class ReportListView : public ItemListView {
public:
    ReportListView(HWND window, QWidget* parent);

    bool ShowsChildren() const override { return false; }

private:
    QTreeWidget* Tree() const;
    const ListViewControl* Control() const;
    bool HasControl() const override { return Control() != nullptr; }
    void RefreshContent() override;
    void RefreshColumns();
    void RefreshRows();
    void RefreshSelection() override;
    void RefreshScroll() override;
};
