/*
 * Tests the edit control's text, selection, limits and notifications under typed keys, mouse input
 * and calls from code. Make() creates the edit in the fixture's host under id 4022, and the tests
 * filter the host's record by that id. ControlInput acts on a given control, while the WindowInput
 * keys name no window, so those tests first give the edit the focus by a call or by the mouse.
 */
#include "ControlTest.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/gdi/DialogUnits.h"
#include "platform/testing/TestSession.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowInput.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <utility>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class EditTest : public ControlTest {
protected:
    void Make(DWORD style = ES_LEFT) {
        ASSERT_TRUE(edit.Create(kChild | style, CRect(10, 10, 110, 30), &host, 4022));
    }
    CString Text() const {
        CString text;
        edit.GetWindowText(text);
        return text;
    }
    long Count(UINT code) const {
        const std::vector<UINT> codes = host.Codes(4022);
        return std::count(codes.begin(), codes.end(), code);
    }

    CEdit edit;
};

TEST_F(EditTest, TypingReplacesTheTextAndReportsEveryChange) {
    Make(ES_RIGHT);
    edit.SetWindowText("12.50");
    // SetWindowText itself reports EN_UPDATE and EN_CHANGE, which would otherwise add to the
    // counts below.
    host.Clear();

    ControlInput::ReplaceText(edit, "7.5");

    EXPECT_EQ(Text(), "7.5");
    EXPECT_EQ(host.Codes(4022).front(), EN_SETFOCUS);
    // Three characters give three changes: the "7" replaces the old text in the same step.
    EXPECT_EQ(Count(EN_CHANGE), 3);
    EXPECT_EQ(Count(EN_UPDATE), 3);
    EXPECT_TRUE(edit.GetModify());
}

TEST_F(EditTest, SettingTheTextReportsAChangeButNoModification) {
    Make();
    edit.SetWindowText("Init");

    EXPECT_THAT(host.Codes(4022), ElementsAre(EN_UPDATE, EN_CHANGE));
    // The modified flag stands for a person's edits, so text set by code leaves it clear.
    EXPECT_FALSE(edit.GetModify());
}

TEST_F(EditTest, BackspaceAndCaretKeysEditLikeAPerson) {
    Make();
    edit.SetWindowText("655.55");
    edit.SetFocus();
    edit.SetSel(6, 6);
    WindowInput::PressKey(VK_BACK);
    EXPECT_EQ(Text(), "655.5");
    WindowInput::PressKey(VK_HOME);
    // With Shift held, two steps from the start select "65". Typing "7" replaces them, giving
    // "75.5" with the caret at 1, and Delete then takes the "5" after it.
    WindowInput::PressKey(VK_RIGHT, true, false);
    WindowInput::PressKey(VK_RIGHT, true, false);
    WindowInput::TypeText("7");
    EXPECT_EQ(Text(), "75.5");
    WindowInput::PressKey(VK_DELETE);
    EXPECT_EQ(Text(), "7.5");
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 1);
}

TEST_F(EditTest, DragDoubleClickAndControlASelectLikeAPerson) {
    Make();
    edit.SetWindowText("Flow rate");
    const auto before = [this](int position) {
        // The text starts 2 pixels in and each character is taken as baseUnitX wide; y = 10 is the
        // middle of the 20-pixel-high edit.
        CPoint point(2 + position * DialogUnits::baseUnitX, 10);
        edit.ClientToScreen(&point);
        return point;
    };
    const auto selection = [this] {
        int start = 0;
        int end = 0;
        edit.GetSel(start, end);
        return std::pair(start, end);
    };
    WindowInput::Drag(before(7), before(2));
    // Dragging backwards from 7 to 2 still gives the smaller position first.
    EXPECT_EQ(selection(), std::pair(2, 7));
    EXPECT_EQ(::GetCapture(), nullptr);
    WindowInput::DoubleClick(before(6));
    // Position 6 is inside "rate", which runs from 5 to 9, so the double click selects that word.
    EXPECT_EQ(selection(), std::pair(5, 9));
    WindowInput::PressKey('A', false, true);
    EXPECT_EQ(selection(), std::pair(0, 9));
    WindowInput::TypeText("x");
    EXPECT_EQ(Text(), "x");
}

TEST_F(EditTest, NumberEditRefusesOtherCharacters) {
    Make(ES_NUMBER);
    ControlInput::ReplaceText(edit, "1a2b");
    EXPECT_EQ(Text(), "12");
}

TEST_F(EditTest, LimitStopsTypingAndSaysSo) {
    Make();
    edit.LimitText(3);
    ControlInput::ReplaceText(edit, "COM12");

    EXPECT_EQ(Text(), "COM");
    // The limit of 3 lets "COM" in; "1" and "2" are refused with one EN_MAXTEXT each.
    EXPECT_EQ(Count(EN_MAXTEXT), 2);
    EXPECT_EQ(edit.GetLimitText(), 3u);
}

TEST_F(EditTest, ReadOnlyEditKeepsItsText) {
    Make(ES_READONLY);
    // Read-only stops typing, not code: this text still goes in.
    edit.SetWindowText("fixed");
    ControlInput::ReplaceText(edit, "typed");
    EXPECT_EQ(Text(), "fixed");

    edit.SetReadOnly(FALSE);
    EXPECT_EQ(edit.GetStyle() & ES_READONLY, 0u);
    ControlInput::ReplaceText(edit, "typed");
    EXPECT_EQ(Text(), "typed");
    EXPECT_THAT(host.StateChanges(edit), testing::Contains(AspectCode(ControlAspect::ReadOnly)));
}

TEST_F(EditTest, DisabledOrHiddenEditTakesNoInput) {
    Make(WS_DISABLED);
    edit.SetWindowText("3");
    host.Clear();
    ControlInput::ReplaceText(edit, "4");
    EXPECT_EQ(Text(), "3");

    edit.EnableWindow(TRUE);
    edit.ShowWindow(SW_HIDE);
    ControlInput::ReplaceText(edit, "4");
    EXPECT_EQ(Text(), "3");
    // Not even EN_SETFOCUS arrives, so neither attempt gave the edit the focus.
    EXPECT_THAT(host.Codes(4022), IsEmpty());
}

TEST_F(EditTest, FocusChangesAreReported) {
    Make();
    CEdit other;
    ASSERT_TRUE(other.Create(kChild, CRect(10, 40, 110, 60), &host, 4023));
    ControlInput::Click(edit);
    ControlInput::Click(other);

    EXPECT_THAT(host.Codes(4022), ElementsAre(EN_SETFOCUS, EN_KILLFOCUS));
    EXPECT_THAT(host.Codes(4023), ElementsAre(EN_SETFOCUS));
}

} // namespace
