/*
 * Adds a widget's local point to the top left of its window's screen rectangle; a global Qt point
 * is first mapped into the widget.
 */
#include "display/PlatformPoint.h"

#include "platform/window/CWindowSession.h"

#include <QWidget>

CPoint PlatformPoint::FromLocal(HWND window, QPoint local) {
    const CPoint origin = CWindowSession::Current().Windows().ScreenRect(window).TopLeft();
    return CPoint(origin.x + local.x(), origin.y + local.y());
}

CPoint PlatformPoint::FromGlobal(HWND window, const QWidget& widget, QPoint global) {
    return FromLocal(window, widget.mapFromGlobal(global));
}
