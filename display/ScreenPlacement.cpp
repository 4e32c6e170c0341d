#include "display/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

const QScreen* ScreenAt(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QRect ScreenPlacement::KeepOnScreen(const QRect& wanted) {
    const QScreen* screen = ScreenAt(wanted.topLeft());
    if (screen == nullptr)
        return wanted;
    const QRect area = screen->availableGeometry();
    const int width = std::min(wanted.width(), area.width());
    const int height = std::min(wanted.height(), area.height());
    const int left = std::clamp(wanted.left(), area.left(), area.left() + area.width() - width);
    const int top = std::clamp(wanted.top(), area.top(), area.top() + area.height() - height);
    return QRect(left, top, width, height);
}

void ScreenPlacement::Place(QWidget& window, QPoint topLeft) {
    window.setGeometry(KeepOnScreen(QRect(topLeft, window.size())));
}

void ScreenPlacement::CentreOver(QWidget& window, const QWidget* over) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = over != nullptr     ? over->frameGeometry()
                       : screen != nullptr ? screen->availableGeometry()
                                           : QRect(QPoint(0, 0), window.size());
    QRect placed(QPoint(0, 0), window.size());
    placed.moveCenter(area.center());
    window.setGeometry(KeepOnScreen(placed));
}
