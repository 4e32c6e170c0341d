// Menu items follow their update rules when their popup opens or the commands are refreshed, and a
// command whose rule disables it is not carried out, however it is chosen.

#include "InstrumentFrame.h"
#include "platform/frames/CMenu.h"
#include "platform/frames/CWinApp.h"
#include "platform/frames/MenuApi.h"
#include "platform/frames/MenuInput.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace frames_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives an InstrumentFrame whose public flags decide what its update rules do, then reads the
// result back from the real menu. Changing a flag has no effect on the menu until a popup opens or
// the commands are refreshed.
class CommandUpdateTest : public ::testing::Test {
protected:
    // The test uses the saved window handle, so the frame object is touched only if its window
    // still exists.
    ~CommandUpdateTest() override {
        if (IsWindow(window))
            frame->DestroyWindow();
    }

    CMenu* Instrument() const { return frame->GetMenu()->GetSubMenu(0); }
    CString Text(UINT id) const {
        CString text;
        // A search by command also enters nested popups, so the helpers find kDeep without knowing
        // where it sits.
        frame->GetMenu()->GetMenuString(id, text, MF_BYCOMMAND);
        return text;
    }
    bool Enabled(UINT id) const {
        return (frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0;
    }
    bool Checked(UINT id) const {
        return (frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }

    TestSession session;
    FrameTestResources resources;
    // The frame needs the session and the resources above it, and the handle below needs the
    // frame, so the order of these members matters.
    InstrumentFrame* frame = InstrumentFrame::Make();
    HWND window = frame->GetSafeHwnd();
};

TEST_F(CommandUpdateTest, OpeningThePopupRunsTheRulesOfItsItems) {
    frame->pumpOn = true;
    frame->lampFitted = false;
    EXPECT_EQ(MenuInput::OpenMenuBarPopup(window, 0), Instrument()->GetSafeHmenu());
    EXPECT_EQ(Text(kFlow), "&Flow Off");
    EXPECT_TRUE(Checked(kFlow));
    EXPECT_FALSE(Enabled(kLamp));

    frame->pumpOn = false;
    frame->lampFitted = true;
    // Opening the popup again must run the rules afresh and undo the earlier label, check mark and
    // graying.
    MenuInput::OpenMenuBarPopup(window, 0);
    EXPECT_EQ(Text(kFlow), "&Flow On");
    EXPECT_FALSE(Checked(kFlow));
    EXPECT_TRUE(Enabled(kLamp));
}

TEST_F(CommandUpdateTest, ItemsWithoutRuleAreEnabledExactlyWhenSomethingHandlesThem) {
    // Three cases: kOrphan has neither rule nor handler, kHandledOnly has just a handler, and
    // kFlow has a rule that sets its text and check mark but not its enabled state.
    MenuInput::OpenMenuBarPopup(window, 0);
    EXPECT_FALSE(Enabled(kOrphan));
    EXPECT_TRUE(Enabled(kHandledOnly));
    EXPECT_TRUE(Enabled(kFlow)) << "a rule that does not enable leaves the handler's say";
}

TEST_F(CommandUpdateTest, WithoutAutomaticEnablingItemsWithoutHandlerKeepTheirState) {
    // This flag is what grays kOrphan in the test above; with it off the item stays as the menu
    // resource made it.
    frame->m_bAutoMenuEnable = FALSE;
    MenuInput::OpenMenuBarPopup(window, 0);
    EXPECT_TRUE(Enabled(kOrphan));
}

TEST_F(CommandUpdateTest, ARefreshUpdatesEveryPopupIncludingNestedOnes) {
    frame->pumpOn = true;
    frame->deepChecked = true;
    // No popup is opened here, so the refresh itself has to walk the whole menu, down to the
    // nested popup that holds kDeep.
    frame->UpdateCommandUI();
    EXPECT_EQ(Text(kFlow), "&Flow Off");
    EXPECT_TRUE(Checked(kDeep));
    EXPECT_NE(frame->GetMenu()->GetMenuState(kDeep, MF_BYCOMMAND) & MF_RADIOCHECK, 0u);
}

TEST_F(CommandUpdateTest, TheApplicationsIdleWorkRefreshesItsMainFrame) {
    CWinApp app("Test");
    app.m_pMainWnd = frame;
    frame->pumpOn = true;
    // Count 0 is the first idle step after the queue runs empty, the one that refreshes the user
    // interface.
    app.OnIdle(0);
    EXPECT_EQ(Text(kFlow), "&Flow Off");
}

TEST_F(CommandUpdateTest, ChoosingAnEnabledItemCarriesOutItsCommand) {
    EXPECT_TRUE(MenuInput::ChooseMenuItem(window, kFlow));
    EXPECT_TRUE(MenuInput::ChooseMenuItem(window, kDeep));
    EXPECT_THAT(frame->executed, ElementsAre(kFlow, kDeep));
}

TEST_F(CommandUpdateTest, ADisabledCommandIsNotCarriedOutWhenChosen) {
    frame->lampFitted = false;
    EXPECT_FALSE(MenuInput::ChooseMenuItem(window, kLamp));
    EXPECT_FALSE(MenuInput::ChooseMenuItem(window, kOrphan));
    EXPECT_THAT(frame->executed, IsEmpty());
}

TEST_F(CommandUpdateTest, ADisabledCommandIsNotCarriedOutWhenSentAsAMenuCommand) {
    // The command is sent in both forms: the high word is 0 for a menu choice and 1 for an
    // accelerator key.
    frame->lampFitted = false;
    ::SendMessage(window, WM_COMMAND, MAKEWPARAM(kLamp, 0), 0);
    ::PostMessage(window, WM_COMMAND, MAKEWPARAM(kLamp, 1), 0);
    // The posted command only sits in the queue until now; without this step the check below would
    // pass before the command was ever looked at.
    session.DispatchPending();
    EXPECT_THAT(frame->executed, IsEmpty());

    // The same message gets through once the rule allows it, which shows that the rule alone held
    // it back.
    frame->lampFitted = true;
    ::SendMessage(window, WM_COMMAND, MAKEWPARAM(kLamp, 0), 0);
    EXPECT_THAT(frame->executed, ElementsAre(kLamp));
}

TEST_F(CommandUpdateTest, AnItemInsideADisabledPopupCannotBeChosen) {
    // A popup has no command id, so it is addressed by its position, counted from 0. The item
    // kDeep itself stays enabled; its parent alone blocks the choice.
    Instrument()->EnableMenuItem(5, MF_BYPOSITION | MF_GRAYED); // "&More"
    EXPECT_FALSE(MenuInput::ChooseMenuItem(window, kDeep));
    EXPECT_THAT(frame->executed, IsEmpty());
}

TEST_F(CommandUpdateTest, ChoosingAnItemTheMenuBarLacksDoesNothing) {
    EXPECT_FALSE(MenuInput::ChooseMenuItem(window, 9999));
    EXPECT_THAT(frame->executed, IsEmpty());
}

TEST_F(CommandUpdateTest, AFrameLoadedFromAResourceGetsItsMenuBar) {
    auto* loaded = new CFrameWnd;
    ASSERT_TRUE(loaded->LoadFrame("TestMenu"));
    ASSERT_NE(loaded->GetMenu(), nullptr);
    EXPECT_EQ(loaded->GetMenu()->GetMenuItemCount(), 2);
    // The handle is read beforehand because the frame and its menu object must not be used once
    // the window is destroyed.
    HMENU menuBar = loaded->GetMenu()->GetSafeHmenu();
    loaded->DestroyWindow();
    EXPECT_FALSE(IsMenu(menuBar)) << "the menu bar goes with its window";
    EXPECT_FALSE(CFrameWnd().LoadFrame("NoSuchMenu"));
}

} // namespace
