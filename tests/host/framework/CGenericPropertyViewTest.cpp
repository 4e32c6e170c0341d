// A property view shows its pages as tabs: a page loads from the document before it is shown and
// saves to it when it is left; a page whose values are refused stays shown.

#include "ThreePageView.h"
#include "data/framework_test_ids.h"
#include "platform/dialogs/DataExchangeMessages.h"
#include "platform/testing/TestSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Works on a view that already has its document, so the first page has been loaded before a test
// begins. Each page logs its exchanges as "load" and "save" in order, which shows when data moved
// and in which direction. The page references point into the fixture member and must stay declared
// after it.
class CGenericPropertyViewTest : public ::testing::Test {
protected:
    bool Shown(int page) const { return fixture.Page(page).IsWindowVisible() != FALSE; }

    TestSession session;
    ThreePageView fixture;
    ValuePage& first = fixture.Page(0);
    ValuePage& second = fixture.Page(1);
    ValuePage& third = fixture.Page(2);
};

TEST_F(CGenericPropertyViewTest, TheFirstPageIsLoadedAndShownWhenTheViewGetsItsDocument) {
    EXPECT_EQ(fixture.view->GetPageCount(), 3);
    EXPECT_EQ(fixture.view->GetTabControl().GetItemCount(), 3);
    EXPECT_EQ(fixture.view->GetCurrentPageID(), 0);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(fixture.EditText(0), "10");
    // The shown page has been loaded exactly once and the second not at all: a page loads when it
    // is first shown. The pointer to the data is already set on all three.
    EXPECT_THAT(first.exchanges, ElementsAre("load"));
    EXPECT_THAT(second.exchanges, IsEmpty());
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(fixture.Page(index).m_pDocData, fixture.data);
}

TEST_F(CGenericPropertyViewTest, SwitchingTabsSavesThePageLeftAndLoadsThePageShown) {
    fixture.Type(0, "42");
    // Changed behind the view's back before the second page is shown. Finding "77" in its edit
    // control proves that the page loads at the switch and not earlier.
    fixture.data->values[1] = 77;
    ASSERT_TRUE(fixture.ClickTab(1));

    EXPECT_EQ(fixture.data->values[0], 42);
    EXPECT_THAT(first.exchanges, ElementsAre("load", "save"));
    EXPECT_THAT(second.exchanges, ElementsAre("load"));
    EXPECT_EQ(fixture.EditText(1), "77");
    EXPECT_EQ(fixture.view->GetCurrentPageID(), 1);
    EXPECT_EQ(fixture.view->GetTabControl().GetCurSel(), 1);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(fixture.document->IsModified());

    fixture.Type(1, "5");
    ASSERT_TRUE(fixture.ClickTab(2));
    EXPECT_EQ(fixture.data->values[1], 5);
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(fixture.EditText(2), "30");
}

TEST_F(CGenericPropertyViewTest, APageWhoseValueIsRefusedStaysShownWithItsControlFocused) {
    // 500 is outside 0 to 100, so saving the page fails and the switch stops there. The tab
    // selection must agree with the page that stays, and the third page must not even load.
    fixture.Type(0, "500");
    session.ExpectMessageBox(DataExchangeMessages::IntegerBetween(0, 100), IDOK);
    fixture.ClickTab(2);

    EXPECT_EQ(fixture.view->GetCurrentPageID(), 0);
    EXPECT_EQ(fixture.view->GetTabControl().GetCurSel(), 0);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(2));
    EXPECT_THAT(third.exchanges, IsEmpty());
    EXPECT_EQ(fixture.data->values[0], 10) << "nothing of a refused page reaches the document";
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetSafeHwnd(), fixture.Edit(0));
    EXPECT_FALSE(fixture.document->IsModified());

    // The refusal leaves nothing behind: once the value is valid, the same click saves the page
    // and switches.
    fixture.Type(0, "50");
    EXPECT_TRUE(fixture.ClickTab(2));
    EXPECT_EQ(fixture.view->GetCurrentPageID(), 2);
    EXPECT_EQ(fixture.data->values[0], 50);
}

TEST_F(CGenericPropertyViewTest, SetActivePageFollowsTheSameRules) {
    // Text that is no integer is refused with a different message than a number out of range, but
    // it stops the switch in the same way.
    fixture.Type(0, "abc");
    session.ExpectMessageBox(DataExchangeMessages::enterInteger, IDOK);
    EXPECT_FALSE(fixture.view->SetActivePage(1));
    EXPECT_EQ(fixture.view->GetCurrentPageID(), 0);

    fixture.Type(0, "1");
    EXPECT_TRUE(fixture.view->SetActivePage(1));
    EXPECT_EQ(fixture.view->GetTabControl().GetCurSel(), 1);
    EXPECT_TRUE(Shown(1));
    // Only 0 to 2 are valid here. An index outside is refused without a message box, and the
    // current page stays.
    EXPECT_FALSE(fixture.view->SetActivePage(3));
    EXPECT_FALSE(fixture.view->SetActivePage(-1));
    EXPECT_EQ(fixture.view->GetCurrentPageID(), 1);
}

TEST_F(CGenericPropertyViewTest, ADocumentUpdateReloadsTheShownPage) {
    fixture.data->values[0] = 64;
    // Writing to the data does not reach the edit control by itself; the page is reloaded by this
    // update. The null sender means that no view is left out.
    fixture.document->UpdateAllViews(nullptr);
    EXPECT_EQ(fixture.EditText(0), "64");
}

TEST_F(CGenericPropertyViewTest, PagesFillTheTabAreaUnlessTheyKeepTheirOwnSize) {
    auto* fixed = new ValuePage(2, "Fixed", "FrameworkTest_FixedPage");
    // Cleared before the page is added and shown, so the page is never stretched to the tab area.
    fixed->m_bResizeToTab = 0;
    // Position -1 appends the page, and the result is its index: 3 after the existing 0 to 2.
    ASSERT_EQ(fixture.view->AddPage(fixed, -1), 3);
    EXPECT_EQ(fixture.view->GetTabControl().GetItemCount(), 4);
    ASSERT_TRUE(fixture.view->SetActivePage(3));

    CRect area;
    fixture.view->GetTabControl().GetWindowRect(&area);
    // Turns the outer rectangle of the tab control into the area inside it that is left for pages.
    // It stays in screen coordinates, so it can be compared directly with the window rectangles of
    // the pages.
    fixture.view->GetTabControl().AdjustRect(FALSE, &area);
    CRect resized;
    first.GetWindowRect(&resized);
    EXPECT_EQ(resized, area);
    CRect kept;
    fixed->GetWindowRect(&kept);
    EXPECT_EQ(kept.TopLeft(), area.TopLeft());
    // The expected size is the template's 80 by 40 dialog units in pixels, for a font with base
    // units 6 by 13: 80 * 6 / 4 = 120 wide and 40 * 13 / 8 = 65 high.
    EXPECT_EQ(kept.Width(), 80 * 6 / 4);
    EXPECT_EQ(kept.Height(), MulDiv(40, 13, 8));
}

TEST_F(CGenericPropertyViewTest, TabsOfferThePageTooltipsOnlyWhileAskedTo) {
    EXPECT_EQ(fixture.view->GetTabToolTip(1), "Number 2");
    // The flag is looked at on each query, so clearing it takes effect without touching the pages.
    fixture.view->m_bShowPageToolTips = FALSE;
    EXPECT_EQ(fixture.view->GetTabToolTip(1), "");
    EXPECT_EQ(fixture.view->GetTabToolTip(7), "");
}

TEST_F(CGenericPropertyViewTest, PageServicesActOnTheirControlsAndTheDocument) {
    // Mind the argument order: EnableControl takes the flag first and the id second,
    // ShowControlWindow the id first. The 0 and 5 passed to the latter are the values of SW_HIDE
    // and SW_SHOW. Both return false for an id the page does not have.
    EXPECT_TRUE(first.EnableControl(FALSE, IDC_PAGE_VALUE));
    EXPECT_FALSE(first.GetDlgItem(IDC_PAGE_VALUE)->IsWindowEnabled());
    EXPECT_TRUE(first.ShowControlWindow(IDC_PAGE_NOTE, 0));
    EXPECT_FALSE(first.GetDlgItem(IDC_PAGE_NOTE)->IsWindowVisible());
    EXPECT_TRUE(first.ShowControlWindow(IDC_PAGE_NOTE, 5));
    EXPECT_TRUE(first.GetDlgItem(IDC_PAGE_NOTE)->IsWindowVisible());
    EXPECT_FALSE(first.EnableControl(TRUE, 9999));
    EXPECT_FALSE(first.ShowControlWindow(9999, 5));

    first.SetModifiedFlag(TRUE);
    EXPECT_TRUE(fixture.document->IsModified());
}

TEST(CGenericPropertyViewAlone, AViewWithoutDocumentShowsItsPagesWithoutData) {
    TestSession session;
    auto* frame = new CFrameWnd;
    frame->Create(nullptr, "Alone", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400));
    auto* view = new CGenericPropertyView;
    auto* page = new ValuePage(0, "Only");
    // The page is added before the view has a window. It becomes the current page once the view is
    // created and the frame does its initial update, and without a document its data pointer stays
    // null.
    view->AddPage(page);
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame,
                             AFX_IDW_PANE_FIRST));
    frame->InitialUpdateFrame(nullptr, TRUE);
    EXPECT_EQ(view->GetCurrentPageID(), 0);
    EXPECT_EQ(page->m_pDocData, nullptr);
    EXPECT_EQ(view->GetDocData(), nullptr);
    // A null page is refused with -1, where a page that was added gives its index.
    EXPECT_EQ(view->AddPage(nullptr), -1);
    frame->DestroyWindow();
}

} // namespace
