/*
 * Checks rectangle and point arithmetic with small numbers. Right and bottom are exclusive, which
 * decides hit tests, sizes and whether two touching rectangles intersect.
 */
#include "platform/base/CRect.h"

#include <gtest/gtest.h>

namespace {

TEST(CRect, RightAndBottomLieOutside) {
    const CRect rect(10, 20, 30, 40);
    EXPECT_EQ(rect.Width(), 20);
    EXPECT_EQ(rect.Height(), 20);
    EXPECT_TRUE(rect.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(rect.PtInRect(CPoint(30, 25)));
    EXPECT_FALSE(rect.PtInRect(CPoint(15, 40)));
    EXPECT_EQ(rect.CenterPoint(), CPoint(20, 30));
    EXPECT_EQ(rect.BottomRight(), CPoint(30, 40));
}

TEST(CRect, InflatesDeflatesAndOffsets) {
    CRect rect(10, 10, 20, 20);
    rect.InflateRect(2, 3);
    EXPECT_EQ(rect, CRect(8, 7, 22, 23));
    // Four values apply to left, top, right and bottom: 8+1, 7+2, 22-3 and 23-4 give 9, 9, 19, 19.
    rect.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(rect, CRect(9, 9, 19, 19));
    rect.OffsetRect(CPoint(1, -9));
    EXPECT_EQ(rect, CRect(10, 0, 20, 10));
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
}

TEST(CRect, IntersectsAndUnites) {
    CRect result;
    EXPECT_TRUE(result.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 15, 15)));
    EXPECT_EQ(result, CRect(5, 5, 10, 10));
    // The two share only the edge at x = 10, so nothing is left and the result is set to all
    // zeros.
    EXPECT_FALSE(result.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10)));
    EXPECT_TRUE(result.IsRectNull());
    EXPECT_TRUE(result.UnionRect(CRect(0, 0, 1, 1), CRect(5, 5, 6, 6)));
    EXPECT_EQ(result, CRect(0, 0, 6, 6));
    // An empty rectangle adds nothing; otherwise the union would start at 0, 0.
    EXPECT_TRUE(result.UnionRect(CRect(), CRect(2, 2, 3, 3)));
    EXPECT_EQ(result, CRect(2, 2, 3, 3));
}

TEST(CPoint, PacksAsMouseMessagesCarryIt) {
    const CPoint point(-5, 300);
    // Each coordinate travels in 16 bits, so -5 must be sign-extended when unpacked.
    EXPECT_EQ(CPoint(point.ToLParam()), point);
}

} // namespace
