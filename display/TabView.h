#pragma once
// A tab control as a QTabBar over a panel: the platform's tabs and current tab. A click on a tab
// is the platform tab control's click on that tab; the pages are the platform's own windows.

#include "display/WindowView.h"

class QTabBar;

class TabView : public WindowView {
public:
    TabView(HWND window, QWidget* parent);

    void RefreshState(int aspect) override;

private:
    QTabBar* Bar() const;
};
