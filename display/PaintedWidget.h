#pragma once
// A widget that shows what its platform window painted, by replaying the window's display list.
// Windows that paint themselves, owner-drawn controls and embedded controls all look like this.

#include "platform/base/Types.h"

#include <QWidget>

class PaintedWidget : public QWidget {
public:
    PaintedWidget(HWND window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Closing asks the platform window to close; whether it goes is the platform's to decide.
    void closeEvent(QCloseEvent* event) override;

private:
    HWND m_window;
};
