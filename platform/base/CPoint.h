#pragma once
// A position in pixels, in the coordinates of whoever holds it (screen or a window's client area).

#include "platform/base/CSize.h"
#include "platform/base/Types.h"

class CPoint : public POINT {
public:
    constexpr CPoint() = default;
    constexpr CPoint(int px, int py)
        : POINT{px, py} {}
    constexpr CPoint(const POINT& point)
        : POINT(point) {}
    // From the packed coordinates of a mouse message.
    constexpr explicit CPoint(LPARAM packed)
        : POINT{GET_X_LPARAM(packed), GET_Y_LPARAM(packed)} {}

    constexpr void Offset(int dx, int dy) {
        x += dx;
        y += dy;
    }
    constexpr void Offset(const CSize& size) { Offset(size.cx, size.cy); }

    constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
    constexpr CPoint operator+(const CSize& size) const { return CPoint(x + size.cx, y + size.cy); }
    constexpr CPoint operator-(const CSize& size) const { return CPoint(x - size.cx, y - size.cy); }
    constexpr CSize operator-(const CPoint& other) const { return CSize(x - other.x, y - other.y); }
    constexpr CPoint& operator+=(const CSize& size) {
        Offset(size);
        return *this;
    }
    constexpr CPoint& operator-=(const CSize& size) {
        Offset(-size.cx, -size.cy);
        return *this;
    }
    // Packs the point as mouse messages carry it.
    constexpr LPARAM ToLParam() const {
        return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(x)), static_cast<WORD>(static_cast<SHORT>(y)));
    }
};
