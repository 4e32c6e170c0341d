/*
 * Drives a list box with simulated clicks and keys and checks which rows end up selected and which
 * notification codes reach the parent. The fixture builds the box inside the host window, fills it
 * and empties the host's record, so a test sees only the codes its own steps cause. The box's
 * style decides how a click acts: single selection, a toggle per row, or ranges with Shift and
 * Ctrl. Scrolling can be tested because the box holds more items than it can show.
 */
#include "ControlTest.h"
#include "platform/controls/CListBox.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/window/VirtualKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr UINT kId = 1007;
const std::vector<std::string> kSolvents = {"Water",       "Acetonitrile", "Methanol",
                                            "Isopropanol", "Hexane",       "Toluene"};

class ListBoxTest : public ControlTest {
protected:
    // Four rows high, so the last two rows start hidden.
    void Make(DWORD style, const std::vector<std::string>& items = kSolvents) {
        // ASSERT_TRUE needs a function that returns void, so Make hands back no result.
        ASSERT_TRUE(
            list.Create(kChild | style, CRect(10, 10, 130, 10 + 4 * ListBoxControl::kRowHeight), &host, kId));
        for (const std::string& item : items)
            list.AddString(item.c_str());
        host.Clear();
    }
    // The buffer has room for every row, so the call can never cut the list short. On a
    // single-selection box GetSelItems gives LB_ERR (-1); clamping it to 0 yields an empty list
    // instead of a huge unsigned size.
    std::vector<int> Selected() const {
        std::vector<int> rows(static_cast<std::size_t>(list.GetCount()), -1);
        const int count = list.GetSelItems(static_cast<int>(rows.size()), rows.data());
        rows.resize(static_cast<std::size_t>(std::max(0, count)));
        return rows;
    }

    CListBox list;
};

// What both string-list boxes share is tested in StringListTest.
TEST_F(ListBoxTest, MultipleSelectionCallsFailOnASingleSelectionBox) {
    Make(LBS_NOTIFY);
    EXPECT_EQ(list.SetSel(1), LB_ERR);
    EXPECT_EQ(list.GetSelCount(), LB_ERR);
    // Here LB_ERR means that no row is selected yet, not that the call is unsupported.
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
}

TEST_F(ListBoxTest, APersonsClickSelectsARowAndNotifiesOnlyAChange) {
    Make(LBS_NOTIFY);
    ASSERT_TRUE(ControlInput::ClickListBoxRow(list, 1));
    EXPECT_EQ(list.GetCurSel(), 1);
    ASSERT_TRUE(ControlInput::ClickListBoxRow(list, 1));
    EXPECT_THAT(host.Codes(kId), ElementsAre(LBN_SELCHANGE));
    // Double-clicking a row that is not selected first moves the selection, so LBN_SELCHANGE comes
    // before LBN_DBLCLK.
    ASSERT_TRUE(ControlInput::DoubleClickListBoxRow(list, 2));
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_THAT(host.Codes(kId), ElementsAre(LBN_SELCHANGE, LBN_SELCHANGE, LBN_DBLCLK));
    ControlInput::PressKey(list, VK_DOWN);
    EXPECT_EQ(list.GetCurSel(), 3);
    // Six items have rows 0 to 5, so there is no row 6 to click.
    EXPECT_FALSE(ControlInput::ClickListBoxRow(list, 6));
}

TEST_F(ListBoxTest, WithoutNotifyTheParentHearsNothing) {
    Make(0);
    ASSERT_TRUE(ControlInput::DoubleClickListBoxRow(list, 2));
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_THAT(host.Codes(kId), IsEmpty());
}

TEST_F(ListBoxTest, AHiddenRowIsScrolledIntoViewBeforeTheClick) {
    Make(LBS_NOTIFY);
    ASSERT_TRUE(ControlInput::ClickListBoxRow(list, 5));
    EXPECT_EQ(list.GetCurSel(), 5);
    // Four rows fit, so showing row 5 at the bottom puts row 5 - 4 + 1 = 2 at the top.
    EXPECT_EQ(list.GetTopIndex(), 2);
    ASSERT_TRUE(ControlInput::ClickListBoxRow(list, 0));
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(ListBoxTest, MultipleSelectionTogglesEachClickedRow) {
    Make(LBS_NOTIFY | LBS_MULTIPLESEL);
    ControlInput::ClickListBoxRow(list, 1);
    ControlInput::ClickListBoxRow(list, 3);
    ControlInput::ClickListBoxRow(list, 5);
    // The second click on row 3 takes it out again, leaving 1 and 5. It still counts as a change,
    // hence four notifications for four clicks.
    ControlInput::ClickListBoxRow(list, 3);
    EXPECT_THAT(Selected(), ElementsAre(1, 5));
    EXPECT_EQ(list.GetSelCount(), 2);
    EXPECT_EQ(list.GetSel(5), 1);
    EXPECT_EQ(list.GetSel(3), 0);
    EXPECT_THAT(host.Codes(kId), ElementsAre(LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE));
    // Index -1 addresses all six rows at once.
    EXPECT_EQ(list.SetSel(-1, TRUE), LB_OKAY);
    EXPECT_EQ(list.GetSelCount(), 6);
    EXPECT_EQ(list.SetCurSel(1), LB_ERR);
    EXPECT_EQ(list.SetSel(9), LB_ERR);
}

TEST_F(ListBoxTest, ExtendedSelectionTakesARangeWithShiftAndTogglesWithCtrl) {
    Make(LBS_NOTIFY | LBS_EXTENDEDSEL);
    ControlInput::ClickListBoxRow(list, 1);
    // The plain click on row 1 set the anchor, so Shift extends the selection from there to row 3.
    ControlInput::ClickListBoxRow(list, 3, ControlInput::Held::Shift);
    EXPECT_THAT(Selected(), ElementsAre(1, 2, 3));
    ControlInput::ClickListBoxRow(list, 2, ControlInput::Held::Control);
    EXPECT_THAT(Selected(), ElementsAre(1, 3));
    ControlInput::ClickListBoxRow(list, 4);
    EXPECT_THAT(Selected(), ElementsAre(4));
    // Removing row 0 moves the selected item from row 4 to row 3, and the selection moves with it.
    list.DeleteString(0);
    EXPECT_THAT(Selected(), ElementsAre(3));
}

} // namespace
