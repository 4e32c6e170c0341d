/*
 * Drives dialogs with simulated keys and checks where the focus goes and which button or handler
 * answers. Most tests use the shown dialog of the fixture: they put the focus on a control with
 * GotoDlgCtrl, press keys, then compare GetFocus or the dialog's m_log. The log is compared as a
 * whole, so an unwanted extra notification fails a test just as a missing one does. Tests that
 * need another dialog class or template make their own session first and the dialog after it.
 */
#include "DialogTestHelpers.h"
#include "EveryControlDialogTest.h"
#include "data/dialog_ids.h"
#include "platform/testing/TestSession.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest.h>

namespace {

class DialogKeyboardTest : public EveryControlDialogTest {
protected:
    // The control must exist in the owner, as the pointer is dereferenced unchecked.
    HWND Item(const CDialog& owner, int id) const { return owner.GetDlgItem(id)->m_hWnd; }
};

struct TabCase {
    int from; // 0: no control
    BOOL previous;
    int expected;
};

TEST(DialogTabOrderTest, NextTabItemSkipsDisabledHiddenAndNonTabStopControlsAndWraps) {
    TestSession session;
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TAB_ORDER));
    // The first and last controls are the only reachable stops, so stepping past either one wraps
    // to the other. A start that is itself no stop still counts by its place: forwards from
    // IDC_NO_TABSTOP gives IDC_LAST, backwards from IDC_DISABLED gives IDC_FIRST.
    const TabCase cases[] = {
        {0, FALSE, IDC_FIRST},
        {0, TRUE, IDC_LAST},
        {IDC_FIRST, FALSE, IDC_LAST},
        {IDC_LAST, FALSE, IDC_FIRST},
        {IDC_FIRST, TRUE, IDC_LAST},
        {IDC_LAST, TRUE, IDC_FIRST},
        {IDC_NO_TABSTOP, FALSE, IDC_LAST},
        {IDC_DISABLED, TRUE, IDC_FIRST},
    };
    for (const TabCase& tab : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << tab.from << (tab.previous ? " backwards" : " forwards"));
        CWnd* from = tab.from != 0 ? dialog.GetDlgItem(tab.from) : nullptr;
        const CWnd* next = dialog.GetNextDlgTabItem(from, tab.previous);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->GetDlgCtrlID(), tab.expected);
    }
}

TEST_F(DialogKeyboardTest, TabAndShiftTabMoveTheFocusThroughTheTabOrder) {
    dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_NAME));
    WindowInput::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(dialog, IDC_HEATER));
    WindowInput::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(dialog, IDC_A1));
    // The second argument holds Shift down. Two steps back undo the two forward ones: A1 to heater
    // to name.
    WindowInput::PressKey(VK_TAB, true, false);
    WindowInput::PressKey(VK_TAB, true, false);
    EXPECT_EQ(GetFocus(), Item(dialog, IDC_NAME));
    EXPECT_EQ(ItemText(dialog, IDC_NAME), "Column") << "the tab must not reach the edit field as a character";
}

TEST_F(DialogKeyboardTest, TabbingIntoAnEditSelectsItsText) {
    dialog.SetDlgItemText(IDC_NAME, "Column");
    dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_VOLUME));
    // Typing replaces a selection, so "Pump" alone remains; without the selection, part of
    // "Column" would still be there.
    WindowInput::PressKey(VK_TAB);
    WindowInput::TypeText("Pump");
    EXPECT_EQ(ItemText(dialog, IDC_NAME), "Pump");
}

TEST_F(DialogKeyboardTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
    dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_NAME));
    WindowInput::PressKey(VK_RETURN);
    // The dialog was made with Create, not DoModal, so OnOK does not destroy it and it still
    // receives Escape and then WM_CLOSE, both of which end in OnCancel.
    WindowInput::PressKey(VK_ESCAPE);
    dialog.SendMessage(WM_CLOSE);
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"OnOK", "OnCancel", "OnCancel"}));
}

TEST_F(DialogKeyboardTest, EnterOnAFocusedPushButtonPressesThatButton) {
    // The focused push button takes precedence over the default one: the log holds "apply" and no
    // "OnOK".
    dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_APPLY));
    WindowInput::PressKey(VK_RETURN);
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"apply"}));
}

TEST_F(DialogKeyboardTest, TheDefaultButtonCanBeChanged) {
    // The low word carries the button's id and the high word the DC_HASDEFID flag, so the two are
    // packed for the comparison.
    EXPECT_EQ(dialog.GetDefID(), MAKELONG(IDOK, DC_HASDEFID));
    dialog.SetDefID(IDC_APPLY);
    EXPECT_EQ(dialog.GetDefID(), MAKELONG(IDC_APPLY, DC_HASDEFID));
    // The focus goes to an edit field because a focused push button would take Enter itself and
    // hide which button is the default.
    dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_COUNT));
    WindowInput::PressKey(VK_RETURN);
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"apply"}));
}

class EnterSwallowingDialog : public CEveryControlDialog {
public:
    BOOL PreTranslateMessage(MSG* message) override {
        // TRUE marks the message as handled, so it is never dispatched and no default button is
        // pressed. Everything else must go on to the base class, or Escape would stop cancelling.
        if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN)
            return TRUE;
        return CEveryControlDialog::PreTranslateMessage(message);
    }
};

TEST(DialogPreTranslateTest, ADialogCanSwallowEnterBeforeItIsDispatched) {
    TestSession session;
    EnterSwallowingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_EVERY_CONTROL));
    dialog.ShowWindow(SW_SHOW);
    dialog.GotoDlgCtrl(dialog.GetDlgItem(IDC_COUNT));
    WindowInput::PressKey(VK_RETURN);
    WindowInput::PressKey(VK_ESCAPE);
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"OnCancel"}));
}

TEST_F(DialogKeyboardTest, AnEmbeddedDialogTabsWithinItselfAndLeavesEnterToTheDialogAroundIt) {
    CDialog panel;
    ASSERT_TRUE(panel.Create(IDD_PANEL, &dialog));
    panel.ShowWindow(SW_SHOW);
    panel.SetFocus();
    EXPECT_EQ(GetFocus(), Item(panel, IDC_ON)) << "the dialog hands the focus to its first control";
    panel.GotoDlgCtrl(panel.GetDlgItem(IDC_WIDTH));
    // IDC_WIDTH is the panel's last tab stop, so Tab wraps to the panel's own first one and does
    // not leave for the surrounding dialog.
    WindowInput::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(panel, IDC_ON));
    WindowInput::PressKey(VK_RETURN);
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"OnOK"}));
    // Reads the panel's own style bit, because IsWindowVisible also depends on the ancestors and
    // the outer dialog has just run OnOK.
    EXPECT_NE(panel.GetStyle() & WS_VISIBLE, 0u) << "the panel did not end itself";
}

} // namespace
