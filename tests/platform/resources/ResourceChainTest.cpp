/*
 * Checks how lookups travel through the chain of registered modules: in the order they were added,
 * with the current module moved to the front while a scope names it. The fixture registers two
 * modules with overlapping resources, so the caption, string or pixel colour that comes back tells
 * which module answered. The chain is shared by the whole process, so registrations and scopes are
 * objects that undo their effect when they are destroyed. The last tests build modules directly
 * and check their error messages and loading from disk.
 */
#include "platform/resources/ResourceChain.h"

#include "BmpBuilder.h"
#include "platform/base/CString.h"
#include "platform/resources/MemoryResourceFiles.h"
#include "platform/resources/ResourceModuleRegistration.h"
#include "platform/resources/ResourceModuleScope.h"
#include "platform/resources/ResourceScriptError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The file set is gone once this returns, so the module has to take what it needs from it during
// construction. The picture may stay empty as long as the script does not name picture.bmp.
std::shared_ptr<const ResourceModule> MakeModule(const std::string& name, const std::string& script,
                                                 const std::vector<std::uint8_t>& picture = {}) {
    MemoryResourceFiles files;
    files.Add("module.rc", script);
    files.Add("picture.bmp", picture);
    return std::make_shared<const ResourceModule>(name, "module.rc", files);
}

// The colour is the marker that tells one module's bitmap from another's.
std::vector<std::uint8_t> OnePixel(COLORREF colour) {
    return BmpBuilder(1, 1, 24).Rows({{colour}}).File();
}

// Gives "(none)" for a missing dialog, so a failed lookup shows up as a readable mismatch instead
// of a null dereference.
std::string CaptionOf(const ResourceId& dialog) {
    const auto found = ResourceChain::FindDialog(dialog);
    return found == nullptr ? "(none)" : found->caption;
}

// Two modules that both carry a dialog "Shared", string 1 and bitmap 5, and one resource each of
// their own.
class ResourceChainTest : public ::testing::Test {
protected:
    // Declared before `second`, so it is registered first and wins where both modules hold the
    // same resource. Reordering the two members would turn the expectations around.
    ResourceModuleRegistration first{MakeModule("ChainFirst",
                                                "Shared DIALOG 0, 0, 1, 1 CAPTION \"first\" BEGIN END\n"
                                                "STRINGTABLE BEGIN 1 \"first one\" END\n"
                                                "5 BITMAP \"picture.bmp\"\n",
                                                OnePixel(RGB(255, 0, 0)))};
    ResourceModuleRegistration second{MakeModule("ChainSecond",
                                                 "Shared DIALOG 0, 0, 1, 1 CAPTION \"second\" BEGIN END\n"
                                                 "OnlySecond DIALOG 0, 0, 1, 1 CAPTION \"only\" BEGIN END\n"
                                                 "Menu2 MENU BEGIN MENUITEM \"x\", 1 END\n"
                                                 "Bar2 TOOLBAR 16, 15 BEGIN BUTTON 1 END\n"
                                                 "STRINGTABLE BEGIN 1 \"second one\" 2 \"second two\" END\n"
                                                 "5 BITMAP \"picture.bmp\"\n"
                                                 "Bitmap2 BITMAP \"picture.bmp\"\n",
                                                 OnePixel(RGB(0, 0, 255)))};
};

TEST_F(ResourceChainTest, SearchesModulesInTheOrderAdded) {
    ASSERT_TRUE(first.IsRegistered());
    ASSERT_TRUE(second.IsRegistered());
    EXPECT_EQ(CaptionOf("shared"), "first");
    // A resource the first module lacks is still found, because the search goes on to the next
    // module. The upper-case name also shows that case is ignored.
    EXPECT_EQ(CaptionOf("ONLYSECOND"), "only");
    EXPECT_EQ(ResourceChain::LoadString(1), "first one");
    EXPECT_EQ(ResourceChain::LoadString(2), "second two");
    EXPECT_EQ(ResourceChain::LoadBitmap(5)->Pixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(ResourceChain::LoadBitmap("bitmap2")->Pixel(0, 0), RGB(0, 0, 255));
    EXPECT_NE(ResourceChain::FindMenu("MENU2"), nullptr);
    EXPECT_NE(ResourceChain::FindToolbar("bar2"), nullptr);
    EXPECT_EQ(ResourceChain::ModuleWithDialog("OnlySecond"), second.Module());
    EXPECT_EQ(ResourceChain::FindModule("chainsecond"), second.Module());
}

TEST_F(ResourceChainTest, TheCurrentModuleIsSearchedFirstWithinItsScope) {
    {
        // Puts the second module ahead of the first until the end of the block, so the shared
        // names now give its versions.
        const ResourceModuleScope scope(second.Module());
        EXPECT_EQ(ResourceChain::Current(), second.Module());
        EXPECT_EQ(CaptionOf("Shared"), "second");
        EXPECT_EQ(ResourceChain::LoadString(1), "second one");
        EXPECT_EQ(ResourceChain::LoadBitmap(5)->Pixel(0, 0), RGB(0, 0, 255));
        {
            // Scopes nest: this one is named by text, in another case, and when it ends the outer
            // scope's module is current again rather than none.
            const ResourceModuleScope inner("CHAINFIRST");
            EXPECT_EQ(CaptionOf("Shared"), "first");
        }
        EXPECT_EQ(CaptionOf("Shared"), "second");
        EXPECT_EQ(ResourceChain::SearchOrder().front(), second.Module());
    }
    EXPECT_EQ(ResourceChain::Current(), nullptr);
    EXPECT_EQ(CaptionOf("Shared"), "first");
}

TEST_F(ResourceChainTest, UnknownResourcesAreNotFound) {
    EXPECT_EQ(ResourceChain::FindDialog("NoSuchDialog"), nullptr);
    EXPECT_EQ(ResourceChain::FindDialog(4711), nullptr);
    EXPECT_EQ(ResourceChain::FindMenu("NoSuchMenu"), nullptr);
    EXPECT_EQ(ResourceChain::FindToolbar(3), nullptr);
    EXPECT_EQ(ResourceChain::LoadString(65000), std::nullopt);
    EXPECT_EQ(ResourceChain::LoadBitmap("NoSuchBitmap"), nullptr);
    // Id 5 exists as a bitmap in both modules, but a cursor lookup does not accept it: ids are
    // separate for each kind of resource.
    EXPECT_EQ(ResourceChain::LoadCursor(5), nullptr);
    EXPECT_EQ(ResourceChain::FindModule("NoSuchModule"), nullptr);
    EXPECT_EQ(ResourceChain::ModuleWithDialog("NoSuchDialog"), nullptr);
    // A scope for an unknown name is harmless: no module becomes current and the normal order
    // stays.
    const ResourceModuleScope unknown("NoSuchModule");
    EXPECT_EQ(ResourceChain::Current(), nullptr);
    EXPECT_EQ(CaptionOf("Shared"), "first");
}

TEST_F(ResourceChainTest, ARemovedModuleIsNoLongerSearchedButWhatItGaveStaysValid) {
    std::shared_ptr<const DialogTemplate> kept;
    {
        ResourceModuleRegistration third(MakeModule("ChainThird",
                                                    "Third DIALOG 0, 0, 1, 1 CAPTION \"third\" "
                                                    "BEGIN LTEXT \"kept\", 1, 0, 0, 1, 1 END\n"));
        // Declared after the registration and so destroyed before it: the module stops being
        // current first and is removed from the chain second.
        const ResourceModuleScope scope(third.Module());
        kept = ResourceChain::FindDialog("third");
        ASSERT_NE(kept, nullptr);
    }
    EXPECT_EQ(ResourceChain::FindModule("ChainThird"), nullptr);
    EXPECT_EQ(ResourceChain::FindDialog("third"), nullptr);
    // The dialog is still readable after its module has left the chain, because `kept` shares
    // ownership of it.
    EXPECT_EQ(kept->controls.at(0).text, "kept");
}

TEST_F(ResourceChainTest, RemovingTheCurrentModuleLeavesNoneCurrent) {
    auto third = std::make_unique<ResourceModuleRegistration>(MakeModule("ChainThird", ""));
    ResourceChain::SetCurrent(third->Module());
    // Removes the module while it is still current, with no scope to reset it first. The chain has
    // to clear its current module itself.
    third.reset();
    EXPECT_EQ(ResourceChain::Current(), nullptr);
}

TEST_F(ResourceChainTest, AModuleNameIsTakenOnlyOnce) {
    // The name differs from the first module's in case alone, which is enough for the registration
    // to be refused. String 1 then still comes from the first module.
    const ResourceModuleRegistration again(MakeModule("CHAINFIRST", "STRINGTABLE BEGIN 1 \"again\" END\n"));
    EXPECT_FALSE(again.IsRegistered());
    EXPECT_EQ(ResourceChain::LoadString(1), "first one");
    EXPECT_FALSE(ResourceChain::Add(nullptr));
}

TEST_F(ResourceChainTest, CStringLoadsFromTheChain) {
    CString text("unchanged");
    EXPECT_TRUE(text.LoadString(2));
    EXPECT_EQ(text.GetStdString(), "second two");
    // A failed load leaves the text alone, so it keeps "second two" from the load before.
    EXPECT_FALSE(text.LoadString(65000));
    EXPECT_EQ(text.GetStdString(), "second two");
}

TEST_F(ResourceChainTest, PicturesAreDecodedOnce) {
    // Compares the pointers, not the pixels: the second request has to return the very same
    // bitmap. "#5" is another way of writing id 5 and has to reach it too.
    EXPECT_EQ(ResourceChain::LoadBitmap(5), ResourceChain::LoadBitmap(5));
    EXPECT_EQ(first.Module()->LoadBitmap(5), first.Module()->LoadBitmap("#5"));
}

TEST(ResourceModule, ReportsMissingAndDamagedPicturesAtTheirLine) {
    // Pictures are checked while the module is being built, so constructing it is enough to
    // provoke the error. The text "(no error)" makes a script that was wrongly accepted fail the
    // comparison.
    const auto errorOf = [](const std::string& script, const std::vector<std::uint8_t>& picture) {
        try {
            MakeModule("Broken", script, picture);
        } catch (const ResourceScriptError& error) {
            return std::string(error.what());
        }
        return std::string("(no error)");
    };
    EXPECT_EQ(errorOf("\n1 BITMAP \"absent.bmp\"\n", {}),
              "module.rc:2: cannot read bitmap file 'absent.bmp'");
    EXPECT_EQ(errorOf("1 BITMAP \"picture.bmp\"\n", {'B', 'M'}),
              "module.rc:1: bitmap file 'picture.bmp': bitmap file too short (2 bytes)");
    EXPECT_EQ(errorOf("\n\n1 CURSOR \"picture.bmp\"\n", OnePixel(0)),
              "module.rc:3: cursor file 'picture.bmp': not a cursor file");
}

TEST(ResourceModule, LoadsAScriptFromDisk) {
    const auto module = ResourceModule::FromFile("FromDisk", std::string(RESOURCES_TEST_DATA) + "/test.rc");
    EXPECT_EQ(module->Name(), "FromDisk");
    EXPECT_NE(module->FindDialog(100), nullptr);
    EXPECT_EQ(module->LoadBitmap(104)->Width(), 3);
    EXPECT_EQ(module->LoadCursor(105)->HotspotY(), 2);
    EXPECT_EQ(module->LoadString(49424), "Flow Rate");
}

} // namespace
