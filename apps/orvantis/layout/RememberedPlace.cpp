/*
 * Saves a window's geometry under a name when the window closes and puts it back on request. An
 * event filter catches the close, while Restore is left to the owner to call.
 */
#include "apps/orvantis/layout/RememberedPlace.h"

#include "apps/orvantis/layout/WindowPlacementStore.h"
#include "display/PlatformRect.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

CRect ScreenArea(const QWidget& window) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    // With no screen at all the empty rectangle makes WindowPlacementStore check the size and
    // coordinates only.
    return screen != nullptr ? PlatformRect::FromQt(screen->availableGeometry()) : CRect();
}

} // namespace

RememberedPlace::RememberedPlace(QWidget& window, std::string name)
    : QObject(&window)
    , m_window(window)
    , m_name(std::move(name)) {
    window.installEventFilter(this);
}

bool RememberedPlace::Restore() {
    const std::optional<CRect> place = WindowPlacementStore::ReadPlace(m_name, ScreenArea(m_window));
    if (!place)
        return false;
    m_window.setGeometry(PlatformRect::ToQt(*place));
    return true;
}

void RememberedPlace::Remember() const {
    // A hidden window leaves the stored place as it was.
    if (m_window.isVisible())
        WindowPlacementStore::WritePlace(m_name, PlatformRect::FromQt(m_window.geometry()));
}

bool RememberedPlace::eventFilter(QObject* watched, QEvent* event) {
    // Asked before the window goes: once hidden, a window has no place on the screen to keep.
    if (watched == &m_window && event->type() == QEvent::Close)
        Remember();
    // The event is only watched, so the close still reaches the window.
    return false;
}
