/*
 * Watches the mouse on a tree widget and turns each press and release into one list action in
 * terms of rows, not points. A press only stores its row and point; the release decides between a
 * drag, a selection and a click on the blank. Header clicks take a separate path, through Qt's
 * sectionClicked signal.
 */
#include "display/ReportListInput.h"

#include "display/PlatformPoint.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ListViewControl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>

ReportListInput::ReportListInput(HWND window, QTreeWidget& tree)
    : ItemViewInput(window, tree)
    , m_headerViewport(tree.header()->viewport()) {
    tree.header()->viewport()->installEventFilter(this);
    QObject::connect(tree.header(), &QHeaderView::sectionClicked, &tree,
                     [window](int column) { ControlInput::ClickListHeader(window, column); });
}

// The header takes its own clicks (sectionClicked); dragging its sections is the platform's.
bool ReportListInput::FilterOther(QObject* watched, const QEvent& event) {
    return event.type() == QEvent::MouseMove && watched == m_headerViewport;
}

void ReportListInput::OnRowsMouse(QEvent::Type type, const QMouseEvent& mouse) {
    const QPoint point = mouse.position().toPoint();
    const QModelIndex index = View().indexAt(point);
    const int row = index.isValid() ? index.row() : -1;
    if (type == QEvent::MouseButtonPress) {
        m_pressRow = row;
        m_pressPoint = point;
    } else if (type == QEvent::MouseButtonDblClick && row >= 0) {
        ControlInput::DoubleClickListRow(Window(), row);
        // Forgetting the pressed row keeps the release that ends a double click from also
        // selecting the row or starting a drag.
        m_pressRow = -1;
    } else if (type == QEvent::MouseButtonRelease) {
        // Manhattan length adds both axes, so 3 across and 2 down counts as 5. The move must
        // exceed the threshold, not just reach it.
        const bool dragged = (point - m_pressPoint).manhattanLength() > ListViewControl::kDragThreshold;
        if (m_pressRow >= 0 && dragged)
            ControlInput::DragListRow(
                Window(), m_pressRow,
                PlatformPoint::FromGlobal(Window(), View(), mouse.globalPosition().toPoint()));
        else if (m_pressRow >= 0)
            ControlInput::SelectListRow(Window(), m_pressRow);
        else if (row < 0)
            ControlInput::ClickListBlank(Window());
        m_pressRow = -1;
    }
}
