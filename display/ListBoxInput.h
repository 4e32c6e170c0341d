#pragma once
// Turns clicks and double clicks on a list box's list widget into the platform list box's input:
// the row, with Ctrl or Shift held. Keys go to the platform control.

#include "platform/base/Types.h"

#include <QObject>

class QListWidget;

class ListBoxInput : public QObject {
public:
    // Owned by the list.
    ListBoxInput(HWND window, QListWidget& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnViewportMouse(QEvent& event);

    HWND m_window;
    QListWidget& m_list;
    // Kept from the start: while the list is being destroyed it can no longer be asked for it.
    QObject* m_viewport;
};
