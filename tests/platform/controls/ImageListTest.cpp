/*
 * Checks how an image list cuts a bitmap strip into images, draws them and looks itself up by
 * handle. The tests need no window or session: they draw into a plain device context and read back
 * the display list it recorded.
 */
#include "platform/controls/CImageList.h"
#include "platform/controls/ControlMessages.h"
#include "platform/gdi/CDC.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);

// A strip of three 16 x 16 images.
std::shared_ptr<const Bitmap> Strip() {
    // Three images of 16 fit the width of 48. The first pixel has the mask colour, the rest is
    // green.
    auto strip = std::make_shared<Bitmap>(48, 16, RGB(0, 128, 0));
    strip->SetPixel(0, 0, kMagenta);
    return strip;
}

TEST(ImageListTest, BitmapIsCutIntoImagesOfTheListWidth) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    // Add returns the index of the first new image, so the second strip starts at 3. The initial
    // size of 1 given to Create does not limit the count.
    EXPECT_EQ(images.Add(Strip(), kMagenta), 0);
    EXPECT_EQ(images.GetImageCount(), 3);
    EXPECT_EQ(images.Add(Strip(), kMagenta), 3);
    EXPECT_EQ(images.GetImageCount(), 6);
    EXPECT_EQ(CImageList::FromHandle(images.GetSafeHandle()), &images);
}

TEST(ImageListTest, DrawRecordsThePictureWithItsTransparentColour) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    const std::shared_ptr<const Bitmap> strip = Strip();
    images.Add(strip, kMagenta);
    CDC dc;

    ASSERT_TRUE(images.Draw(&dc, 1, CPoint(4, 5), ILD_NORMAL));

    const auto pictures = dc.GetDisplayList().OfKind(DisplayItemKind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    // The very same bitmap object is recorded, not a copy. Image 1 is picked by its source
    // rectangle, x 16 to 32, and drawn 16 x 16 from (4, 5).
    EXPECT_EQ(pictures.front()->picture, strip);
    EXPECT_EQ(pictures.front()->source, CRect(16, 0, 32, 16));
    EXPECT_EQ(pictures.front()->rect, CRect(4, 5, 20, 21));
    EXPECT_EQ(pictures.front()->transparentColour, kMagenta);
    // The strip gave images 0 to 2, so index 3 is refused.
    EXPECT_FALSE(images.Draw(&dc, 3, CPoint(0, 0), ILD_NORMAL));
}

TEST(ImageListTest, UnmaskedListDrawsEveryPixel) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24, 1, 1));
    images.Add(Strip(), kMagenta);
    CDC dc;
    images.Draw(&dc, 0, CPoint(0, 0), ILD_TRANSPARENT);
    // Without ILC_MASK the mask colour given to Add is dropped, and even ILD_TRANSPARENT does not
    // bring it back.
    EXPECT_FALSE(dc.GetDisplayList().OfKind(DisplayItemKind::Picture).front()->transparentColour.has_value());
}

TEST(ImageListTest, DeletedListIsGone) {
    auto images = std::make_unique<CImageList>();
    ASSERT_TRUE(images->Create(16, 16, ILC_MASK, 1, 1));
    const HIMAGELIST handle = images->GetSafeHandle();
    images.reset();
    // Destroying the list must also remove its handle from the lookup, or FromHandle would return
    // a dangling pointer.
    EXPECT_EQ(CImageList::FromHandle(handle), nullptr);
}

TEST(ImageListTest, PictureNarrowerThanAnImageAddsNothing) {
    CImageList images;
    ASSERT_TRUE(images.Create(64, 16, ILC_MASK, 1, 1));
    // Not even one image of width 64 fits into 48, so the result is -1 and the list stays empty.
    EXPECT_EQ(images.Add(Strip(), kMagenta), -1);
    EXPECT_EQ(images.GetImageCount(), 0);
}

} // namespace
