#pragma once
// A rectangle in pixels; right and bottom lie just outside it, so Width() is right - left.

#include "platform/base/CPoint.h"
#include "platform/base/CSize.h"
#include "platform/base/Types.h"

#include <algorithm>

class CRect : public RECT {
public:
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b)
        : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect)
        : RECT(rect) {}
    constexpr CRect(const CPoint& topLeft, const CSize& size)
        : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    constexpr CRect(const CPoint& topLeft, const CPoint& bottomRight)
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division drops the half: edges 0 and 5 give 2.
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    // Inverted rectangles count as empty too. (5, 5, 5, 5) is empty but not null, since IsRectNull
    // wants all four edges zero.
    constexpr bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Left and top are inside, right and bottom are not, so a point on the shared edge of two
    // adjacent rectangles belongs to one of them only.
    constexpr bool PtInRect(const POINT& p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    constexpr void SetRect(int l, int t, int r, int b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    constexpr void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    constexpr void OffsetRect(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    constexpr void OffsetRect(const POINT& p) { OffsetRect(p.x, p.y); }
    constexpr void OffsetRect(const SIZE& s) { OffsetRect(s.cx, s.cy); }
    // Shifts all four edges by the same distance, so the size is kept.
    constexpr void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    // Each side moves out, so the width grows by twice dx and the height by twice dy.
    constexpr void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    constexpr void InflateRect(const SIZE& s) { InflateRect(s.cx, s.cy); }
    constexpr void InflateRect(int l, int t, int r, int b) {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    // Deflating too far inverts the edges: a width of 10 deflated by 6 becomes -2.
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(const SIZE& s) { InflateRect(-s.cx, -s.cy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void NormalizeRect() {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    // Both return FALSE and leave an empty rectangle when the result is empty.
    constexpr BOOL IntersectRect(const RECT& a, const RECT& b) {
        // The arguments are computed before any edge is written, so a or b may be this rectangle.
        // (0, 0, 10, 10) and (5, 5, 20, 20) give (5, 5, 10, 10); disjoint ones give inverted
        // edges, which are zeroed below.
        SetRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom));
        if (IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        return TRUE;
    }
    constexpr BOOL UnionRect(const RECT& a, const RECT& b) {
        // An empty operand is left out, so joining with (0, 0, 0, 0) does not stretch the result
        // to the origin.
        const CRect first(a), second(b);
        if (first.IsRectEmpty())
            *this = second;
        else if (second.IsRectEmpty())
            *this = first;
        else
            SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom));
        // Reached with an empty result when both operands were empty; the copied edges may still
        // be nonzero.
        if (IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        return TRUE;
    }

    // Moved inside `area`, and shrunk to it where it is larger.
    constexpr CRect KeptWithin(const CRect& area) const {
        const int width = std::min(Width(), area.Width());
        const int height = std::min(Height(), area.Height());
        const int x = std::clamp(static_cast<int>(left), static_cast<int>(area.left),
                                 static_cast<int>(area.right) - width);
        const int y = std::clamp(static_cast<int>(top), static_cast<int>(area.top),
                                 static_cast<int>(area.bottom) - height);
        return CRect(x, y, x + width, y + height);
    }

    constexpr bool operator==(const CRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};
