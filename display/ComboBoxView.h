#pragma once
// A combo box as a QComboBox with the platform combo's items, selection, edit field and open list.

#include "display/WindowView.h"

class PlatformComboBox;

class ComboBoxView : public WindowView {
public:
    ComboBoxView(HWND window, QWidget* parent);

    void RefreshText() override;
    void RefreshState(int aspect) override;

private:
    PlatformComboBox* Combo() const;
    void RefreshItems();
};
