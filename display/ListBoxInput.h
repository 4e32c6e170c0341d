#pragma once
// Turns clicks and double clicks on a list box's list widget into the platform list box's input:
// the row, with Ctrl or Shift held.

#include "display/ItemViewInput.h"

class QListWidget;

class ListBoxInput : public ItemViewInput {
public:
    // Owned by the list.
    ListBoxInput(HWND window, QListWidget& list);

protected:
    void OnRowsMouse(QEvent::Type type, const QMouseEvent& mouse) override;
};
