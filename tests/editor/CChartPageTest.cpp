// The chart recording page on a method document: the signal names offered, a stored name shown,
// a typed text stored as typed, and only the page's own two fields written back.

#include "editor/CChartPage.h"

#include "MethodDocumentViews.h"
#include "editor/CInitialEventsPage.h"
#include "resources/dialogs/SamplerMethodPageIds.h"
#include "tests/config/DialogTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class ChartPageTest : public ::testing::Test, public DialogInput {
protected:
    CChartPage& Open() {
        page = new CChartPage;
        view = &views.OpenView({page, new CInitialEventsPage});
        return *page;
    }
    bool Leave() const { return MethodDocumentViews::ClickTab(*view, 1) && view->GetCurrentPageID() == 1; }

    TestSession session;
    StartedModule module;
    MethodDocumentViews views;
    CChartPage* page = nullptr;
    CGenericPropertyView* view = nullptr;
};

TEST_F(ChartPageTest, BothListsOfferTheSevenSignalsInOrder) {
    Open();
    const std::vector<std::string> names = {"None",      "Flow",      "Pressure",   "Percent A",
                                            "Percent B", "Percent C", "Column Temp"};
    EXPECT_EQ(ComboItems(*page, IDC_CHART_OUTPUT_1), names);
    EXPECT_EQ(ComboItems(*page, IDC_CHART_OUTPUT_2), names);
}

TEST_F(ChartPageTest, OpensWithTheStoredSignalsShown) {
    views.PumpPart().chartOutput1 = "Flow";
    views.PumpPart().chartOutput2 = "Column Temp";
    Open();
    EXPECT_EQ(TextOf(*page, IDC_CHART_OUTPUT_1), "Flow");
    EXPECT_EQ(TextOf(*page, IDC_CHART_OUTPUT_2), "Column Temp");
    ASSERT_TRUE(Leave());
    EXPECT_FALSE(views.document->IsModified());
}

TEST_F(ChartPageTest, ATypedTextIsStoredAsTyped) {
    Open();
    Type(*page, IDC_CHART_OUTPUT_1, "Presure");
    ASSERT_TRUE(ControlInput::ChooseComboItem(Item(*page, IDC_CHART_OUTPUT_2), "Percent B"));
    ASSERT_TRUE(Leave());
    EXPECT_EQ(views.PumpPart().chartOutput1, "Presure");
    EXPECT_EQ(views.PumpPart().chartOutput2, "Percent B");
    EXPECT_TRUE(views.document->IsModified());
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

TEST_F(ChartPageTest, SavesOnlyItsOwnFields) {
    Open();
    Type(*page, IDC_CHART_OUTPUT_1, "Flow");
    // Another page's field changes in the document after the chart page was loaded.
    views.PumpPart().flow = 12.5f;
    ASSERT_TRUE(Leave());
    EXPECT_EQ(views.PumpPart().chartOutput1, "Flow");
    EXPECT_EQ(views.PumpPart().flow, 12.5f);
}

} // namespace
