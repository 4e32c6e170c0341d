/*
 * Checks how wrapper objects take hold of control windows that were made by class name alone.
 * Subclassing puts the wrapper's message table in front of the control, attaching merely lends it
 * the handle, and FromHandle finds the wrapper a window already has. MakeByClassName supplies the
 * windows and WatchingButton is the wrapper that counts presses and decides whether the button
 * gets them. The results are read from the control's state and from the codes the host receives.
 */
#include "ControlTest.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/CEdit.h"
#include "platform/controls/CListCtrl.h"
#include "platform/controls/CStatic.h"
#include "platform/controls/CTabCtrl.h"
#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/testing/TestSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Sees the presses before the button does; may keep them from it.
class WatchingButton : public CButton {
public:
    // Adds one entry in front of the CButton table, where all other messages are still looked up.
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CButton::GetThisMessageMap(),
                                        {
                                            On<WM_LBUTTONDOWN>(&WatchingButton::OnLButtonDown),
                                        }};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    int presses = 0;
    bool passOn = true;

private:
    void OnLButtonDown(UINT, CPoint) {
        ++presses;
        // Read before Default, so it holds the state from before the button has acted on the
        // press.
        checkWhenPressed = GetCheck();
        // Default hands the current message on to the control. Without it the button never learns
        // of the press and cannot turn it into a click.
        if (passOn)
            Default();
    }

public:
    // No check state has the value -1, so it means that no press has arrived.
    int checkWhenPressed = -1;
};

// A control made by class name, as a dialog makes its template controls.
HWND MakeByClassName(const char* className, DWORD style, CWnd& parent, UINT id) {
    // The window classes must be registered before CreateWindowEx can find them by name. For a
    // child window the menu argument carries the control id.
    ControlClasses::Register();
    return ::CreateWindowEx(0, className, "x", kChild | style, 10, 10, 100, 24, parent,
                            reinterpret_cast<HMENU>(id));
}

using SubclassTest = ControlTest;

TEST_F(SubclassTest, WrapperSeesMessagesFirstAndTheControlStillBehaves) {
    MakeByClassName(WC_BUTTON, BS_AUTOCHECKBOX, host, 3098);
    WatchingButton watcher;
    ASSERT_TRUE(watcher.SubclassDlgItem(3098, &host));

    ControlInput::Click(watcher);

    EXPECT_EQ(watcher.presses, 1);
    // The wrapper saw the box unchecked at the press; the same click then checked it and notified
    // the parent once.
    EXPECT_EQ(watcher.checkWhenPressed, BST_UNCHECKED);
    EXPECT_EQ(watcher.GetCheck(), BST_CHECKED);
    EXPECT_THAT(host.Codes(3098), ElementsAre(BN_CLICKED));
}

TEST_F(SubclassTest, WrapperMayKeepAMessageFromTheControl) {
    MakeByClassName(WC_BUTTON, BS_PUSHBUTTON, host, 1);
    WatchingButton watcher;
    // BM_CLICK makes the button go through a press, which the wrapper counts and keeps, so no
    // BN_CLICKED reaches the host.
    watcher.passOn = false;
    ASSERT_TRUE(watcher.SubclassDlgItem(1, &host));

    ::SendMessage(watcher, BM_CLICK, 0, 0);

    EXPECT_EQ(watcher.presses, 1);
    EXPECT_THAT(host.Codes(), IsEmpty());
}

TEST_F(SubclassTest, AttachedWrapperReadsTheControlAndLeavesItAlive) {
    const HWND radio = MakeByClassName(WC_BUTTON, BS_AUTORADIOBUTTON, host, 3050);
    {
        CButton wrapper;
        ASSERT_TRUE(wrapper.Attach(radio));
        wrapper.SetCheck(BST_CHECKED);
        EXPECT_EQ(wrapper.GetCheck(), BST_CHECKED);
        // Detach returns the handle and ends the tie before the wrapper goes out of scope, so the
        // radio button lives on with its check.
        EXPECT_EQ(wrapper.Detach(), radio);
    }
    EXPECT_TRUE(::IsWindow(radio));
    EXPECT_EQ(::SendMessage(radio, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(SubclassTest, EveryControlWindowIsOfItsWrapperClass) {
    // No wrapper is supplied here, so the object found must have come with the window. The casts
    // check its C++ type, and IsKindOf below checks the separate runtime class information.
    EXPECT_NE(dynamic_cast<CStatic*>(CWnd::FromHandle(MakeByClassName(WC_STATIC, 0, host, 1))), nullptr);
    EXPECT_NE(dynamic_cast<CButton*>(CWnd::FromHandle(MakeByClassName(WC_BUTTON, 0, host, 2))), nullptr);
    EXPECT_NE(dynamic_cast<CEdit*>(CWnd::FromHandle(MakeByClassName(WC_EDIT, 0, host, 3))), nullptr);
    EXPECT_NE(dynamic_cast<CComboBox*>(CWnd::FromHandle(MakeByClassName(WC_COMBOBOX, 0, host, 4))), nullptr);
    EXPECT_NE(dynamic_cast<CListCtrl*>(CWnd::FromHandle(MakeByClassName(WC_LISTVIEW, LVS_REPORT, host, 5))),
              nullptr);
    EXPECT_NE(dynamic_cast<CTabCtrl*>(CWnd::FromHandle(MakeByClassName(WC_TABCONTROL, 0, host, 6))), nullptr);
    EXPECT_TRUE(CWnd::FromHandle(::GetDlgItem(host, 2))->IsKindOf(RuntimeClassOf<CButton>()));
}

TEST_F(SubclassTest, ClassNamesMatchWithoutRegardToCase) {
    const HWND edit = MakeByClassName("EDIT", ES_NUMBER, host, 7);
    ASSERT_NE(edit, nullptr);
    // ES_NUMBER drops the 'x' of "4x2", which shows that the upper-case name reached a working
    // edit control and not just some window.
    ControlInput::ReplaceText(edit, "4x2");
    char text[8] = {};
    ::GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, "42");
}

} // namespace
