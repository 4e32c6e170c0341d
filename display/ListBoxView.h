#pragma once
// A list box as a QListWidget: the platform list box's items, selection and first visible row.
// Qt lays rows out its own way, so a click is handed on as the act it is (this row, with Ctrl or
// Shift held) rather than as a point.

#include "display/WindowView.h"

class QListWidget;

class ListBoxView : public WindowView {
public:
    ListBoxView(HWND window, QWidget* parent);

    void RefreshState(int aspect) override;

private:
    QListWidget* List() const;
    void RefreshItems();
    void RefreshSelection();
    void RefreshScroll();
};
