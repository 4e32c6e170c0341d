#pragma once
// Turns clicks, double clicks and drags on a report list's tree widget into the platform list's
// input: the row, the header column, the blank below the rows.

#include "platform/base/Types.h"

#include <QObject>
#include <QPoint>

class QTreeWidget;

class ReportListInput : public QObject {
public:
    // Owned by the tree.
    ReportListInput(HWND window, QTreeWidget& tree);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnViewportMouse(QEvent& event);

    HWND m_window;
    QTreeWidget& m_tree;
    // Kept from the start: while the tree is being destroyed it can no longer be asked for them.
    QObject* m_viewport;
    QObject* m_headerViewport;
    int m_pressRow = -1;
    QPoint m_pressPoint;
};
