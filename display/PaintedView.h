#pragma once
// The view of a window that paints itself: dialogs and other windows, owner-drawn controls,
// embedded controls and anything without a Qt counterpart.

#include "display/WindowView.h"

class PaintedView : public WindowView {
public:
    PaintedView(HWND window, QWidget* parent);
};
