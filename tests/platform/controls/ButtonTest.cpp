/*
 * Checks how button controls react to the mouse, the keyboard and direct calls, mostly as their
 * parent window sees it. Each test creates its buttons as children of the fixture's host window,
 * drives them with simulated input, then compares the notification codes the host recorded with
 * the button's own state. Where the order of state change and notification matters, a callback on
 * the host reads the check state while the notification is still being handled. The owner-draw
 * tests hook the host's draw callback instead and look at the draw request and the recorded
 * drawing.
 */
#include "ControlTest.h"
#include "platform/controls/ButtonControl.h"
#include "platform/controls/CButton.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/SystemColours.h"
#include "platform/testing/TestSession.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowInput.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ButtonTest : public ControlTest {
protected:
    // Hands ownership to the caller. The tests keep the button in a local, so it is destroyed
    // before the fixture's host, its parent. A failed Create marks the test as failed but still
    // returns the object, because EXPECT_TRUE does not stop the test.
    std::unique_ptr<CButton> Make(LPCTSTR caption, DWORD style, CRect rect, UINT id) {
        auto button = std::make_unique<CButton>();
        EXPECT_TRUE(button->Create(caption, kChild | style, rect, &host, id));
        return button;
    }
};

TEST_F(ButtonTest, PushButtonClickSendsOneClickedAfterTheRelease) {
    auto button = Make("OK", BS_PUSHBUTTON, CRect(10, 10, 90, 34), 101);
    const CPoint centre = WindowInput::CenterOf(*button);

    WindowInput::MouseDown(centre);
    // GetState packs several flags into one value, so the pushed bit is masked out before
    // comparing.
    EXPECT_EQ(button->GetState() & BST_PUSHED, BST_PUSHED);
    // The press alone must stay silent; the click counts once the mouse is released over the
    // button.
    EXPECT_THAT(host.Codes(), IsEmpty());
    WindowInput::MouseUp(centre);

    EXPECT_THAT(host.Codes(101), ElementsAre(BN_CLICKED));
    EXPECT_EQ(button->GetState() & BST_PUSHED, 0u);
}

TEST_F(ButtonTest, ReleasingOutsideTheButtonCancelsTheClick) {
    auto button = Make("OK", BS_PUSHBUTTON, CRect(10, 10, 90, 34), 101);
    WindowInput::MouseDown(WindowInput::CenterOf(*button));
    // The button spans x 10 to 90 and y 10 to 34 in a host placed at (100, 100), so this point is
    // outside it in host and in screen coordinates alike. The pushed look has to go at the move,
    // before the release.
    WindowInput::MouseMove(CPoint(400, 400));
    EXPECT_EQ(button->GetState() & BST_PUSHED, 0u);
    WindowInput::MouseUp(CPoint(400, 400));

    EXPECT_THAT(host.Codes(), IsEmpty());
}

TEST_F(ButtonTest, DisabledButtonTakesNoClicks) {
    auto button = Make("OK", BS_PUSHBUTTON | WS_DISABLED, CRect(10, 10, 90, 34), 101);
    // These are two separate ways in: simulated input, and a message sent straight to the window.
    // SendMessage reaches disabled windows too, so the control itself has to ignore BM_CLICK.
    ControlInput::Click(*button);
    ::SendMessage(*button, BM_CLICK, 0, 0);

    EXPECT_THAT(host.Codes(), IsEmpty());
}

TEST_F(ButtonTest, SpaceBarClicksTheFocusedButton) {
    auto button = Make("OK", BS_DEFPUSHBUTTON, CRect(10, 10, 90, 34), 101);
    ControlInput::PressKey(*button, VK_SPACE);

    EXPECT_THAT(host.Codes(101), ElementsAre(BN_CLICKED));
    // A dialog asks with WM_GETDLGCODE which button is its default, so the BS_DEFPUSHBUTTON style
    // has to show up in the answer.
    EXPECT_EQ(button->SendMessage(WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
}

TEST_F(ButtonTest, AutoCheckBoxTogglesBeforeItNotifies) {
    auto check = Make("Pump S&ynchronisation", BS_AUTOCHECKBOX, CRect(10, 10, 150, 26), 3098);
    std::vector<int> checkSeenByParent;
    // Reads the check while the click is being handled; reading it after the click could not tell
    // which came first.
    host.onNotification = [&](const ControlTestHost::Notification&) {
        checkSeenByParent.push_back(check->GetCheck());
    };

    ControlInput::Click(*check);
    ControlInput::Click(*check);

    // The first click goes from 0 to 1 and the second from 1 to 0. If the parent were told before
    // the toggle, the list would read unchecked, checked.
    EXPECT_THAT(checkSeenByParent, ElementsAre(BST_CHECKED, BST_UNCHECKED));
    EXPECT_THAT(host.StateChanges(*check), testing::Contains(AspectCode(ControlAspect::Check)).Times(2));
}

TEST_F(ButtonTest, ManualCheckBoxLeavesTheCheckToItsParent) {
    auto check = Make("Manual", BS_CHECKBOX, CRect(10, 10, 150, 26), 7);
    ControlInput::Click(*check);

    EXPECT_THAT(host.Codes(7), ElementsAre(BN_CLICKED));
    // Without the AUTO style a click is reported but the mark stays as it was; setting it is up to
    // the code that handles the notification.
    EXPECT_EQ(check->GetCheck(), BST_UNCHECKED);
    check->SetCheck(BST_CHECKED);
    EXPECT_EQ(check->GetCheck(), BST_CHECKED);
}

TEST_F(ButtonTest, PushButtonsHaveNoCheckState) {
    auto button = Make("OK", BS_PUSHBUTTON, CRect(10, 10, 90, 34), 101);
    button->SetCheck(BST_CHECKED);
    EXPECT_EQ(button->GetCheck(), BST_UNCHECKED);
}

// Two groups of automatic radio buttons, each started by WS_GROUP.
class RadioGroupTest : public ButtonTest {
protected:
    // Can create windows here because the session and host belong to a base class and already
    // exist. The radios belong to the derived class, so they are destroyed before the host.
    RadioGroupTest() {
        const std::array<UINT, 5> ids = {3057, 3058, 3059, 3050, 3054};
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // A group runs from one WS_GROUP button up to the next, so indexes 0 to 2 form the
            // first group and 3 to 4 the second.
            const DWORD group = i == 0 || i == 3 ? WS_GROUP : 0;
            const int top = 10 + static_cast<int>(i) * 20;
            radios.push_back(
                Make("radio", BS_AUTORADIOBUTTON | group, CRect(10, top, 150, top + 16), ids[i]));
        }
        // Each notification overwrites the snapshot, so it shows the checks as they were at the
        // latest one.
        host.onNotification = [this](const ControlTestHost::Notification&) {
            checksAtNotification = Checks();
        };
    }

    std::vector<int> Checks() const {
        std::vector<int> checks;
        for (const auto& radio : radios)
            checks.push_back(radio->GetCheck());
        return checks;
    }

    std::vector<std::unique_ptr<CButton>> radios;
    std::vector<int> checksAtNotification;
};

TEST_F(RadioGroupTest, ClickMarksTheButtonAndUnmarksTheOthersOfItsGroupBeforeNotifying) {
    // Gives each group a mark. Clicking button 2 must then clear button 0 but leave button 3,
    // which belongs to the other group.
    radios[0]->SetCheck(BST_CHECKED);
    radios[3]->SetCheck(BST_CHECKED);

    ControlInput::Click(*radios[2]);

    // A single code shows that neither the SetCheck calls nor the unmarking of button 0 notifies
    // the parent.
    EXPECT_THAT(host.Codes(), ElementsAre(BN_CLICKED));
    EXPECT_THAT(checksAtNotification, ElementsAre(0, 0, 1, 1, 0));
    EXPECT_THAT(Checks(), ElementsAre(0, 0, 1, 1, 0));
}

TEST_F(RadioGroupTest, EachGroupKeepsItsOwnMark) {
    ControlInput::Click(*radios[1]);
    ControlInput::Click(*radios[4]);
    ControlInput::Click(*radios[0]);

    // Button 0 took the mark from button 1 in the first group, while button 4 kept its mark in the
    // second.
    EXPECT_THAT(Checks(), ElementsAre(1, 0, 0, 0, 1));
    EXPECT_THAT(host.Codes(), ElementsAre(BN_CLICKED, BN_CLICKED, BN_CLICKED));
}

TEST_F(ButtonTest, ControlsInsideAGroupBoxTakeTheirClicks) {
    // The frame encloses the whole radio button, so the click falls within both rectangles and has
    // to reach the radio rather than the frame.
    auto group = Make("Solvent C Mode", BS_GROUPBOX, CRect(5, 5, 200, 100), 0xFFFF);
    auto radio = Make("&Ternary Gradient", BS_AUTORADIOBUTTON | WS_GROUP, CRect(10, 20, 150, 36), 3050);

    ControlInput::Click(*radio);

    EXPECT_EQ(radio->GetCheck(), BST_CHECKED);
    EXPECT_THAT(host.Codes(3050), ElementsAre(BN_CLICKED));
}

TEST_F(ButtonTest, OwnerDrawnButtonPaintsThroughItsParent) {
    auto field = Make("", BS_OWNERDRAW | WS_DISABLED, CRect(20, 30, 108, 48), 1023);
    DRAWITEMSTRUCT seen;
    host.drawItem = [&](LPDRAWITEMSTRUCT drawItem) {
        // Copied because the structure belongs to the sender of the message and is examined here
        // after the message has returned.
        seen = *drawItem;
        CDC* dc = CDC::FromHandle(drawItem->hDC);
        // Inside the lambda a failed ASSERT leaves the lambda, not the test.
        ASSERT_NE(dc, nullptr);
        CRect rect = drawItem->rcItem;
        dc->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
        dc->SetTextColor(GetSysColor(COLOR_MENUTEXT));
        dc->DrawText("Status Unknown", &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    };

    field->Invalidate();
    // Invalidate just marks the window for painting; dispatching delivers the paint, which calls
    // drawItem and fills seen.
    session.DispatchPending();

    EXPECT_EQ(seen.CtlType, ODT_BUTTON);
    EXPECT_EQ(seen.CtlID, 1023u);
    EXPECT_EQ(seen.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(seen.itemState & ODS_DISABLED, ODS_DISABLED);
    EXPECT_EQ(seen.hwndItem, field->GetSafeHwnd());
    // The item rectangle is relative to the button itself: 108 - 20 = 88 wide and 48 - 30 = 18
    // high.
    EXPECT_EQ(CRect(seen.rcItem), CRect(0, 0, 88, 18));

    const DisplayList& painted = field->GetDisplayList();
    const auto fills = painted.OfKind(DisplayItemKind::FillRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front()->colour, GetSysColor(COLOR_BTNFACE));
    const DisplayItem* text = painted.FindText("Status Unknown");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->rect, CRect(0, 0, 88, 18));
    EXPECT_EQ(text->textColour, GetSysColor(COLOR_MENUTEXT));
    // The callback sets no background colour explicitly; FillSolidRect leaves its fill colour
    // behind as the background colour of the device context.
    EXPECT_EQ(text->bkColour, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(text->format, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

TEST_F(ButtonTest, OwnerDrawnButtonRedrawsSelectedWhilePressed) {
    auto button = Make("ADD", BS_OWNERDRAW, CRect(20, 30, 80, 54), 4030);
    // Gets the first paint out of the way before the callback is set, so that states holds just
    // the redraws caused by the press and the release.
    session.DispatchPending();
    std::vector<UINT> states;
    host.drawItem = [&](LPDRAWITEMSTRUCT drawItem) { states.push_back(drawItem->itemState & ODS_SELECTED); };

    WindowInput::MouseDown(WindowInput::CenterOf(*button));
    WindowInput::MouseUp(WindowInput::CenterOf(*button));

    // Nothing is dispatched explicitly after the mouse input, so both redraws must have happened
    // by the time the input calls return.
    EXPECT_THAT(states, ElementsAre(ODS_SELECTED, 0u));
    EXPECT_THAT(host.Codes(4030), ElementsAre(BN_CLICKED));
}

} // namespace
