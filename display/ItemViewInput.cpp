/*
 * Filters events on an item view and on its viewport, the child widget where Qt delivers mouse
 * events on the rows. Key presses go to InputForwarder::ForwardKey, and viewport mouse events to
 * the subclass's OnRowsMouse.
 */
#include "display/ItemViewInput.h"

#include "display/InputForwarder.h"
#include "platform/window/CWindowSession.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>

ItemViewInput::ItemViewInput(HWND window, QAbstractItemView& view)
    : QObject(&view)
    , m_window(window)
    , m_view(view)
    , m_viewport(view.viewport()) {
    view.viewport()->installEventFilter(this);
    view.installEventFilter(this);
}

bool ItemViewInput::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Tested before `watched`, so keys are taken from whichever watched object receives them.
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        if (type == QEvent::KeyPress)
            InputForwarder::ForwardKey(m_window, static_cast<const QKeyEvent&>(*event));
        return true;
    }
    if (watched == m_viewport)
        return OnViewportMouse(*event);
    // The view's own remaining events come this way too, so an override has to compare `watched`.
    return FilterOther(watched, *event);
}

bool ItemViewInput::FilterOther(QObject*, const QEvent&) {
    return false;
}

bool ItemViewInput::OnViewportMouse(QEvent& event) {
    const QEvent::Type type = event.type();
    if (type == QEvent::Wheel || type == QEvent::ContextMenu)
        return true;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return false;
    if (CWindowSession::Current().Windows().IsWindow(m_window))
        OnRowsMouse(type, static_cast<const QMouseEvent&>(event));
    // Taken even when the window is gone, so Qt never selects a row itself.
    return true;
}
