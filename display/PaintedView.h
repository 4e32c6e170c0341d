#pragma once
// The view of a window that paints itself: dialogs and other windows, owner-drawn controls,
// embedded controls and anything without a Qt counterpart. A top-level window with a menu bar
// shows it along its top edge.

#include "display/WindowView.h"

#include <memory>

class MenuBarView;

class PaintedView : public WindowView {
public:
    PaintedView(HWND window, QWidget* parent);
    ~PaintedView() override;

    QWidget* ChildParent() const override;
    void RefreshGeometry() override;
    void RefreshState(int aspect) override;
    void RefreshPainting() override;
    // Null while the window has never had a menu bar.
    MenuBarView* MenuBar() const { return m_menuBar.get(); }

private:
    void RefreshMenuBar();

    std::unique_ptr<MenuBarView> m_menuBar;
};
