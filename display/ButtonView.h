#pragma once
// A push button, check box, radio button or group box as its Qt widget, following the platform
// button's text, check state and pushed state. Owner-drawn buttons are painted views instead.

#include "display/WindowView.h"

class QAbstractButton;

class ButtonView : public WindowView {
public:
    ButtonView(HWND window, DWORD style, QWidget* parent);

    void RefreshText() override;
    void RefreshState(int aspect) override;

private:
    QAbstractButton* Button() const;
};
