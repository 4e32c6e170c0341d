// A static image paints its background and its bitmap with magenta left out, and offers its caption
// as its tooltip.

#include "host/framework/CStaticImage.h"

#include "data/framework_test_ids.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/gdi/DisplayItem.h"
#include "platform/resources/Bitmap.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest.h>

namespace {

// A new fixture object is built for each test, so the parent frame and image start fresh; the
// image has no window until the test calls Create.
class CStaticImageTest : public ::testing::Test {
protected:
    CStaticImageTest() {
        // The frame is a member of the fixture, so it must not delete itself when its window is
        // destroyed.
        parent.m_bAutoDelete = FALSE;
        parent.Create(nullptr, "Bar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 200));
    }

    // Invalidate marks the image dirty and UpdateWindow paints it before returning, so the display
    // list read next is current. Gives the first picture drawn, or null when painting drew none.
    const DisplayItem* PaintedPicture() {
        image.Invalidate();
        image.UpdateWindow();
        const auto pictures = image.GetDisplayList().OfKind(DisplayItemKind::Picture);
        return pictures.empty() ? nullptr : pictures.front();
    }

    // Declared before the windows so that it is constructed first and destroyed last, outliving
    // them both.
    TestSession session;
    CFrameWnd parent;
    CStaticImage image;
};

TEST_F(CStaticImageTest, DrawsItsBitmapCentredWithMagentaTransparentOverItsBackground) {
    ASSERT_TRUE(image.Create(&parent, CRect(10, 10, 30, 26), 0xFFFF, WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(image.Initialise(nullptr, IDB_TEST_PICTURE, 0, RGB(255, 255, 255), "Flow Rate", TRUE, TRUE));
    const DisplayItem* picture = PaintedPicture();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->picture, nullptr);
    EXPECT_EQ(picture->picture->Width(), 8);
    EXPECT_EQ(picture->picture->Pixel(3, 3), RGB(0, 0, 255));
    EXPECT_EQ(picture->transparentColour, std::optional<COLORREF>(RGB(255, 0, 255)));
    // The image is 20 by 16 and the bitmap 8 by 6, so centring leaves (20 - 8) / 2 = 6 at the left
    // and (16 - 6) / 2 = 5 at the top.
    EXPECT_EQ(picture->rect, CRect(6, 5, 14, 11));
    const auto fills = image.GetDisplayList().OfKind(DisplayItemKind::FillRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front()->colour, RGB(255, 255, 255));
}

TEST_F(CStaticImageTest, OffersItsCaptionAsTooltipWhenAsked) {
    image.Create(&parent, CRect(0, 0, 20, 20), 0xFFFF, WS_CHILD | WS_VISIBLE);
    image.Initialise(nullptr, IDB_TEST_PICTURE, 0, RGB(255, 255, 255), "Gradient A", TRUE, TRUE);
    EXPECT_EQ(image.GetToolTipText(), "Gradient A");
    // Initialising the same window again with the last flag off must withdraw the tooltip while
    // the caption stays.
    image.Initialise(nullptr, IDB_TEST_PICTURE, 0, RGB(255, 255, 255), "Gradient A", TRUE, FALSE);
    EXPECT_EQ(image.GetToolTipText(), "");
    EXPECT_EQ(image.GetCaption(), "Gradient A");
}

TEST_F(CStaticImageTest, AMissingBitmapPaintsOnlyTheBackground) {
    image.Create(&parent, CRect(0, 0, 20, 20), 0xFFFF, WS_CHILD | WS_VISIBLE);
    // FALSE reports the absent bitmap, yet the other settings must still take effect: the cursor
    // and the tooltip are checked below.
    EXPECT_FALSE(image.Initialise(nullptr, 9999, 126, RGB(1, 2, 3), "None", FALSE, TRUE));
    EXPECT_EQ(PaintedPicture(), nullptr);
    EXPECT_NE(image.GetCursorHandle(), nullptr);
    EXPECT_EQ(image.GetToolTipText(), "None");
}

} // namespace
