// The detector and I/O status pages: the detector's state and scan number, held and refreshed by the
// status view as the inlet kernel feeds it, read from what its owner-drawn fields paint; the I/O page
// (which the view does not hold) and template names matched without regard to case.

#include "status/CCorvanMirelPDAStatusPage.h"

#include "ReducedLayouts.h"
#include "StatusViewHost.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/DisplayList.h"
#include "platform/gdi/SystemColours.h"
#include "platform/resources/ResourceModuleScope.h"
#include "resources/dialogs/DetectorStatusPageIds.h"
#include "status/CCorvanMirelIOStatusPage.h"
#include "status/CCorvanMirelValveStatusPage.h"
#include "tests/module/StartedModule.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Members are built in the order they are declared and destroyed in reverse. The host takes the
// session, so the session must stand before it, and the host is gone before the module and the
// session end.
class StatusPagesTest : public ::testing::Test {
protected:
    TestSession session;
    StartedModule module;
    StatusViewHost host{session};
    ReducedLayouts reducedLayouts;
};

class DetectorStatusPageTest : public StatusPagesTest {
protected:
    // The view with the detector tab shown.
    void Open() {
        host.Open(2);
        // The result is dropped on purpose. Reading the field brings tab 2 forward, so a test that
        // looks straight at a field's display list finds it painted.
        State();
    }
    // The index must agree with the tab that Open, State and ScanNumber use, because the page
    // found there is taken to be the detector page.
    CCorvanMirelPDAStatusPage& Page() const { return host.PageAt<CCorvanMirelPDAStatusPage>(2); }
    std::vector<std::string> State() const { return host.PaintedOnTab(2, IDC_PDA_CURRENT_STATE); }
    std::vector<std::string> ScanNumber() const { return host.PaintedOnTab(2, IDC_PDA_SCAN_NUMBER); }
};

TEST_F(DetectorStatusPageTest, BeforeTheFirstRefreshItShowsNotInstalledAndScanZero) {
    Open();
    EXPECT_EQ(Page().GetTabCaption(), "PDA Status");
    EXPECT_EQ(Page().GetTemplateName(), "CorvanMirel_PDAStatusPage");
    EXPECT_THAT(State(), ElementsAre("Not Installed"));
    EXPECT_THAT(ScanNumber(), ElementsAre("0"));
}

TEST_F(DetectorStatusPageTest, ShowsTheStatusTextWithoutLeadingBlanksAndTheScanNumber) {
    Open();
    // The cases run in turn on one page. The empty text comes after "Lamp warming up", which shows
    // that "Not Installed" returns whenever the status is empty and is not just the starting text.
    // Blanks are cut at the front alone: the two behind "Lamp warming up" stay. The last number is
    // the largest a 32-bit signed integer holds.
    const struct {
        const char* statusInfo;
        std::int32_t dadScan;
        const char* state;
        const char* scan;
    } cases[] = {
        {"Acquiring", 12, "Acquiring", "12"},
        {"   Lamp warming up  ", -1, "Lamp warming up  ", "-1"},
        {"", 0, "Not Installed", "0"},
        {" Idle", 2147483647, "Idle", "2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statusInfo);
        CCorvanMirelStatus record;
        record.SetStatusInfo(c.statusInfo);
        record.dadScan = c.dadScan;
        host.Report(record);
        EXPECT_THAT(State(), ElementsAre(c.state));
        EXPECT_THAT(ScanNumber(), ElementsAre(c.scan));
    }
}

TEST_F(DetectorStatusPageTest, AFieldIsPaintedCentredInMenuTextOnButtonFace) {
    Open();
    // Nothing has been reported yet, so the field paints its placeholder, which is the text looked
    // up below.
    const CWnd* field = Page().GetDlgItem(static_cast<int>(IDC_PDA_CURRENT_STATE));
    ASSERT_NE(field, nullptr);
    CRect client;
    field->GetClientRect(&client);
    const DisplayList& painted = field->GetDisplayList();
    const auto fills = painted.OfKind(DisplayItemKind::FillRect);
    ASSERT_FALSE(fills.empty());
    // The first fill has to cover the whole client area, or parts of a longer earlier text could
    // remain beside a shorter new one.
    EXPECT_EQ(fills.front()->rect, client);
    EXPECT_EQ(fills.front()->colour, GetSysColor(COLOR_BTNFACE));
    const DisplayItem* text = painted.FindText("Not Installed");
    ASSERT_NE(text, nullptr);
    // DT_VCENTER takes effect only together with DT_SINGLELINE, so the two flags belong together.
    EXPECT_EQ(text->format, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(text->textColour, GetSysColor(COLOR_MENUTEXT));
    EXPECT_EQ(text->bkColour, GetSysColor(COLOR_BTNFACE));
}

TEST_F(DetectorStatusPageTest, AnItemThatIsNotOneOfItsFieldsIsNotDrawn) {
    Open();
    // The list stands before the device context that draws into it, so it outlives the context's
    // pointer to it.
    DisplayList list;
    CDC dc(&list);
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_BUTTON;
    // The message is put together by hand, with 1015 as the id of a control that is not one of the
    // page's own fields. Whatever the page drew in answer would land in the list.
    item.CtlID = 1015;
    item.itemAction = ODA_DRAWENTIRE;
    item.hDC = dc.GetSafeHdc();
    item.rcItem = CRect(0, 0, 80, 20);

    Page().SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));

    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(DetectorStatusPageTest, DirectionZeroGivesBackTheLastRecord) {
    // The page has no window here, so taking in and giving back a record must work before the page
    // is created.
    CCorvanMirelPDAStatusPage page;
    CCorvanMirelStatus sent;
    sent.SetStatusInfo("Ready");
    sent.dadScan = 41;
    sent.pressure = 1234.5f;
    ASSERT_EQ(page.UpdateFromStatus(sent, 1), 1);

    CCorvanMirelStatus returned;
    EXPECT_EQ(page.UpdateFromStatus(returned, 0), 1);
    // Comparing the whole wire form also covers fields this page does not show, such as the
    // pressure of 1234.5.
    EXPECT_EQ(returned.ToWire(), sent.ToWire());
}

TEST_F(DetectorStatusPageTest, ALayoutWithoutTheScanNumberIsRefreshedThroughItsState) {
    {
        // The reduced layouts are in force just while the view is opened, because the dialog
        // template is read when the page is created. The refresh below runs after the scope has
        // ended.
        const ResourceModuleScope reduced(reducedLayouts.Module());
        Open();
    }
    CCorvanMirelStatus record;
    record.SetStatusInfo("Scanning");
    record.dadScan = 9;

    host.Report(record);

    EXPECT_THAT(State(), ElementsAre("Scanning"));
    EXPECT_EQ(Page().GetDlgItem(static_cast<int>(IDC_PDA_SCAN_NUMBER)), nullptr);
    // The page keeps the text of the scan number even though this layout has no control to paint
    // it.
    EXPECT_EQ(Page().GetScanNumberText(), "9");
}

TEST_F(StatusPagesTest, TheIoPageShowsOnlyItsHeading) {
    CCorvanMirelIOStatusPage page;
    EXPECT_EQ(page.GetTabCaption(), "IO Status");
    EXPECT_EQ(page.GetTemplateName(), "CorvanMirel_IOStatusPage");
    ASSERT_TRUE(host.OpenInFrame(page));

    std::vector<std::string> texts;
    // The walk takes in all direct children, those with an empty caption too, so a second control
    // of whatever kind would add an entry and fail the comparison.
    for (CWnd* child = page.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        CString text;
        child->GetWindowText(text);
        texts.push_back(std::string(text));
    }
    EXPECT_THAT(texts, ElementsAre("IO STATUS"));
}

TEST_F(StatusPagesTest, TemplateNamesMatchWithoutRegardToCase) {
    using MakePage = std::function<std::unique_ptr<CGenericPropertyPage>(const char*)>;
    // A control that belongs to the page serves as proof that the template was really found: 1016
    // for the valve page, the scan number for the detector page.
    const struct {
        const char* name;
        MakePage make;
        UINT someControl;
    } cases[] = {
        {"CorvanMirel_ValveStatusPage",
         [](const char* name) { return std::make_unique<CCorvanMirelValveStatusPage>(name); }, 1016},
        {"corvanmirel_valvestatuspage",
         [](const char* name) { return std::make_unique<CCorvanMirelValveStatusPage>(name); }, 1016},
        {"CORVANMIREL_VALVESTATUSPAGE",
         [](const char* name) { return std::make_unique<CCorvanMirelValveStatusPage>(name); }, 1016},
        {"CorvanMirel_PDAStatusPage",
         [](const char* name) { return std::make_unique<CCorvanMirelPDAStatusPage>(name); },
         IDC_PDA_SCAN_NUMBER},
        {"corvanmirel_pdastatuspage",
         [](const char* name) { return std::make_unique<CCorvanMirelPDAStatusPage>(name); },
         IDC_PDA_SCAN_NUMBER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page belongs to this pass of the loop and is destroyed at its end, before the next
        // one is opened in the same frame.
        const std::unique_ptr<CGenericPropertyPage> page = c.make(c.name);
        ASSERT_TRUE(host.OpenInFrame(*page));
        EXPECT_NE(page->GetDlgItem(static_cast<int>(c.someControl)), nullptr);
        EXPECT_THAT(page->GetCreationProblems(), IsEmpty());
    }
}

} // namespace
