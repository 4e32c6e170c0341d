// Dragging the entry row onto a timetable, and the drag-and-drop list and drag window on their own:
// driven by pressing, moving and releasing the mouse, and read back from the table.

#include "TimetablePageTest.h"
#include "editor/CDDListCtrl.h"
#include "editor/CDdcWnd.h"
#include "module/CorvanMirelModule.h"
#include "module/ModuleMessages.h"
#include "platform/controls/ControlMessages.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/window/MessageEntries.h"
#include "platform/window/WindowInput.h"
#include "resources/CorvanMirelIds.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The page tests open a gradient page, drag with simulated mouse input and compare the table's
// rows with the saved method, while the CDDListCtrlTest ones place a bare list in a recording
// window and count messages. A drag begins with a press and a move, or with BeginDrag, then holds
// the capture and shows the drag cursor. A release over the list sends WM_DO_DRAG_DROP to the
// list, which leads to WM_DONE_DRAG_DROP at its parent. Capture, cursor and the drag flag are
// shared by all windows, so many tests check that they are back as before.
HCURSOR DragCursor() {
    return LoadCursor(CorvanMirelModule::Instance(), IDC_DRAG_ROW);
}

class TimetableDragDropTest : public TimetablePageTest {};

TEST_F(TimetableDragDropTest, DroppingTheEntryOnTheTableAddsIt) {
    auto& page = Open<CPumpGradientPage>(2);
    // The empty third text leaves the C field alone; the row expected below has just time, B, flow
    // and curve.
    TypeEntry(page, {"3.5", "45", "", "12", "2"});
    // Read before the press, as the drag replaces the cursor and the end of the drag has to bring
    // this one back.
    const HCURSOR before = GetCursor();
    const CRect area = DialogInput::ScreenRect(page, IDC_TIMETABLE_ENTRY_GROUP);
    // The same spot DragEntryTo presses, but with the steps written out so that the state between
    // press and release can be checked.
    const CPoint press(area.left + 4, area.bottom - 6);
    WindowInput::MouseDown(press);
    // The press alone gives the page the capture, so it receives the moves that decide whether
    // this becomes a drag.
    EXPECT_EQ(GetCapture(), page.GetSafeHwnd());
    // Four pixels to the side are enough to start the drag; the next test shows that three in each
    // direction are not.
    WindowInput::MouseMove(CPoint(press.x + 4, press.y));
    EXPECT_TRUE(CDdcWnd::IsDragUnderWay());
    EXPECT_EQ(GetCursor(), DragCursor());
    WindowInput::MouseMove(InsideTable(page));
    WindowInput::MouseUp(InsideTable(page));

    EXPECT_FALSE(CDdcWnd::IsDragUnderWay());
    EXPECT_EQ(GetCursor(), before);
    EXPECT_EQ(GetCapture(), nullptr);
    // The row holds the texts as the table formats them, for example 3.5 padded to "    3.50" and
    // 12 with three decimals.
    EXPECT_THAT(Rows(page), ElementsAre(ElementsAre("    3.50", "45.0", "12.000", "  2")));
    const PumpGradient& saved = Saved(kGradient);
    ASSERT_EQ(saved.numberOfEntries, 1);
    EXPECT_EQ(saved.TableEntry(0)->percentB, 45.0f);
}

TEST_F(TimetableDragDropTest, APressThatDoesNotMoveIsNoDrag) {
    auto& page = Open<CPumpGradientPage>(2);
    const CRect area = DialogInput::ScreenRect(page, IDC_TIMETABLE_ENTRY_GROUP);
    const CPoint press(area.left + 4, area.bottom - 6);
    WindowInput::MouseDown(press);
    // Three pixels across and three up stay within the tolerance, so the release is a plain click
    // that frees the capture and adds nothing.
    WindowInput::MouseMove(CPoint(press.x + 3, press.y - 3));
    EXPECT_FALSE(CDdcWnd::IsDragUnderWay());
    WindowInput::MouseUp(CPoint(press.x + 3, press.y - 3));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Saved(kGradient).numberOfEntries, 0);
}

enum class Target { Header, EntryArea, OutsideTheApplication };

class MissedDropTest : public TimetablePageTest, public ::testing::WithParamInterface<Target> {};

// The drag is carried through to its release in every case, so the cursor and the drag flag are
// restored even when there is no row to add.
TEST_P(MissedDropTest, ADropAnywhereButOnTheTableAddsNothing) {
    auto& page = Open<CPumpGradientPage>(3);
    CPoint target;
    switch (GetParam()) {
    case Target::Header: {
        const CRect table = DialogInput::ScreenRect(page, IDC_TIMETABLE_TABLE);
        // The header is a child window inside the table's rectangle, so a check by coordinates
        // alone would take this point for the table. The two asserts make sure the point really
        // hits that child.
        target = CPoint(table.CenterPoint().x, table.top + 4);
        const HWND header = WindowFromPoint(target);
        ASSERT_NE(header, DialogInput::Item(page, IDC_TIMETABLE_TABLE));
        ASSERT_EQ(GetParent(header), DialogInput::Item(page, IDC_TIMETABLE_TABLE));
        break;
    }
    case Target::EntryArea:
        target = DialogInput::ScreenRect(page, IDC_TIMETABLE_ENTRY_GROUP).CenterPoint();
        break;
    case Target::OutsideTheApplication:
        target = CPoint(5000, 5000);
        break;
    }
    const HCURSOR before = GetCursor();
    DragEntryTo(page, target);
    EXPECT_FALSE(CDdcWnd::IsDragUnderWay());
    EXPECT_EQ(GetCursor(), before);
    EXPECT_THAT(Rows(page), IsEmpty());
    EXPECT_EQ(Saved(kGradient).numberOfEntries, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, MissedDropTest,
                         ::testing::Values(Target::Header, Target::EntryArea, Target::OutsideTheApplication));

TEST_F(TimetableDragDropTest, TheAuxiliaryTableTakesADropToo) {
    auto& page = Open<CPumpGradientPageAuxC>(4);
    // TypeEntry skips empty texts, so the curve of 6 in the expected row is what the field held
    // already.
    TypeEntry(page, {"7", "", "", "1.5", ""});
    DragEntryTo(page, InsideTable(page));
    EXPECT_THAT(Rows(page), ElementsAre(ElementsAre("    7.00", "1.500", "  6")));
    EXPECT_EQ(Saved(&CorvanMirelMethod::auxPumpGradient).numberOfEntries, 1);
}

// A table row pressed and moved over its own list: nothing is dropped, so the rounded cell texts
// the press copied into the entry are not added back, and a full table says nothing.
TEST_F(TimetableDragDropTest, ARowDraggedOverItsOwnListChangesNothing) {
    // One row leaves room for another, so a stray drop would add or change something; fifteen fill
    // the table, so a stray drop would bring up the full-table message.
    for (const int rows : {1, 15}) {
        SCOPED_TRACE(rows);
        CorvanMirelMethod method;
        for (int row = 0; row < rows; ++row) {
            GradTimeTableEntry entry;
            entry.time = 1.5f + static_cast<float>(row);
            // B is shown with one decimal, so a row added back from its cell texts would hold 33.3
            // and differ from the 33.33 kept in the method.
            entry.percentB = 33.33f;
            method.pumpGradient->AddEntry(entry);
        }
        auto& page = Open<CPumpGradientPage>(2, &method);
        const auto shown = Rows(page);
        ASSERT_TRUE(
            ControlInput::DragListRow(DialogInput::Item(page, IDC_TIMETABLE_TABLE), 0, InsideTable(page)));

        EXPECT_FALSE(CDdcWnd::IsDragUnderWay());
        EXPECT_EQ(Rows(page), shown);
        EXPECT_EQ(Saved(kGradient), *method.pumpGradient);
        EXPECT_FALSE(IsModified());
        EXPECT_EQ(session.MessageBoxes().Count(), 0u);
    }
}

// Answers every box, and while the box is up drops the entry on the table once more, as a person
// might who keeps dragging while a drop is being reported.
class DraggingWhileShown : public MessageBoxHandler {
public:
    // Keeps a reference, so the page must outlive the handler.
    explicit DraggingWhileShown(const CWnd& page)
        : m_page(page) {}
    // The text is recorded before the nested drag, so a second box raised by that drag would
    // appear as a second entry in shown.
    int Show(HWND, const std::string& text, const std::string&, UINT) override {
        shown.push_back(text);
        TimetablePageTest::DragEntryToTable(m_page);
        return IDOK;
    }
    std::vector<std::string> shown;

private:
    const CWnd& m_page;
};

TEST_F(TimetableDragDropTest, ADragDuringTheFullTableMessageStartsNoSecondDrop) {
    auto& page = Open<CPumpGradientPage>(2);
    // Fifteen different times from 0 to 14 give fifteen rows, which is the limit the next drop
    // runs into.
    for (int row = 0; row < 15; ++row)
        Add(page, {std::to_string(row), "", "", "", ""});
    DraggingWhileShown boxes(page);
    // The setter returns the handler in use so far. It is put back below before boxes, a local
    // object, goes out of scope.
    MessageBoxHandler* scripted = session.Session().Prompts().SetMessageBoxHandler(&boxes);
    DragEntryTo(page, InsideTable(page));
    session.Session().Prompts().SetMessageBoxHandler(scripted);

    // Exactly one text means that the drag made while the box was open led to no drop of its own.
    EXPECT_THAT(boxes.shown, ElementsAre("Maximum table entries reached."));
    EXPECT_FALSE(CDdcWnd::IsDragUnderWay());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Saved(kGradient).numberOfEntries, 15);
}

// A drag-and-drop list on its own, in a window that records what the list tells it.
class CountingList : public CDDListCtrl {
public:
    // The list's own entry is looked up first and everything else falls through to the base
    // class's table. The table is static because a reference to it is returned.
    const MessageTable& GetMessageMap() const override {
        static const MessageTable table{&CDDListCtrl::GetThisMessageMap(),
                                        {OnRegistered(WM_DO_DRAG_DROP, &CountingList::OnCountedDrop)}};
        return table;
    }
    // Records the point, then hands the message to the base class so that the drop still runs its
    // normal course and reaches the parent.
    LRESULT OnCountedDrop(WPARAM wParam, LPARAM lParam) {
        // These macros keep the sign of the coordinates, so a screen point left of or above the
        // origin is recorded correctly.
        drops.push_back(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return OnDoDragDrop(wParam, lParam);
    }
    std::vector<CPoint> drops;
};

class CDDListCtrlTest : public ::testing::Test {
protected:
    CDDListCtrlTest() {
        parent.MoveWindow(0, 0, 400, 300);
        parent.ShowWindow(SW_SHOW);
        // The parent is the recording window, which is how the tests see the messages the list
        // sends upwards.
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, CRect(10, 10, 300, 200), &parent,
                    4029);
        list.InsertColumn(0, "  Time", LVCFMT_CENTER, 80);
        list.InsertItem(0, "    1.00");
        list.InsertItem(1, "    2.00");
        // Starts at x 500, clear of the parent that ends at 400, so a point inside it lies over
        // neither the parent nor the list.
        other.MoveWindow(500, 0, 100, 100);
        other.ShowWindow(SW_SHOW);
    }
    int Done() const { return parent.Count(WM_DONE_DRAG_DROP); }
    // In screen coordinates, as the mouse input and the recorded drop points are.
    CPoint InsideList() const { return ControlInput::ScreenPoint(list, CPoint(150, 150)); }

    TestSession session;
    StartedModule module;
    RecordingWindow parent{"TimetablePage", "Page"};
    RecordingWindow other{"OtherWindow", "Other"};
    CountingList list;
};

// BeginDrag is called directly, so the test covers the list and the drag window without the press
// that normally leads to a drag.
TEST_F(CDDListCtrlTest, ADragReleasedOverTheListIsOneDropAtTheReleasePoint) {
    list.BeginDrag();
    WindowInput::MouseMove(InsideList());
    WindowInput::MouseUp(InsideList());
    ASSERT_THAT(list.drops, ElementsAre(InsideList()));
    EXPECT_EQ(Done(), 1);
    const RecordingWindow::Received* done = parent.Last(WM_DONE_DRAG_DROP);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->wParam, 0u);
    EXPECT_EQ(done->lParam, 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(CDDListCtrlTest, AReleaseWhileTheDropIsReportedIsNoSecondDrop) {
    int releases = 0;
    parent.OnReceive(WM_DONE_DRAG_DROP, [&](WPARAM, LPARAM) {
        // Releases again just on the first report. Were the second release taken as a drop, the
        // handler would be entered again, and this count keeps that from repeating without end.
        if (releases++ == 0)
            WindowInput::MouseUp(InsideList());
        return LRESULT{0};
    });
    list.BeginDrag();
    WindowInput::MouseMove(InsideList());
    WindowInput::MouseUp(InsideList());
    EXPECT_EQ(list.drops.size(), 1u);
    EXPECT_EQ(Done(), 1);
    EXPECT_FALSE(CDdcWnd::IsDragUnderWay());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(CDDListCtrlTest, ADragReleasedOffTheListIsNoDrop) {
    list.BeginDrag();
    const CPoint outside = ControlInput::ScreenPoint(other, CPoint(50, 50));
    WindowInput::MouseMove(outside);
    WindowInput::MouseUp(outside);
    EXPECT_THAT(list.drops, IsEmpty());
    EXPECT_EQ(Done(), 0);
}

TEST_F(CDDListCtrlTest, TheWindowThatHeldTheCaptureHoldsItAgainAfterTheDrag) {
    SetCapture(other);
    const HCURSOR before = GetCursor();
    list.BeginDrag();
    ASSERT_TRUE(CDdcWnd::IsDragUnderWay());
    // For the length of the drag the capture belongs to another window, which has to remember who
    // held it before.
    EXPECT_NE(GetCapture(), other.GetSafeHwnd());
    EXPECT_EQ(GetCursor(), DragCursor());
    // If the cursor failed to load, both sides of the comparison above could be null and still be
    // equal.
    ASSERT_NE(DragCursor(), nullptr);
    WindowInput::MouseMove(InsideList());
    WindowInput::MouseUp(InsideList());
    EXPECT_EQ(Done(), 1);
    EXPECT_EQ(GetCapture(), other.GetSafeHwnd());
    EXPECT_EQ(GetCursor(), before);
}

TEST_F(CDDListCtrlTest, OnlyOneDragAtATime) {
    list.BeginDrag();
    // The capture holder identifies the running drag: if the second BeginDrag started another one,
    // a different window would hold the capture.
    const HWND dragWindow = GetCapture();
    list.BeginDrag();
    EXPECT_EQ(GetCapture(), dragWindow);
    WindowInput::MouseUp(InsideList());
    EXPECT_EQ(Done(), 1);
    EXPECT_FALSE(CDdcWnd::IsDragUnderWay());
}

enum class Loss { Released, TakenByAnother };

class CaptureLossTest : public CDDListCtrlTest, public ::testing::WithParamInterface<Loss> {};

// The two cases end differently: after a plain release the earlier holder, parent, gets the
// capture back, but when other has taken it, other keeps it.
TEST_P(CaptureLossTest, LosingTheCaptureEndsTheDragAndPutsBackCursorAndHolder) {
    const HCURSOR before = GetCursor();
    SetCapture(parent);
    list.BeginDrag();
    if (GetParam() == Loss::Released)
        ReleaseCapture();
    else
        SetCapture(other);

    EXPECT_FALSE(CDdcWnd::IsDragUnderWay());
    EXPECT_EQ(GetCursor(), before);
    EXPECT_EQ(GetCapture(), GetParam() == Loss::Released ? parent.GetSafeHwnd() : other.GetSafeHwnd());
    // Frees the capture so that the following move and release go to the window under the mouse
    // and would reach the list if a drag were still alive.
    ReleaseCapture();
    WindowInput::MouseMove(InsideList());
    WindowInput::MouseUp(InsideList());
    EXPECT_EQ(Done(), 0) << "the drag ended with the capture";
}

INSTANTIATE_TEST_SUITE_P(Losses, CaptureLossTest, ::testing::Values(Loss::Released, Loss::TakenByAnother));

} // namespace
