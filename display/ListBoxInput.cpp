#include "display/ListBoxInput.h"

#include "display/InputForwarder.h"
#include "platform/controls/ControlInput.h"
#include "platform/window/CWindowSession.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace {

ControlInput::Held HeldOf(Qt::KeyboardModifiers modifiers) {
    if ((modifiers & Qt::ControlModifier) != 0)
        return ControlInput::Held::Control;
    if ((modifiers & Qt::ShiftModifier) != 0)
        return ControlInput::Held::Shift;
    return ControlInput::Held::None;
}

} // namespace

ListBoxInput::ListBoxInput(HWND window, QListWidget& list)
    : QObject(&list)
    , m_window(window)
    , m_list(list)
    , m_viewport(list.viewport()) {
    list.viewport()->installEventFilter(this);
    list.installEventFilter(this);
}

bool ListBoxInput::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        if (type == QEvent::KeyPress)
            InputForwarder::ForwardKey(m_window, static_cast<const QKeyEvent&>(*event));
        return true;
    }
    return watched == m_viewport && OnViewportMouse(*event);
}

bool ListBoxInput::OnViewportMouse(QEvent& event) {
    const QEvent::Type type = event.type();
    if (type == QEvent::Wheel || type == QEvent::ContextMenu)
        return true;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return false;
    if (!CWindowSession::Current().IsWindow(m_window))
        return true;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const QModelIndex index = m_list.indexAt(mouse.position().toPoint());
    if (!index.isValid() || mouse.button() != Qt::LeftButton)
        return true;
    if (type == QEvent::MouseButtonPress)
        ControlInput::ClickListBoxRow(m_window, index.row(), HeldOf(mouse.modifiers()));
    else if (type == QEvent::MouseButtonDblClick)
        ControlInput::DoubleClickListBoxRow(m_window, index.row());
    return true;
}
