/*
 * Drives a report-style CListCtrl inside a host parent and checks its cells, selection, scrolling,
 * hit testing and the notifications it sends. A test calls Make first, since the list has no
 * window until then; Make fills the columns and rows and then empties the host's record. Input
 * arrives as simulated clicks, keys and drags or as direct calls on the list, and the host records
 * what reaches the parent. ItemChanges reads that record while Selected asks the list itself, so a
 * test can compare what was reported with what is true now.
 */
#include "ControlTest.h"
#include "platform/controls/CListCtrl.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/ListViewControl.h"
#include "platform/testing/TestSession.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// LVS_SINGLESEL is what makes a newly selected row push out the old one, and LVS_NOSORTHEADER is
// what keeps header clicks silent. Tests that need another style add or mask bits from this one.
constexpr DWORD kTableStyle =
    WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
constexpr UINT kTableId = 4029;
// A click gives a row both states, while SetItemState changes just the bits in its mask, so the
// two cases report different values.
constexpr UINT kBoth = LVIS_SELECTED | LVIS_FOCUSED;

// A row's change as (row, old state, new state).
using Change = std::tuple<int, UINT, UINT>;

class ListCtrlTest : public ControlTest {
protected:
    void Make(DWORD style = kTableStyle, int rows = 6) {
        ASSERT_TRUE(list.Create(style, CRect(20, 20, 320, 220), &host, kTableId));
        list.InsertColumn(0, "  Time", LVCFMT_CENTER, 70);
        list.InsertColumn(1, "B%", LVCFMT_CENTER, 62);
        list.InsertColumn(2, "Flow", LVCFMT_CENTER, 65);
        list.InsertColumn(3, "Curve", LVCFMT_CENTER, 75);
        // Row 2 reads "2" in column 0 and "B2" in column 1; columns 2 and 3 stay empty until a
        // test fills them.
        for (int row = 0; row < rows; ++row) {
            list.InsertItem(row, std::to_string(row).c_str());
            list.SetItemText(row, 1, ("B" + std::to_string(row)).c_str());
        }
        // Drops what the set-up itself caused, so that exact lists of notifications hold only the
        // test's own actions.
        host.Clear();
    }
    // Keeps the order of arrival and skips LVN_ITEMCHANGING, so a change that was asked about but
    // refused does not appear.
    std::vector<Change> ItemChanges() const {
        std::vector<Change> changes;
        for (const auto& n : host.Notifications())
            if (n.code == LVN_ITEMCHANGED)
                changes.emplace_back(n.item, n.oldState, n.newState);
        return changes;
    }
    std::vector<int> Selected() const {
        std::vector<int> rows;
        // The position is null at once when no row is selected, which gives an empty vector.
        // GetNextSelectedItem returns the row at the position and moves it on, to null after the
        // last one.
        POSITION position = list.GetFirstSelectedItemPosition();
        while (position != nullptr)
            rows.push_back(list.GetNextSelectedItem(position));
        return rows;
    }

    CListCtrl list;
};

TEST_F(ListCtrlTest, ColumnsAreCountedByTheHeader) {
    Make();
    ASSERT_NE(list.GetHeaderCtrl(), nullptr);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 4);
    EXPECT_EQ(list.GetColumnWidth(2), 65);

    // Six deletions for four columns: the last two meet an empty header and must leave the count
    // at 0.
    for (int i = 0; i < 6; ++i)
        list.DeleteColumn(0);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 0);
    EXPECT_EQ(list.InsertColumn(0, "Isocratic Mode selected. Timetable not available.", LVCFMT_CENTER, 271),
              0);

    LVCOLUMN column;
    char heading[80] = {};
    // The mask names the fields to fetch. The text goes into the caller's buffer, so pszText and
    // cchTextMax have to be set before the call.
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.pszText = heading;
    column.cchTextMax = sizeof heading;
    ASSERT_TRUE(list.GetColumn(0, &column));
    EXPECT_STREQ(heading, "Isocratic Mode selected. Timetable not available.");
    EXPECT_EQ(column.cx, 271);
    EXPECT_EQ(column.fmt, LVCFMT_CENTER);
}

TEST_F(ListCtrlTest, CellsAndItemDataAreKeptPerRow) {
    Make();
    list.SetItemText(2, 3, "  7");
    list.SetItemData(2, 99);
    EXPECT_EQ(list.GetItemText(2, 3), "  7");
    EXPECT_EQ(list.GetItemText(2, 0), "2");
    EXPECT_EQ(list.GetItemData(2), 99u);
    // The columns run from 0 to 3, so 4 is the first index refused.
    EXPECT_FALSE(list.SetItemText(2, 4, "no such column"));

    ASSERT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemCount(), 5);
    // With row 0 gone the old row 2 is row 1, and both its text and its item data must have moved
    // with it.
    EXPECT_EQ(list.GetItemText(1, 3), "  7");
    EXPECT_EQ(list.GetItemData(1), 99u);
    // Five rows remain, 0 to 4, so 5 is one past the end.
    EXPECT_FALSE(list.DeleteItem(5));
    ASSERT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(ListCtrlTest, LongCellTextsAreReadWhole) {
    Make();
    // Longer than a 256-character buffer, so reading through one fixed buffer of that size would
    // cut the text.
    const std::string longText(300, 'x');
    list.SetItemText(0, 1, longText.c_str());
    EXPECT_EQ(list.GetItemText(0, 1).GetStdString(), longText);
}

TEST_F(ListCtrlTest, SortedListInsertsInOrder) {
    Make(kTableStyle | LVS_SORTASCENDING, 0);
    // Each insertion asks for row 0, but the sorting style places it by its text. The padding
    // makes text order agree with number order: at the fourth character "    5.00" has a space and
    // "   10.00" has a '1', and the space sorts first. The equal texts are both kept, giving 2, 2,
    // 5, 10.
    for (const char* time : {"    5.00", "    2.00", "   10.00", "    2.00"})
        list.InsertItem(0, time);
    EXPECT_EQ(list.GetItemText(0, 0), "    2.00");
    EXPECT_EQ(list.GetItemText(2, 0), "    5.00");
    EXPECT_EQ(list.GetItemText(3, 0), "   10.00");
}

TEST_F(ListCtrlTest, ClickingARowSelectsItLosingRowFirst) {
    Make();
    ASSERT_TRUE(ControlInput::SelectListRow(list, 2));
    ASSERT_TRUE(ControlInput::SelectListRow(list, 5));

    // The first click takes row 2 from 0 to both states. The second takes row 2 back to 0 before
    // row 5 gains them, so a parent following along never sees two selected rows.
    EXPECT_THAT(ItemChanges(), ElementsAre(Change{2, 0, kBoth}, Change{2, kBoth, 0}, Change{5, 0, kBoth}));
    EXPECT_THAT(Selected(), ElementsAre(5));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 5);
    const std::vector<UINT> codes = host.Codes(kTableId);
    // The click is reported after the state changes, so a handler of NM_CLICK already finds the
    // new selection.
    EXPECT_EQ(codes.back(), NM_CLICK);
    EXPECT_EQ(host.Notifications().back().item, 5);
}

TEST_F(ListCtrlTest, ClickingAwayFromTheRowsReportsTheRowLosingTheSelection) {
    Make();
    ControlInput::SelectListRow(list, 3);
    host.Clear();
    ControlInput::ClickListBlank(list);

    // A click on the blank area takes the selection away but leaves the focus on row 3, so the new
    // state is LVIS_FOCUSED and not 0.
    EXPECT_THAT(ItemChanges(), ElementsAre(Change{3, kBoth, LVIS_FOCUSED}));
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_EQ(list.GetSelectedCount(), 0u);
}

TEST_F(ListCtrlTest, StatesSetByCodeKeepOneSelectedRow) {
    Make();
    // The mask holds just LVIS_SELECTED, so the focus bit is never touched. Selecting row 4 must
    // still clear row 1 first, as a click would.
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);

    EXPECT_THAT(ItemChanges(), ElementsAre(Change{1, 0, LVIS_SELECTED}, Change{1, LVIS_SELECTED, 0},
                                           Change{4, 0, LVIS_SELECTED}));
    EXPECT_EQ(list.GetItemState(4, kBoth), LVIS_SELECTED);
    EXPECT_EQ(list.GetItemState(1, kBoth), 0u);
}

TEST_F(ListCtrlTest, ParentMayRefuseAChange) {
    Make();
    // A nonzero answer to LVN_ITEMCHANGING vetoes the change before it is made, so no
    // LVN_ITEMCHANGED follows.
    host.answerNotify = [](const NMHDR& header) { return header.code == LVN_ITEMCHANGING ? TRUE : FALSE; };
    ControlInput::SelectListRow(list, 1);

    EXPECT_THAT(ItemChanges(), IsEmpty());
    EXPECT_EQ(list.GetSelectedCount(), 0u);
}

TEST_F(ListCtrlTest, HeaderClicksChangeNothingAndNotifyNothing) {
    Make();
    ControlInput::SelectListRow(list, 1);
    host.Clear();
    // The header has no sorting buttons in this style, so the click is delivered but neither
    // notifies the parent nor disturbs rows or selection.
    ASSERT_TRUE(ControlInput::ClickListHeader(list, 1));

    EXPECT_THAT(host.Codes(), IsEmpty());
    EXPECT_THAT(Selected(), ElementsAre(1));
    EXPECT_EQ(list.GetItemText(0, 0), "0");
}

TEST_F(ListCtrlTest, SortingHeadersReportColumnClicks) {
    Make(kTableStyle & ~LVS_NOSORTHEADER);
    ASSERT_TRUE(ControlInput::ClickListHeader(list, 2));

    ASSERT_THAT(host.Codes(kTableId), ElementsAre(LVN_COLUMNCLICK));
    EXPECT_EQ(host.Notifications().front().subItem, 2);
}

TEST_F(ListCtrlTest, DraggingARowBeginsADragInsteadOfAClick) {
    Make();
    CRect rect;
    list.GetItemRect(3, &rect, LVIR_LABEL);
    // GetItemRect answers in client coordinates, while the drag is given in screen coordinates.
    list.ClientToScreen(&rect);
    ControlInput::Drag(rect.CenterPoint(), rect.CenterPoint() + CSize(0, 30));

    const std::vector<UINT> codes = host.Codes(kTableId);
    // The press selects the row before the movement is judged, so the changes come first.
    // LVN_BEGINDRAG then takes the place of NM_CLICK.
    EXPECT_THAT(codes, ElementsAre(NM_SETFOCUS, LVN_ITEMCHANGING, LVN_ITEMCHANGED, LVN_BEGINDRAG));
    EXPECT_EQ(host.Notifications().back().item, 3);
    // The list must not keep the mouse once the drag has been handed to the parent.
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ListCtrlTest, SmallMovesStayAClick) {
    Make();
    CRect rect;
    list.GetItemRect(3, &rect, LVIR_LABEL);
    list.ClientToScreen(&rect);
    // Three pixels each way stay within the drag threshold, unlike the 30 pixels of the test
    // before.
    ControlInput::Drag(rect.CenterPoint(), rect.CenterPoint() + CSize(3, -3));

    EXPECT_EQ(host.Codes(kTableId).back(), NM_CLICK);
}

TEST_F(ListCtrlTest, HitTestAndItemRectAgree) {
    Make();
    for (int row = 0; row < list.GetItemCount(); ++row) {
        CRect rect;
        ASSERT_TRUE(list.GetItemRect(row, &rect, LVIR_BOUNDS));
        // The bounds span the four column widths set in Make, 272 pixels in all.
        EXPECT_EQ(rect.Width(), 70 + 62 + 65 + 75);
        EXPECT_EQ(list.HitTest(CPoint(rect.left + 5, rect.CenterPoint().y)), row);
        // Without full-row selection only the first column takes clicks.
        EXPECT_EQ(list.HitTest(CPoint(rect.left + 100, rect.CenterPoint().y)), -1);
    }
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // With full-row selection x = 100, which lies in the second column (70 to 132), now hits. Two
    // pixels below the header is row 0.
    EXPECT_EQ(list.HitTest(CPoint(100, ListViewControl::kHeaderHeight + 2)), 0);
    EXPECT_EQ(list.GetExtendedStyle(), LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
}

TEST_F(ListCtrlTest, EnsureVisibleScrollsTheRowIntoView) {
    Make(kTableStyle, 16);
    const int perPage = list.GetCountPerPage();
    // The rows must overflow one page, or there would be nothing to scroll.
    ASSERT_LT(perPage, 16);
    list.EnsureVisible(15, FALSE);
    // Row 15 ends up as the last row on the page: with 10 rows per page the top row would be 6.
    EXPECT_EQ(list.GetTopIndex(), 16 - perPage);
    // Row 0 is out of view at this point, so selecting it has to scroll back to the top.
    ASSERT_TRUE(ControlInput::SelectListRow(list, 0));
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_THAT(Selected(), ElementsAre(0));
}

TEST_F(ListCtrlTest, ArrowKeysMoveTheSelection) {
    Make();
    ControlInput::SelectListRow(list, 1);
    // From row 1 the two presses lead to 2 and then 3; Home then jumps to row 0.
    ControlInput::PressKey(list, VK_DOWN);
    ControlInput::PressKey(list, VK_DOWN);
    EXPECT_THAT(Selected(), ElementsAre(3));
    ControlInput::PressKey(list, VK_HOME);
    EXPECT_THAT(Selected(), ElementsAre(0));
}

TEST_F(ListCtrlTest, ObserverHearsRowsCellsAndSelection) {
    Make(kTableStyle, 0);
    list.InsertItem(0, "1");
    list.SetItemText(0, 2, "5.000");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    // One report for each call, in call order. Starting without rows makes the insertion part of
    // what is observed.
    EXPECT_THAT(host.StateChanges(list),
                ElementsAre(AspectCode(ControlAspect::Items), AspectCode(ControlAspect::Cells),
                            AspectCode(ControlAspect::Selection)));
}

} // namespace
