/*
 * Tests the combo box from three sides: what code calls change, what a person's input changes, and
 * what the parent and the observer hear of it. Make() builds the box in the fixture's host window
 * and fills it, then each test acts on it through its own methods, ControlInput or WindowInput.
 * The host records the notifications in order, and the tests compare them with the selection, the
 * field's text and the state of the list.
 */
#include "ControlTest.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/testing/TestSession.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Within this namespace the name hides the equal kChild of ControlTest.h.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
const std::vector<std::string> kEventKinds = {"Switch 1", "Switch 2", "Set Temperature", "Stream Select",
                                              "Vent Valve"};

class ComboBoxTest : public ControlTest {
protected:
    void Make(DWORD style, const std::vector<std::string>& items = kEventKinds) {
        ASSERT_TRUE(combo.Create(kChild | style, CRect(10, 10, 130, 110), &host, 1005));
        for (const std::string& item : items)
            combo.AddString(item.c_str());
        // Drops what creating and filling the box recorded, so a test sees just the events of its
        // own steps.
        host.Clear();
    }
    CString Text() const {
        CString text;
        combo.GetWindowText(text);
        return text;
    }

    CComboBox combo;
};

// What both string-list boxes share is tested in StringListTest.
TEST_F(ComboBoxTest, TheFieldShowsWhatCodeSelects) {
    Make(CBS_DROPDOWNLIST);
    // The search ignores case and matches the start of an item: "set" finds "Set Temperature" at
    // index 2. Starting after -1 means starting at the first item.
    EXPECT_EQ(combo.SelectString(-1, "set"), 2);
    EXPECT_EQ(Text(), "Set Temperature");
    EXPECT_EQ(combo.SelectString(-1, "Alert"), CB_ERR);
    EXPECT_EQ(Text(), "Set Temperature");
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(Text(), "Switch 2");
    // CB_ERR is the normal result here: -1 clears the selection, and the empty field below shows
    // that it worked.
    EXPECT_EQ(combo.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(Text(), "");
    // Selections made by code send the parent nothing; the tests below get CBN_ codes because they
    // act as a person.
    EXPECT_THAT(host.Codes(), IsEmpty());
}

TEST_F(ComboBoxTest, ChoosingAnItemGivesTheNotificationsInTheRealOrder) {
    Make(CBS_DROPDOWNLIST);
    // Neither an index nor CB_ERR, so the value stays recognisable if CBN_SELCHANGE never arrives.
    int selectionSeen = -2;
    host.onNotification = [&](const ControlTestHost::Notification& n) {
        if (n.code == CBN_SELCHANGE)
            selectionSeen = combo.GetCurSel();
    };

    ASSERT_TRUE(ControlInput::ChooseComboItem(combo, "Stream Select"));

    EXPECT_THAT(host.Codes(1005),
                ElementsAre(CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP));
    // The new selection is already in place while the parent handles CBN_SELCHANGE, so a handler
    // may read it.
    EXPECT_EQ(selectionSeen, 3);
    EXPECT_EQ(Text(), "Stream Select");
    EXPECT_FALSE(combo.GetDroppedState());
}

TEST_F(ComboBoxTest, AClickOpensTheListWhichHoldsTheMouseAndAClickElsewhereClosesIt) {
    Make(CBS_DROPDOWNLIST);
    combo.SetCurSel(1);
    WindowInput::Click(combo.GetSafeHwnd());
    EXPECT_TRUE(combo.GetDroppedState());
    EXPECT_EQ(::GetCapture(), combo.GetSafeHwnd());

    // The host's corner is at (100, 100), so the box and its list span 110 to 230 across the
    // screen, and this point lies outside both.
    WindowInput::Click(CPoint(300, 300));
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_THAT(host.Codes(1005), ElementsAre(CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP));
}

TEST_F(ComboBoxTest, ChoosingTheSelectedItemAgainChangesNothing) {
    Make(CBS_DROPDOWNLIST);
    combo.SetCurSel(0);
    ASSERT_TRUE(ControlInput::ChooseComboItem(combo, 0));
    // There is no CBN_SELCHANGE, since item 0 was already selected, yet CBN_SELENDOK still reports
    // a completed choice.
    EXPECT_THAT(host.Codes(1005), ElementsAre(CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP));
}

TEST_F(ComboBoxTest, ArrowKeysMoveTheSelectionAsAPersonChoice) {
    Make(CBS_DROPDOWNLIST);
    combo.SetCurSel(0);
    ControlInput::PressKey(combo, VK_DOWN);
    ControlInput::PressKey(combo, VK_DOWN);
    ControlInput::PressKey(combo, VK_UP);

    EXPECT_EQ(combo.GetCurSel(), 1);
    // The selection goes 0, 1, 2, 1, with one CBN_SELCHANGE per key and no CBN_DROPDOWN, as the
    // list stays closed.
    EXPECT_THAT(host.Codes(1005), ElementsAre(CBN_SETFOCUS, CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE));
}

TEST_F(ComboBoxTest, DropDownEditFieldTakesTypedText) {
    Make(CBS_DROPDOWN | WS_VSCROLL, {"COM1", "COM2", "COM3", "COM4"});
    combo.SetWindowText("COM1");
    combo.SetCurSel(0);
    host.Clear();

    ControlInput::ReplaceText(combo, "COM12");

    EXPECT_EQ(Text(), "COM12");
    EXPECT_EQ(combo.GetCurSel(), 0);
    const std::vector<UINT> codes = host.Codes(1005);
    // One change for each character of "COM12"; removing the old text is not reported separately.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 5);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_SELCHANGE), 0);
}

TEST_F(ComboBoxTest, WindowIsTheClosedFieldAndTheListLiesBelow) {
    Make(CBS_DROPDOWNLIST);
    CRect window;
    combo.GetWindowRect(&window);
    EXPECT_EQ(window.Height(), 21);
    RECT dropped;
    combo.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.top, window.bottom);
    // The height given at creation, 110 - 10 = 100, covers the field and the open list together,
    // not the closed window.
    EXPECT_EQ(dropped.bottom, window.top + 100);
}

TEST_F(ComboBoxTest, ObserverHearsItemsSelectionAndTheList) {
    Make(CBS_DROPDOWNLIST);
    combo.AddString("Alert");
    ControlInput::ChooseComboItem(combo, 1);
    EXPECT_THAT(host.StateChanges(combo),
                ElementsAre(AspectCode(ControlAspect::Items), AspectCode(ControlAspect::DropDown),
                            AspectCode(ControlAspect::Selection), AspectCode(ControlAspect::DropDown)));
}

} // namespace
