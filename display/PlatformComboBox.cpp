/*
 * Keeps Qt's popup list in step with the platform's combo box. ShowDropped does the real opening
 * and closing through the base class, while the overrides and the event filter turn what Qt starts
 * into calls on ComboBoxControl.
 */
#include "display/PlatformComboBox.h"

#include "display/InputForwarder.h"
#include "platform/controls/ComboBoxControl.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>

PlatformComboBox::PlatformComboBox(HWND window, QWidget* parent)
    : QComboBox(parent)
    , m_window(window)
    , m_listViewport(view()->viewport()) {
    m_listViewport->installEventFilter(this);
    view()->installEventFilter(this);
}

void PlatformComboBox::ShowDropped(bool dropped) {
    // Marks calls Qt makes to the overrides meanwhile as following the platform, so hidePopup does
    // not report them as a dismissal.
    m_following = true;
    if (dropped)
        QComboBox::showPopup();
    else
        QComboBox::hidePopup();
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
    // Keys go to the platform and stop here, so Qt does not move its own selection as well.
    if (event->type() == QEvent::KeyPress) {
        InputForwarder::ForwardKey(m_window, static_cast<const QKeyEvent&>(*event));
        return true;
    }
    if (watched != m_listViewport || event->type() != QEvent::MouseButtonRelease)
        return QComboBox::eventFilter(watched, event);
    const QModelIndex index = view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    ComboBoxControl* control = ControlBehaviour<ComboBoxControl>(m_window);
    if (index.isValid() && control != nullptr) {
        control->ChooseItem(index.row());
        CWindowSession::Current().DispatchPending();
    }
    // The release is swallowed even off an item; otherwise Qt would make its own choice and close
    // the list.
    return true;
}

bool PlatformComboBox::IsPlatformDropped() const {
    const ComboBoxControl* control = ControlBehaviour<ComboBoxControl>(m_window);
    return control != nullptr && control->IsDropped();
}
