#pragma once
// Where a point of a Qt widget lies on the platform's screen. The widget of a window has the
// window's size and its client area starts at the widget's origin, so a local point is the client
// point; the platform then finds the window under it as it would for a test's input.

#include "platform/base/CPoint.h"
#include "platform/base/Types.h"

#include <QPoint>

class QWidget;

class PlatformPoint {
public:
    static CPoint FromLocal(HWND window, QPoint local);
    static CPoint FromGlobal(HWND window, const QWidget& widget, QPoint global);
};
