#pragma once
// Chooses how a platform window is shown: the standard controls as their Qt widgets, everything
// else (dialogs, owner-drawn and embedded controls, windows that paint themselves) painted from
// its display list.

#include "display/WindowView.h"

#include <memory>

class WindowViewFactory {
public:
    // The view of a window whose record exists, its widget a child of `parent` (nullptr for a
    // top-level window); nullptr for a window that has no view of its own.
    static std::unique_ptr<WindowView> Make(HWND window, QWidget* parent);
};
