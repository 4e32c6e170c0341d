/*
 * Computes positions as frame rectangles and passes them through PlaceFrame, which keeps them on a
 * screen and converts them to the inner geometry Qt sets. Only the top left of a wanted rectangle
 * picks the screen.
 */
#include "display/ScreenPlacement.h"

#include "display/PlatformRect.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

const QScreen* ScreenAt(QPoint point) {
    // screenAt gives null for a point outside every screen.
    const QScreen* screen = QGuiApplication::screenAt(point);
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QRect ScreenPlacement::KeepOnScreen(const QRect& wanted) {
    const QScreen* screen = ScreenAt(wanted.topLeft());
    if (screen == nullptr)
        return wanted;
    return PlatformRect::ToQt(
        PlatformRect::FromQt(wanted).KeptWithin(PlatformRect::FromQt(screen->availableGeometry())));
}

void ScreenPlacement::Place(QWidget& window, QPoint topLeft) {
    PlaceFrame(window, QRect(topLeft, window.frameGeometry().size()));
}

void ScreenPlacement::PlaceFrame(QWidget& window, const QRect& frame) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QRect kept = KeepOnScreen(frame);
    // setGeometry takes the area inside the frame, so the frame's margins are taken off. With
    // outer left 100, inner left 108 and a kept left of 0, the geometry starts at 8.
    window.setGeometry(kept.adjusted(inner.left() - outer.left(), inner.top() - outer.top(),
                                     inner.right() - outer.right(), inner.bottom() - outer.bottom()));
}

void ScreenPlacement::PlaceOrCentreOver(QWidget& window, QPoint topLeft, const QWidget* over) {
    const QRect wanted(topLeft, window.frameGeometry().size());
    // Any shift or shrinking makes the rectangles differ and leads to centring. Without a screen
    // they are equal, so the point is used as given.
    if (KeepOnScreen(wanted) == wanted)
        PlaceFrame(window, wanted);
    else
        CentreOver(window, over);
}

// Without a widget to centre over, the primary screen's available area serves; without a screen, a
// rectangle of the window's own size at the origin.
void ScreenPlacement::CentreOver(QWidget& window, const QWidget* over) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = over != nullptr     ? over->frameGeometry()
                       : screen != nullptr ? screen->availableGeometry()
                                           : QRect(QPoint(0, 0), window.size());
    QRect placed(QPoint(0, 0), window.frameGeometry().size());
    placed.moveCenter(area.center());
    PlaceFrame(window, placed);
}
