// A toolbar from its resource: buttons by command, states that follow the update rules, clicks that
// send commands only when enabled, tooltips and prompts from the string table.

#include "InstrumentFrame.h"
#include "platform/frames/CToolBar.h"
#include "platform/resources/Bitmap.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace frames_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Button indices count the separator, which sits at index 1, so the lamp is 2 and the orphan 3.
constexpr int kFlowButton = 0;
constexpr int kLampButton = 2;
constexpr int kOrphanButton = 3;

class ToolBarTest : public ::testing::Test {
protected:
    // The frame is made by its member initializer, after the resources that hold its menu, and the
    // toolbar needs that frame as its parent. Loading the buttons comes last, once the toolbar has
    // a window.
    ToolBarTest() {
        toolBar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_FLYBY | CBRS_TOOLTIPS);
        toolBar.LoadToolBar("TestBar");
    }
    ~ToolBarTest() override {
        // The toolbar's window goes first, while its parent still exists. Destroying the frame's
        // window also deletes the frame object, so the pointer must not be used after that.
        toolBar.DestroyWindow();
        frame->DestroyWindow();
    }

    // Item rectangles are in the toolbar's client coordinates, whereas WindowInput is given screen
    // points, hence the conversion.
    CPoint ButtonCentre(int index) const {
        CRect rect;
        toolBar.GetItemRect(index, &rect);
        CPoint centre = rect.CenterPoint();
        toolBar.ClientToScreen(&centre);
        return centre;
    }
    // True when at least one of the given state bits is set.
    bool HasState(int index, UINT state) const { return (toolBar.GetButtonState(index) & state) != 0; }

    TestSession session;
    FrameTestResources resources;
    InstrumentFrame* frame = InstrumentFrame::Make();
    CToolBar toolBar;
};

TEST_F(ToolBarTest, LoadsItsButtonsAndPicturesFromTheResource) {
    ASSERT_EQ(toolBar.GetCount(), 4);
    EXPECT_EQ(toolBar.GetItemID(0), kFlow);
    EXPECT_EQ(toolBar.GetButtonStyle(1), TBBS_SEPARATOR);
    EXPECT_EQ(toolBar.GetItemID(2), kLamp);
    EXPECT_EQ(toolBar.CommandToIndex(kOrphan), 3);
    UINT id = 0;
    UINT style = 0;
    int image = -1;
    toolBar.GetButtonInfo(kOrphanButton, id, style, image);
    // Buttons 0, 2 and 3 use pictures 0, 1 and 2.
    EXPECT_EQ(image, 2) << "pictures are numbered over the buttons, separators skipped";
    EXPECT_EQ(toolBar.GetImageSize(), CSize(kPictureWidth, kPictureHeight));
    ASSERT_NE(toolBar.GetBitmap(), nullptr);
    EXPECT_EQ(toolBar.GetBitmap()->Width(), 3 * kPictureWidth);
    EXPECT_FALSE(CToolBar().LoadToolBar("NoSuchBar"));
}

TEST_F(ToolBarTest, TooltipsAreTheTextAfterTheLineFeed) {
    EXPECT_EQ(toolBar.GetButtonToolTip(kFlowButton), "Start or stop pumping");
    EXPECT_EQ(toolBar.GetButtonToolTip(kLampButton), "Lamp");
    // kOrphan has no entry in the string table, so its tooltip is empty.
    EXPECT_EQ(toolBar.GetButtonToolTip(kOrphanButton), "");
}

TEST_F(ToolBarTest, ButtonStatesFollowTheUpdateRules) {
    frame->pumpOn = true;
    frame->lampFitted = false;
    // One call on the frame must reach the toolbar and run the rules for its buttons. The second
    // half of the test updates the toolbar directly, with both flags reversed, to show that states
    // are cleared as well as set.
    frame->UpdateCommandUI();
    EXPECT_TRUE(HasState(kFlowButton, TBSTATE_CHECKED));
    EXPECT_TRUE(HasState(kFlowButton, TBSTATE_ENABLED));
    EXPECT_FALSE(HasState(kLampButton, TBSTATE_ENABLED));
    EXPECT_FALSE(HasState(kOrphanButton, TBSTATE_ENABLED)) << "no handler, no rule";

    frame->pumpOn = false;
    frame->lampFitted = true;
    toolBar.OnUpdateCmdUI(frame, TRUE);
    EXPECT_FALSE(HasState(kFlowButton, TBSTATE_CHECKED));
    EXPECT_TRUE(HasState(kLampButton, TBSTATE_ENABLED));
}

TEST_F(ToolBarTest, AClickOnAnEnabledButtonSendsItsCommandToTheFrame) {
    // The update disables the orphan button before it is clicked; the single logged command then
    // comes from the flow button.
    frame->UpdateCommandUI();
    WindowInput::Click(ButtonCentre(kFlowButton));
    WindowInput::Click(ButtonCentre(kOrphanButton)); // disabled: no handler
    EXPECT_THAT(frame->executed, ElementsAre(kFlow));
}

TEST_F(ToolBarTest, AButtonWhoseRuleNowDisablesItSendsNothingEvenBeforeARefresh) {
    frame->UpdateCommandUI();
    ASSERT_TRUE(HasState(kLampButton, TBSTATE_ENABLED));
    // The button still shows as enabled here, because no update follows the change. The click
    // therefore has to ask the rule again, and must not trust the stored state.
    frame->lampFitted = false;
    WindowInput::Click(ButtonCentre(kLampButton));
    EXPECT_THAT(frame->executed, IsEmpty());
}

TEST_F(ToolBarTest, AButtonIsPressedWhileTheMouseHoldsItAndReleasingElsewhereSendsNothing) {
    WindowInput::MouseDown(ButtonCentre(kFlowButton));
    EXPECT_TRUE(HasState(kFlowButton, TBSTATE_PRESSED));
    // Dragging off the button lifts it, and letting go over another button neither presses that
    // one nor sends a command, its own or the first button's.
    WindowInput::MouseMove(ButtonCentre(kLampButton));
    EXPECT_FALSE(HasState(kFlowButton, TBSTATE_PRESSED));
    WindowInput::MouseUp(ButtonCentre(kLampButton));
    EXPECT_FALSE(HasState(kLampButton, TBSTATE_PRESSED));
    EXPECT_THAT(frame->executed, IsEmpty());
}

TEST_F(ToolBarTest, PointingAtAButtonShowsItsPromptInTheFrame) {
    WindowInput::MouseMove(ButtonCentre(kLampButton));
    // The prompt is the part of the string before the line feed; the part after it is the tooltip.
    EXPECT_EQ(frame->GetMessageText(), "Turn the lamp on or off");
}

TEST_F(ToolBarTest, PaintsEachButtonsPictureGreyedWhenDisabled) {
    frame->lampFitted = false;
    frame->UpdateCommandUI();
    // Paints at once, so the display list reflects the states just updated.
    toolBar.UpdateWindow();
    const auto pictures = toolBar.GetDisplayList().OfKind(DisplayItemKind::Picture);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0]->source, CRect(0, 0, kPictureWidth, kPictureHeight));
    // The second picture is cut from x = 16 to 32. The disabled lamp uses the same rectangle but a
    // different bitmap from the toolbar's own, while the enabled flow button draws from the
    // original.
    EXPECT_EQ(pictures[1]->source, CRect(kPictureWidth, 0, 2 * kPictureWidth, kPictureHeight));
    EXPECT_EQ(pictures[0]->picture, toolBar.GetBitmap());
    EXPECT_NE(pictures[1]->picture, toolBar.GetBitmap());
    EXPECT_EQ(pictures[1]->transparentColour, CToolBar::kTransparentColour);
}

} // namespace
