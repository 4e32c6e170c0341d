/*
 * Finds the row under the mouse and passes left presses and double clicks on it to ControlInput.
 */
#include "display/ListBoxInput.h"

#include "platform/controls/ControlInput.h"

#include <QListWidget>
#include <QMouseEvent>

namespace {

// Only one held key is reported, and Control wins when Shift is down as well.
ControlInput::Held HeldOf(Qt::KeyboardModifiers modifiers) {
    if ((modifiers & Qt::ControlModifier) != 0)
        return ControlInput::Held::Control;
    if ((modifiers & Qt::ShiftModifier) != 0)
        return ControlInput::Held::Shift;
    return ControlInput::Held::None;
}

} // namespace

ListBoxInput::ListBoxInput(HWND window, QListWidget& list)
    : ItemViewInput(window, list) {}

void ListBoxInput::OnRowsMouse(QEvent::Type type, const QMouseEvent& mouse) {
    const QModelIndex index = View().indexAt(mouse.position().toPoint());
    // Clicks below the last row have no valid index. Moves stop here too, since Qt reports no
    // button for them.
    if (!index.isValid() || mouse.button() != Qt::LeftButton)
        return;
    if (type == QEvent::MouseButtonPress)
        ControlInput::ClickListBoxRow(Window(), index.row(), HeldOf(mouse.modifiers()));
    else if (type == QEvent::MouseButtonDblClick)
        ControlInput::DoubleClickListBoxRow(Window(), index.row());
}
