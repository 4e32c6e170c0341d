#pragma once
// A list box as a QListWidget: the platform list box's items, selection and first visible row.
// Qt lays rows out its own way, so a click is handed on as the act it is (this row, with Ctrl or
// Shift held) rather than as a point.

#include "display/ItemListView.h"

class ListBoxControl;
class QListWidget;

class ListBoxView : public ItemListView {
public:
    ListBoxView(HWND window, QWidget* parent);

private:
    QListWidget* List() const;
    const ListBoxControl* Control() const;
    bool HasControl() const override { return Control() != nullptr; }
    void RefreshContent() override;
    void RefreshSelection() override;
    void RefreshScroll() override;
};
