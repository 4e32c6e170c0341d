#include "display/PlatformComboBox.h"

#include "display/InputForwarder.h"
#include "display/PlatformPoint.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/window/WindowInput.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

PlatformComboBox::PlatformComboBox(HWND window, QWidget* parent)
    : QComboBox(parent)
    , m_window(window)
    , m_listViewport(view()->viewport())
    , m_listFrame(view()->window()) {
    m_listFrame->installEventFilter(this);
    m_listViewport->installEventFilter(this);
    view()->installEventFilter(this);
}

void PlatformComboBox::ShowDropped(bool dropped) {
    m_following = true;
    if (dropped) {
        QComboBox::showPopup();
        PlaceListBelowField();
    } else {
        QComboBox::hidePopup();
    }
    m_following = false;
}

void PlatformComboBox::showPopup() {
    // Qt opens its list on a click or key only; the platform has been told of those already.
    if (m_following || IsPlatformDropped())
        ShowDropped(true);
}

void PlatformComboBox::hidePopup() {
    if (!m_following && IsPlatformDropped()) {
        if (ComboBoxControl* control = ControlBehaviour<ComboBoxControl>(m_window)) {
            control->CloseList(false);
            CWindowSession::Current().DispatchPending();
        }
    }
    ShowDropped(false);
}

bool PlatformComboBox::eventFilter(QObject* watched, QEvent* event) {
    // Qt's list would take Escape and Enter as shortcuts and close itself, and the key would then
    // reach the dialog: the key goes to the platform combo as a key instead.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        InputForwarder::ForwardKey(m_window, static_cast<const QKeyEvent&>(*event));
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        ReleaseOnList(watched, static_cast<QMouseEvent&>(*event)))
        return true;
    return QComboBox::eventFilter(watched, event);
}

bool PlatformComboBox::IsPlatformDropped() const {
    const ComboBoxControl* control = ControlBehaviour<ComboBoxControl>(m_window);
    return control != nullptr && control->IsDropped();
}

void PlatformComboBox::PlaceListBelowField() {
    QWidget* list = view()->window();
    QPoint topLeft = mapToGlobal(QPoint(0, height()));
    const QScreen* shown = screen();
    if (shown != nullptr && topLeft.y() + list->height() > shown->availableGeometry().bottom())
        topLeft.setY(mapToGlobal(QPoint(0, 0)).y() - list->height());
    list->move(topLeft);
}

bool PlatformComboBox::ReleaseOnList(QObject* watched, const QMouseEvent& release) {
    if (watched != m_listViewport && watched != m_listFrame)
        return false;
    // A list the mouse opened holds the mouse on the platform: the release of that press is its.
    if (CWindowSession::Current().Input().GetCapture() == m_window)
        WindowInput::MouseUp(PlatformPoint::FromGlobal(m_window, *this, release.globalPosition().toPoint()));
    if (watched == m_listFrame)
        return true;
    const QModelIndex index = view()->indexAt(release.position().toPoint());
    ComboBoxControl* control = ControlBehaviour<ComboBoxControl>(m_window);
    if (index.isValid() && control != nullptr) {
        control->ChooseItem(index.row());
        CWindowSession::Current().DispatchPending();
    }
    return true;
}
