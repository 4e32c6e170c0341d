#pragma once
// Turns clicks, double clicks and drags on a report list's tree widget into the platform list's
// input: the row, the header column, the blank below the rows.

#include "display/ItemViewInput.h"

#include <QPoint>

class QTreeWidget;

class ReportListInput : public ItemViewInput {
public:
    // Owned by the tree.
    ReportListInput(HWND window, QTreeWidget& tree);

protected:
    void OnRowsMouse(QEvent::Type type, const QMouseEvent& mouse) override;
    bool FilterOther(QObject* watched, const QEvent& event) override;

private:
    // Kept from the start: while the tree is being destroyed it can no longer be asked for it.
    QObject* m_headerViewport;
    int m_pressRow = -1;
    QPoint m_pressPoint;
};
