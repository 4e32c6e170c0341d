/*
 * Checks how a picture control finds its bitmap and what it paints. The base fixture supplies the
 * dialog, the control is attached to one of its items, and each test sets a resource id and looks
 * at the display list of a repaint. The module's own bitmap wins over one of the same id
 * elsewhere, the resource chain is the fallback, and a failed load leaves the control as it was.
 */
#include "status/CBitmapStatic.h"

#include "module/CorvanMirelModule.h"
#include "platform/resources/ResourceChain.h"
#include "platform/resources/ResourceModuleScope.h"
#include "tests/status/StatusControlsDialog.h"

#include <memory>

namespace {

class CBitmapStaticTest : public StatusControlsTest {
protected:
    void SetUp() override {
        StatusControlsTest::SetUp();
        // The base SetUp has to run first, as it provides the dialog whose item is taken over
        // here.
        ASSERT_TRUE(picture.SubclassDlgItem(IDC_TEST_PICTURE, &dialog));
    }

    // The one item painted, which must be a picture.
    const DisplayItem& OnlyPainted() {
        const DisplayList& painted = Repainted(picture);
        EXPECT_EQ(painted.Items().size(), 1U);
        // Returned when nothing was painted, so that a failed expectation does not go on to call
        // front() on an empty list.
        static const DisplayItem none;
        return painted.Items().empty() ? none : painted.Items().front();
    }

    CBitmapStatic picture;
};

TEST_F(CBitmapStaticTest, NothingIsPaintedWhileNoPictureIsLoaded) {
    EXPECT_FALSE(picture.HasPicture());
    EXPECT_TRUE(Repainted(picture).Items().empty());
}

TEST_F(CBitmapStaticTest, AMissingBitmapLeavesThePictureEmptyAndNothingPainted) {
    EXPECT_FALSE(picture.SetPictureResource(9999));
    EXPECT_FALSE(picture.HasPicture());
    EXPECT_TRUE(Repainted(picture).Items().empty());
}

TEST_F(CBitmapStaticTest, TheModulesOwnBitmapIsPaintedAtTheTopLeftWithMagentaTransparent) {
    // Another module that is current and has a bitmap of the same id does not win.
    ResourceModuleScope otherModuleCurrent("StatusControlsTest");
    ASSERT_NE(ResourceChain::Current(), nullptr);
    // Makes sure that the current module really has a bitmap of this id; otherwise the test would
    // pass without any contest between the two.
    ASSERT_NE(ResourceChain::Current()->LoadBitmap(ResourceId(IDB_SHADOWED)), nullptr);

    ASSERT_TRUE(picture.SetPictureResource(IDB_SHADOWED));
    const std::shared_ptr<const Bitmap> own =
        CorvanMirelModule::Resources()->LoadBitmap(ResourceId(IDB_SHADOWED));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(picture.GetImageList().GetImageCount(), 1);
    EXPECT_EQ(picture.GetImageList().GetImageSize(), CSize(own->Width(), own->Height()));

    const DisplayItem& item = OnlyPainted();
    EXPECT_EQ(item.kind, DisplayItemKind::Picture);
    // Compares pointers, so the control must paint the same shared bitmap that the module hands
    // out, not an equal copy.
    EXPECT_EQ(item.picture, own);
    EXPECT_EQ(item.rect, CRect(0, 0, own->Width(), own->Height()));
    // Source and target have the same size, so the whole bitmap is painted without scaling.
    EXPECT_EQ(item.source, CRect(0, 0, own->Width(), own->Height()));
    EXPECT_EQ(item.transparentColour, RGB(255, 0, 255));
}

TEST_F(CBitmapStaticTest, ABitmapTheModuleLacksIsTakenFromTheResourceChain) {
    ASSERT_TRUE(picture.SetPictureResource(IDB_TEST_ONLY));
    const DisplayItem& item = OnlyPainted();
    EXPECT_EQ(item.kind, DisplayItemKind::Picture);
    // The 6 by 4 size is that of the test's own bitmap, painted at its natural size in the corner.
    EXPECT_EQ(item.rect, CRect(0, 0, 6, 4));
    EXPECT_EQ(item.picture, ResourceChain::LoadBitmap(ResourceId(IDB_TEST_ONLY)));
}

TEST_F(CBitmapStaticTest, ALaterPictureReplacesTheFirstAndAMissingOneKeepsIt) {
    ASSERT_TRUE(picture.SetPictureResource(IDB_TEST_ONLY));
    ASSERT_TRUE(picture.SetPictureResource(IDB_SHADOWED));
    EXPECT_FALSE(picture.SetPictureResource(9999));
    // One image after two successful loads shows that the second replaced the first instead of
    // being added to the list. The failed third load then leaves the second picture on show.
    EXPECT_EQ(picture.GetImageList().GetImageCount(), 1);
    EXPECT_EQ(OnlyPainted().picture, CorvanMirelModule::Resources()->LoadBitmap(ResourceId(IDB_SHADOWED)));
}

} // namespace
