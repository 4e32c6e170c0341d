// The messages a person's input produces at a control and its parent, in order, as tables.
#include "ControlTest.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/CListBox.h"
#include "platform/controls/CListCtrl.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/testing/ExpectedMessage.h"
#include "platform/testing/LoggedWindow.h"
#include "platform/testing/MessageLog.h"
#include "platform/window/VirtualKeys.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Shared by the controls under test, one per test, so Command() and Notify() need no id argument.
constexpr UINT kControlId = 4100;

// Each test creates one control, lets it log under a name of its own, and gives log.Produces an
// action together with the messages expected from it. The parent logs under "parent", so a table
// shows how the control's own messages and its notifications interleave.
class InputMessagesTest : public ControlTest {
protected:
    // The host must be logging before any test acts, or the parent's side of the tables would be
    // missing.
    void SetUp() override { host.LogInto(log, "parent"); }

    // A control notifying its parent as WM_COMMAND does: the id and code, the control's handle.
    static ExpectedMessage Command(HWND control, UINT code) {
        return Expect("parent", WM_COMMAND)
            .WithWParam(MAKEWPARAM(kControlId, code))
            .WithLParam(reinterpret_cast<LPARAM>(control));
    }
    static ExpectedMessage Notify(UINT code) {
        // The lParam of WM_NOTIFY points to a structure, so the expectation names the id and code
        // held in it instead of a raw value.
        return Expect("parent", WM_NOTIFY).WithNotification(kControlId, code);
    }
    static ExpectedMessage Press(const char* window) {
        // During the press the wParam says that the left button is down and no Shift or Ctrl key
        // is held.
        return Expect(window, WM_LBUTTONDOWN).WithWParam(MK_LBUTTON);
    }

    // A string-list box of two items whose messages go to the log under `name`.
    template <class Box> void MakeWithTwoItems(LoggedWindow<Box>& box, DWORD style, const char* name) {
        ASSERT_TRUE(box.Create(kChild | style, CRect(10, 10, 130, 110), &host, kControlId));
        box.AddString("Switch 1");
        box.AddString("Switch 2");
        // Logging starts after the box is filled, so creating it and adding the items leave
        // nothing under its name.
        box.LogInto(log, name);
    }

    // One log for the control and its parent, which is what makes the order between the two
    // testable.
    MessageLog log;
};

// The button gives up the mouse before it reports the click, so a BN_CLICKED handler runs with the
// capture already released. The wParam of WM_LBUTTONUP is 0 because no button is held any more.
TEST_F(InputMessagesTest, AClickOnAPushButton) {
    LoggedWindow<CButton> button;
    ASSERT_TRUE(button.Create("OK", kChild | BS_PUSHBUTTON, CRect(10, 10, 90, 34), &host, kControlId));
    button.LogInto(log, "button");

    EXPECT_TRUE(
        log.Produces([&] { ControlInput::Click(button); }, {
                                                               Press("button"),
                                                               Expect("button", WM_SETFOCUS),
                                                               Expect("button", WM_LBUTTONUP).WithWParam(0),
                                                               Expect("button", WM_CAPTURECHANGED),
                                                               Command(button, BN_CLICKED),
                                                           }));
}

// BM_SETCHECK comes before BN_CLICKED, so a handler in the parent that asks for the check state
// gets the new one. The box starts unchecked, hence BST_CHECKED after one click.
TEST_F(InputMessagesTest, AClickOnACheckBoxChecksItBeforeTheParentHears) {
    LoggedWindow<CButton> check;
    ASSERT_TRUE(check.Create("Purge", kChild | BS_AUTOCHECKBOX, CRect(10, 10, 90, 34), &host, kControlId));
    // The box has the focus before its logging starts.
    check.SetFocus();
    check.LogInto(log, "check");

    EXPECT_TRUE(log.Produces([&] { ControlInput::Click(check); },
                             {
                                 Press("check"),
                                 // Only when the focus was elsewhere.
                                 Expect("check", WM_SETFOCUS).Optional(),
                                 Expect("check", WM_LBUTTONUP),
                                 Expect("check", WM_CAPTURECHANGED),
                                 Expect("check", BM_SETCHECK).WithWParam(BST_CHECKED),
                                 Command(check, BN_CLICKED),
                             }));
}

// One key gives WM_KEYDOWN, then WM_CHAR, and the text changes on WM_CHAR: both notifications fall
// between it and WM_KEYUP. EN_UPDATE comes first and EN_CHANGE second.
TEST_F(InputMessagesTest, AKeyInAnEditUpdatesThenChanges) {
    LoggedWindow<CEdit> edit;
    ASSERT_TRUE(edit.Create(kChild | ES_LEFT, CRect(10, 10, 110, 30), &host, kControlId));
    // Focusing now, ahead of the measured action, keeps WM_SETFOCUS and EN_SETFOCUS out of the
    // table below.
    edit.SetFocus();
    edit.LogInto(log, "edit");

    EXPECT_TRUE(log.Produces([&] { ControlInput::PressKey(edit, '7'); },
                             {
                                 Expect("edit", WM_KEYDOWN).WithWParam('7'),
                                 Expect("edit", WM_CHAR).WithWParam('7'),
                                 Command(edit, EN_UPDATE),
                                 Command(edit, EN_CHANGE),
                                 Expect("edit", WM_KEYUP).WithWParam('7'),
                             }));
}

// The press opens the list, and the choice is reported after the button goes up. CBN_SELCHANGE and
// CBN_SELENDOK reach the parent while the box still holds the mouse; WM_CAPTURECHANGED follows,
// and CBN_CLOSEUP ends the sequence. A handler for CBN_SELCHANGE therefore runs before the list
// has reported closing.
TEST_F(InputMessagesTest, AComboBoxChoiceOpensSelectsAndClosesTheList) {
    LoggedWindow<CComboBox> combo;
    MakeWithTwoItems(combo, CBS_DROPDOWNLIST, "combo");

    EXPECT_TRUE(
        log.Produces([&] { ControlInput::ChooseComboItem(combo, 1); }, {
                                                                           Press("combo"),
                                                                           Expect("combo", WM_SETFOCUS),
                                                                           Command(combo, CBN_SETFOCUS),
                                                                           Command(combo, CBN_DROPDOWN),
                                                                           Expect("combo", WM_LBUTTONUP),
                                                                           Command(combo, CBN_SELCHANGE),
                                                                           Command(combo, CBN_SELENDOK),
                                                                           Expect("combo", WM_CAPTURECHANGED),
                                                                           Command(combo, CBN_CLOSEUP),
                                                                       }));
}

// Unlike the push button, the list box acts on the press: LBN_SELCHANGE arrives before
// WM_LBUTTONUP, and the release brings nothing more.
TEST_F(InputMessagesTest, AListBoxRowClickSelectsOnThePress) {
    LoggedWindow<CListBox> list;
    // Without LBS_NOTIFY a list box does not send its parent LBN_ codes, and the Command line
    // below would have nothing to match.
    MakeWithTwoItems(list, LBS_NOTIFY, "list");

    EXPECT_TRUE(
        log.Produces([&] { ControlInput::ClickListBoxRow(list, 1); }, {
                                                                          Press("list"),
                                                                          Expect("list", WM_SETFOCUS),
                                                                          Command(list, LBN_SELCHANGE),
                                                                          Expect("list", WM_LBUTTONUP),
                                                                      }));
}

// The selection changes during the press, with LVN_ITEMCHANGING before and LVN_ITEMCHANGED after
// it, while NM_CLICK waits for the release. No row was selected before, so there is one such pair;
// no other row has to lose its selection.
TEST_F(InputMessagesTest, AListRowSelectionTellsTheChangeBeforeAndAfterAndTheClickLast) {
    LoggedWindow<CListCtrl> table;
    ASSERT_TRUE(
        table.Create(kChild | LVS_REPORT | LVS_SINGLESEL, CRect(10, 10, 310, 210), &host, kControlId));
    table.InsertColumn(0, "Time", LVCFMT_LEFT, 70);
    table.InsertItem(0, "0.00");
    table.InsertItem(1, "5.00");
    // The column and both rows are already in, so building the table does not show up under its
    // name.
    table.LogInto(log, "table");

    EXPECT_TRUE(log.Produces([&] { ControlInput::SelectListRow(table, 1); },
                             {
                                 // The input scrolls the row into view first.
                                 Expect("table", LVM_ENSUREVISIBLE).WithWParam(1).Optional(),
                                 Press("table"),
                                 Expect("table", WM_SETFOCUS),
                                 Notify(NM_SETFOCUS),
                                 Notify(LVN_ITEMCHANGING),
                                 Notify(LVN_ITEMCHANGED),
                                 Expect("table", WM_LBUTTONUP),
                                 Expect("table", WM_CAPTURECHANGED),
                                 Notify(NM_CLICK),
                             }));
}

// WM_SHOWWINDOW comes with a real change of visibility, its wParam telling the new state: FALSE
// when hidden, TRUE when shown.
TEST_F(InputMessagesTest, HidingAndShowingTellTheWindowOnlyOfAChange) {
    LoggedWindow<CButton> button;
    ASSERT_TRUE(button.Create("OK", kChild | BS_PUSHBUTTON, CRect(10, 10, 90, 34), &host, kControlId));
    button.LogInto(log, "button");

    EXPECT_TRUE(log.Produces([&] { button.ShowWindow(SW_HIDE); },
                             {Expect("button", WM_SHOWWINDOW).WithWParam(FALSE)}));
    // The button is already hidden, so the empty table demands that this call logs nothing at all,
    // neither at the button nor at the parent.
    EXPECT_TRUE(log.Produces([&] { button.ShowWindow(SW_HIDE); }, {}));
    EXPECT_TRUE(log.Produces([&] { button.ShowWindow(SW_SHOW); },
                             {Expect("button", WM_SHOWWINDOW).WithWParam(TRUE)}));
}

} // namespace
