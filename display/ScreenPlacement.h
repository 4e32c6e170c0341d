#pragma once
// Where a window of the presentation's own (not a platform window) opens: always within the
// available part of a screen, moved there and shrunk where it is larger, so no window opens off the
// screen or under a panel. The window's frame counts: it is known once the window has been shown,
// so a window is best placed right after it is shown.

#include <QPoint>
#include <QRect>

class QWidget;

class ScreenPlacement {
public:
    // `wanted` kept within the available part of the screen its top left lies on (else the primary
    // one); unchanged without a screen.
    static QRect KeepOnScreen(const QRect& wanted);
    // Moves (and shrinks where needed) the window to `topLeft`, kept on the screen.
    static void Place(QWidget& window, QPoint topLeft);
    // Centred over `over` (else over the screen), kept on the screen.
    static void CentreOver(QWidget& window, const QWidget* over);
    // At `topLeft` where the whole window fits on the screen there; else centred over `over`, rather
    // than pushed against the screen's edge over whatever lies there (a main window's menu bar).
    static void PlaceOrCentreOver(QWidget& window, QPoint topLeft, const QWidget* over);

private:
    // The window with its frame at `frame`, kept on the screen.
    static void PlaceFrame(QWidget& window, const QRect& frame);
};
