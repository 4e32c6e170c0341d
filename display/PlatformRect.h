#pragma once
// Rectangles between the platform (right and bottom just outside) and Qt (width and height).

#include "platform/base/CRect.h"

#include <QRect>

class PlatformRect {
public:
    static CRect FromQt(const QRect& rect);
    static QRect ToQt(const CRect& rect);
};
