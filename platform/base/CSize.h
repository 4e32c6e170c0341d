/*
 * Adds construction, equality and per-axis arithmetic to a plain SIZE.
 */
#pragma once
// An extent in pixels.

#include "platform/base/Types.h"

class CSize : public SIZE {
public:
    constexpr CSize() = default;
    constexpr CSize(int width, int height)
        : SIZE{width, height} {}
    // Not explicit, so a SIZE can be passed where a CSize is expected.
    constexpr CSize(const SIZE& size)
        : SIZE(size) {}

    constexpr bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
    constexpr CSize operator+(const CSize& other) const { return CSize(cx + other.cx, cy + other.cy); }
    // Nothing is clamped at zero: (10, 4) - (3, 6) gives (7, -2).
    constexpr CSize operator-(const CSize& other) const { return CSize(cx - other.cx, cy - other.cy); }
};
