// The module's menu and toolbar resources as the host finds them: the combined menu it carries, the
// two button sets with their pictures, and the prompts their buttons show.

#include "CommandMenuHost.h"
#include "platform/frames/CMenu.h"
#include "platform/resources/Bitmap.h"
#include "platform/resources/ResourceChain.h"
#include "platform/resources/ToolbarTemplate.h"
#include "resources/CorvanMirelIds.h"
#include "tests/support/MenuItemTexts.h"

#include <gtest/gtest.h>

namespace {

// Each entry pairs an item's command id with its text. A separator reads as "0 " and a submenu has
// "popup" in place of an id, so the comparison fixes order and grouping as well as wording.
TEST(MenuResources, TheCombinedMenuHoldsTheToolsBeforeResetCommunications) {
    CommandMenuHost host;
    CMenu combined;
    ASSERT_TRUE(combined.LoadMenu(ResourceId("MirelControlWithToolsMenu")));
    const CMenu* control = combined.GetSubMenu(0);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(MenuItemTexts(*control),
              (std::vector<std::string>{"49411 &Flow On", "49413 &Lamp On", "0 ", "49417 Run &Method",
                                        "49418 &Condition Column", "0 ", "49409 L&oad Method", "0 ",
                                        "popup &Tools", "49421 &Reset Communications"}));
    // Separators take up positions too, so the Tools popup sits at position 8: five commands and
    // three separators come before it.
    EXPECT_EQ(MenuItemTexts(*control->GetSubMenu(8)),
              (std::vector<std::string>{"49424 &Communications...", "49425 &User Configuration...", "0 ",
                                        "33086 &Plate Generator...", "33087 &Bed Layout...", "0 ",
                                        "49426 &Diagnostics"}));
}

// A 0 in the expected lists stands for a separator. The first set has 4 buttons and 3 separators
// but 8 pictures, the full set 10 buttons, 6 separators and 17 pictures.
TEST(MenuResources, EachButtonSetHasItsButtonsAndMorePicturesThanButtons) {
    CommandMenuHost host;
    const struct {
        const char* name;
        std::vector<UINT> buttons;
        int pictures;
    } cases[] = {
        {"TAVRINTOOLBAR", {0, ID_PUMP_ON, ID_LAMP_ON, 0, ID_RUN_METHOD, 0, ID_LOAD_ALL_VIEWS}, 8},
        {"TAVRINFULLTOOLBAR",
         {0, 57601, 57603, 0, 57607, 0, ID_PUMP_ON, ID_LAMP_ON, 0, ID_RUN_METHOD, 0, ID_LOAD_CURRENT_PAGE,
          ID_LOAD_ALL_VIEWS, 0, 57670, 57669},
         17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto toolbar = ResourceChain::FindToolbar(ResourceId(c.name));
        // A missing toolbar ends the whole test here, because the lines below read through the
        // pointer; the trace names the row that failed.
        ASSERT_NE(toolbar, nullptr);
        EXPECT_EQ(toolbar->buttonWidth, 16);
        EXPECT_EQ(toolbar->buttonHeight, 15);
        std::vector<UINT> buttons;
        // Separators are turned into 0 so that the rows can be written without the template's own
        // marker value.
        for (UINT id : toolbar->buttons)
            buttons.push_back(id == ToolbarTemplate::kSeparator ? 0 : id);
        EXPECT_EQ(buttons, c.buttons);
        const auto pictures = ResourceChain::LoadBitmap(ResourceId(c.name));
        ASSERT_NE(pictures, nullptr);
        // The pictures lie side by side in one strip, each 16 wide: 8 of them make 128 and 17 make
        // 272.
        EXPECT_EQ(pictures->Width(), 16 * c.pictures);
        EXPECT_EQ(pictures->Height(), 15);
    }
}

TEST(MenuResources, TheRunButtonShowsItsPromptAndTooltip) {
    CommandMenuHost host;
    host.AddControlMenu();
    CString prompt;
    host.Frame().GetMessageString(ID_RUN_METHOD, prompt);
    EXPECT_EQ(prompt, "Run the currently saved method");
    CExtendedToolBar* bar = host.Frame().GetToolBar("DefToolBar3");
    ASSERT_NE(bar, nullptr);
    // The tooltip is asked for by position on the bar, so the command id is first turned into an
    // index.
    EXPECT_EQ(bar->GetButtonToolTip(bar->CommandToIndex(ID_RUN_METHOD)), "Run method");
}

} // namespace
