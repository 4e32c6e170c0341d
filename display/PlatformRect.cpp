/*
 * Converts by width and height, since QRect::right() is one short: left 10, width 5 gives 14, not
 * 15.
 */
#include "display/PlatformRect.h"

CRect PlatformRect::FromQt(const QRect& rect) {
    return CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

QRect PlatformRect::ToQt(const CRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}
