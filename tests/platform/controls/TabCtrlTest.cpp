/*
 * Exercises a CTabCtrl with three tabs through clicks, arrow keys and direct calls. The fixture
 * creates the tabs and then hooks the host, so that at each notification the current tab is noted
 * in selectionAtNotification. Comparing that list with the host's codes shows whether the parent
 * is told before or after the selection moves.
 */
#include "ControlTest.h"
#include "platform/controls/CTabCtrl.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/testing/TestSession.h"
#include "platform/window/VirtualKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TabCtrlTest : public ControlTest {
protected:
    TabCtrlTest() {
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 260), &host, 0x3020));
        for (const char* caption : {"Solvent Status", "Valve Status", "PDA Status"})
            tabs.InsertItem(tabs.GetItemCount(), caption);
        host.onNotification = [this](const ControlTestHost::Notification& n) {
            // Other codes are noted as -2, since -1 already means that no tab is current.
            selectionAtNotification.push_back(
                n.code == TCN_SELCHANGING || n.code == TCN_SELCHANGE ? tabs.GetCurSel() : -2);
        };
    }

    CTabCtrl tabs;
    std::vector<int> selectionAtNotification;
};

TEST_F(TabCtrlTest, FirstTabInsertedIsCurrent) {
    EXPECT_EQ(tabs.GetItemCount(), 3);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    TCITEM item;
    char caption[32] = {};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = sizeof caption;
    ASSERT_TRUE(tabs.GetItem(1, &item));
    EXPECT_STREQ(caption, "Valve Status");
}

TEST_F(TabCtrlTest, ClickingATabAsksThenChanges) {
    ASSERT_TRUE(ControlInput::ClickTab(tabs, 2));

    EXPECT_THAT(host.Codes(), ElementsAre(TCN_SELCHANGING, TCN_SELCHANGE));
    // While the parent is being asked, tab 0 is still current; once the change is announced, it is
    // tab 2.
    EXPECT_THAT(selectionAtNotification, ElementsAre(0, 2));
    EXPECT_EQ(tabs.GetCurSel(), 2);
}

TEST_F(TabCtrlTest, ParentMayRefuseTheChange) {
    // A nonzero answer to TCN_SELCHANGING stops the change, so TCN_SELCHANGE is not sent and tab 0
    // stays.
    host.answerNotify = [](const NMHDR& header) { return header.code == TCN_SELCHANGING ? TRUE : FALSE; };
    ControlInput::ClickTab(tabs, 1);

    EXPECT_THAT(host.Codes(), ElementsAre(TCN_SELCHANGING));
    EXPECT_EQ(tabs.GetCurSel(), 0);
}

TEST_F(TabCtrlTest, SetCurSelByCodeSendsNothing) {
    // The return value is the previous tab. Index 7 does not exist, so that call gives -1 and
    // leaves tab 1 current.
    EXPECT_EQ(tabs.SetCurSel(1), 0);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(tabs.SetCurSel(7), -1);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_THAT(host.Codes(), IsEmpty());
}

TEST_F(TabCtrlTest, ArrowKeysChooseTheNeighbourTab) {
    ControlInput::PressKey(tabs, VK_RIGHT);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    // The key itself is reported first; the change then asks and announces just as a click does.
    EXPECT_THAT(host.Codes(), ElementsAre(TCN_KEYDOWN, TCN_SELCHANGING, TCN_SELCHANGE));
}

TEST_F(TabCtrlTest, AdjustRectGivesThePagesAreaAndBack) {
    CRect area(0, 0, 480, 260);
    // FALSE turns the whole control's rectangle into the area left for pages, below the tabs. TRUE
    // must undo this exactly.
    tabs.AdjustRect(FALSE, &area);
    CRect first;
    ASSERT_TRUE(tabs.GetItemRect(0, &first));
    EXPECT_GE(area.top, first.bottom);
    EXPECT_GT(area.Width(), 0);
    tabs.AdjustRect(TRUE, &area);
    EXPECT_EQ(area, CRect(0, 0, 480, 260));
}

TEST_F(TabCtrlTest, DeletingTabsKeepsTheCurrentOne) {
    tabs.SetCurSel(2);
    ASSERT_TRUE(tabs.DeleteItem(0));
    // Tab 2 becomes tab 1 when tab 0 goes, so the index follows the tab. Deleting the current tab
    // itself then leaves none selected, -1, although one tab remains.
    EXPECT_EQ(tabs.GetCurSel(), 1);
    ASSERT_TRUE(tabs.DeleteItem(1));
    EXPECT_EQ(tabs.GetCurSel(), -1);
    EXPECT_FALSE(tabs.DeleteItem(4));
}

} // namespace
