#include "display/ReportListInput.h"

#include "display/InputForwarder.h"
#include "display/PlatformPoint.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ListViewControl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

ReportListInput::ReportListInput(HWND window, QTreeWidget& tree)
    : QObject(&tree)
    , m_window(window)
    , m_tree(tree)
    , m_viewport(tree.viewport())
    , m_headerViewport(tree.header()->viewport()) {
    tree.viewport()->installEventFilter(this);
    tree.header()->viewport()->installEventFilter(this);
    tree.installEventFilter(this);
    QObject::connect(tree.header(), &QHeaderView::sectionClicked, &tree,
                     [window](int column) { ControlInput::ClickListHeader(window, column); });
}

bool ReportListInput::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        if (type == QEvent::KeyPress)
            InputForwarder::ForwardKey(m_window, static_cast<const QKeyEvent&>(*event));
        return true;
    }
    if (watched == m_viewport)
        return OnViewportMouse(*event);
    // The header takes its own clicks (sectionClicked); dragging its sections is the platform's.
    return type == QEvent::MouseMove && watched == m_headerViewport;
}

bool ReportListInput::OnViewportMouse(QEvent& event) {
    const QEvent::Type type = event.type();
    if (type == QEvent::Wheel || type == QEvent::ContextMenu)
        return true;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return false;
    if (!CWindowSession::Current().IsWindow(m_window))
        return true;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const QPoint point = mouse.position().toPoint();
    const QModelIndex index = m_tree.indexAt(point);
    const int row = index.isValid() ? index.row() : -1;
    if (type == QEvent::MouseButtonPress) {
        m_pressRow = row;
        m_pressPoint = point;
    } else if (type == QEvent::MouseButtonDblClick && row >= 0) {
        ControlInput::DoubleClickListRow(m_window, row);
        m_pressRow = -1;
    } else if (type == QEvent::MouseButtonRelease) {
        const bool dragged = (point - m_pressPoint).manhattanLength() > ListViewControl::kDragThreshold;
        if (m_pressRow >= 0 && dragged)
            ControlInput::DragListRow(
                m_window, m_pressRow,
                PlatformPoint::FromGlobal(m_window, m_tree, mouse.globalPosition().toPoint()));
        else if (m_pressRow >= 0)
            ControlInput::SelectListRow(m_window, m_pressRow);
        else if (row < 0)
            ControlInput::ClickListBlank(m_window);
        m_pressRow = -1;
    }
    return true;
}
