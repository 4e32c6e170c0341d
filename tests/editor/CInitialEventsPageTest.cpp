// The initial events page: each drop-down list shows the stored action code as its item and stores
// the chosen item as its code; codes without an item of their own come back as the last item's.

#include "editor/CInitialEventsPage.h"

#include "MethodDocumentViews.h"
#include "editor/CMethodTypePage.h"
#include "platform/controls/ControlInput.h"
#include "resources/dialogs/PumpMethodPageIds.h"
#include "tests/config/DialogTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using ::testing::ElementsAre;

// Not derived from ::testing::Test, because it is shared by a plain fixture and by a parameterised
// one. TestWithParam brings in Test itself, and a second Test base would make the class ambiguous.
class InitialEventsPageTest : public DialogInput {
protected:
    CInitialEventsPage& Open() {
        // The page under test is tab 0. The method type page serves as tab 1, so that there is
        // somewhere to go when the page is left. Open has to run before Leave or Shown, which use
        // the pointers set here.
        page = new CInitialEventsPage;
        view = &views.OpenView({page, new CMethodTypePage});
        return *page;
    }
    // Leaving by a tab click is what makes the page store its controls. A page that refuses its
    // data stays shown, so the id of the current page is tested along with the click.
    bool Leave() const { return MethodDocumentViews::ClickTab(*view, 1) && view->GetCurrentPageID() == 1; }
    // The text of the item the list shows.
    std::string Shown(UINT id) const {
        // The answer is CB_ERR, which is -1, when no item is selected. It must stay signed until
        // it has been tested, or -1 would turn into a huge index.
        const LRESULT item = ::SendMessage(Item(*page, id), CB_GETCURSEL);
        const std::vector<std::string> items = ComboItems(*page, id);
        return item >= 0 && item < static_cast<LRESULT>(items.size()) ? items[static_cast<std::size_t>(item)]
                                                                      : "<none>";
    }

    // The order counts: the session and the module exist before the views are made and outlast
    // them, as members are destroyed in reverse.
    TestSession session;
    StartedModule module;
    MethodDocumentViews views;
    CInitialEventsPage* page = nullptr;
    CGenericPropertyView* view = nullptr;
};

// Joins the shared helpers with ::testing::Test for the tests that take no parameter.
class InitialEventsPageFixture : public InitialEventsPageTest, public ::testing::Test {};

TEST_F(InitialEventsPageFixture, OffersTheTemplatesItemsWithTheDiverterHidden) {
    Open();
    EXPECT_THAT(ComboItems(*page, IDC_EVENTS_SWITCH_1), ElementsAre("On", "Off", "No Change"));
    EXPECT_THAT(ComboItems(*page, IDC_EVENTS_SWITCH_2), ElementsAre("On", "Off", "No Change"));
    EXPECT_THAT(ComboItems(*page, IDC_EVENTS_STREAM_SELECT), ElementsAre("Position 1", "Position 2"));
    EXPECT_THAT(ComboItems(*page, IDC_EVENTS_VENT_VALVE), ElementsAre("System", "Vent"));
    EXPECT_THAT(ComboItems(*page, IDC_EVENTS_DIVERTER), ElementsAre("MS", "Waste"));
    // A visible neighbour shows that the page itself is on screen, so the hidden diverter below is
    // hidden by its own state and not by its parent's.
    EXPECT_TRUE(page->GetDlgItem(IDC_EVENTS_SWITCH_1)->IsWindowVisible());
    EXPECT_FALSE(page->GetDlgItem(IDC_EVENTS_DIVERTER)->IsWindowVisible());
}

// One stored code with the item it should show and the code it should come back as.
struct CodeCase {
    const char* name;
    UINT list;
    // A pointer to member, so one test body can read and write the switches, the vent valve and
    // the stream selector alike.
    ActionType PumpInitialCons::*field;
    // Kept as a plain int, since some rows hold codes for which the list has no item, such as 99
    // for the stream selector.
    int stored;
    const char* shown;
    ActionType saved;
};

class InitialEventsCodeTest : public InitialEventsPageTest, public ::testing::TestWithParam<CodeCase> {};

TEST_P(InitialEventsCodeTest, ShowsTheStoredCodeAsItsItemAndStoresTheItemsCode) {
    const CodeCase& row = GetParam();
    // Set before Open, because the lists are filled from the method when the page opens. The
    // member access binds tighter than .*, so row.field is taken first and no brackets are needed.
    views.PumpPart().*row.field = static_cast<ActionType>(row.stored);
    Open();
    EXPECT_EQ(Shown(row.list), row.shown);

    ASSERT_TRUE(Leave());
    EXPECT_EQ(views.PumpPart().*row.field, row.saved);
    // Leaving without touching a list marks the document only if the code itself changed. Stored 4
    // in switch 2 comes back as 4 and leaves it unmodified; stored 3 in switch 1 comes back as 4
    // and marks it.
    EXPECT_EQ(views.document->IsModified(), row.saved != row.stored);
}

// For each list there are rows for codes with an item of their own and at least one without. Codes
// 2 and 3 have no item in the switch lists, so they show "No Change", the last one; 0 in the vent
// valve shows "Vent" for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Codes, InitialEventsCodeTest,
    ::testing::Values(
        CodeCase{"Switch1On", IDC_EVENTS_SWITCH_1, &PumpInitialCons::switch1, 0, "On", ActionOn},
        CodeCase{"Switch1Off", IDC_EVENTS_SWITCH_1, &PumpInitialCons::switch1, 1, "Off", ActionOff},
        CodeCase{"Switch1Toggle", IDC_EVENTS_SWITCH_1, &PumpInitialCons::switch1, 2, "No Change",
                 ActionNoChange},
        CodeCase{"Switch1Pulse", IDC_EVENTS_SWITCH_1, &PumpInitialCons::switch1, 3, "No Change",
                 ActionNoChange},
        CodeCase{"Switch2NoChange", IDC_EVENTS_SWITCH_2, &PumpInitialCons::switch2, 4, "No Change",
                 ActionNoChange},
        CodeCase{"Switch2Toggle", IDC_EVENTS_SWITCH_2, &PumpInitialCons::switch2, 2, "No Change",
                 ActionNoChange},
        CodeCase{"VentSystem", IDC_EVENTS_VENT_VALVE, &PumpInitialCons::ventValve, 20, "System",
                 ActionVentToSystem},
        CodeCase{"VentVent", IDC_EVENTS_VENT_VALVE, &PumpInitialCons::ventValve, 21, "Vent",
                 ActionVentToVent},
        CodeCase{"VentOther", IDC_EVENTS_VENT_VALVE, &PumpInitialCons::ventValve, 0, "Vent",
                 ActionVentToVent},
        CodeCase{"StreamPosition1", IDC_EVENTS_STREAM_SELECT, &PumpInitialCons::streamSelect, 13,
                 "Position 1", ActionStreamPosition1},
        CodeCase{"StreamPosition2", IDC_EVENTS_STREAM_SELECT, &PumpInitialCons::streamSelect, 14,
                 "Position 2", ActionStreamPosition2},
        CodeCase{"StreamOther", IDC_EVENTS_STREAM_SELECT, &PumpInitialCons::streamSelect, 99, "Position 2",
                 ActionStreamPosition2}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST_F(InitialEventsPageFixture, ChosenItemsAreStoredAsTheirCodes) {
    // Both switches start with codes other than the ones chosen below, so an exchange that stored
    // nothing would fail.
    views.PumpPart().switch1 = ActionOff;
    views.PumpPart().switch2 = ActionOn;
    Open();
    ASSERT_TRUE(ControlInput::ChooseComboItem(Item(*page, IDC_EVENTS_SWITCH_1), "On"));
    // "No Change" is the third item, at index 2. A page that stored the index in place of the code
    // would write 2 here.
    ASSERT_TRUE(ControlInput::ChooseComboItem(Item(*page, IDC_EVENTS_SWITCH_2), "No Change"));
    ASSERT_TRUE(ControlInput::ChooseComboItem(Item(*page, IDC_EVENTS_VENT_VALVE), "Vent"));
    ASSERT_TRUE(ControlInput::ChooseComboItem(Item(*page, IDC_EVENTS_STREAM_SELECT), "Position 2"));

    ASSERT_TRUE(Leave());
    EXPECT_EQ(views.PumpPart().switch1, ActionOn);
    EXPECT_EQ(views.PumpPart().switch2, ActionNoChange) << "No Change is 4, never the toggle's 2";
    EXPECT_EQ(views.PumpPart().ventValve, ActionVentToVent);
    EXPECT_EQ(views.PumpPart().streamSelect, ActionStreamPosition2);
    EXPECT_TRUE(views.document->IsModified());
}

TEST_F(InitialEventsPageFixture, TheDiverterKeepsItsStoredCodeThroughEveryExchange) {
    views.PumpPart().diverter = ActionPulse;
    Open();
    // The choice is made in the hidden list through its window. If this list were stored like the
    // others, leaving the page would replace the pulse code.
    ASSERT_TRUE(ControlInput::ChooseComboItem(Item(*page, IDC_EVENTS_DIVERTER), "MS"));
    // A change to a visible list in the same exchange. It is checked at the end and proves that
    // the controls really were stored.
    ASSERT_TRUE(ControlInput::ChooseComboItem(Item(*page, IDC_EVENTS_SWITCH_1), "Off"));
    ASSERT_TRUE(Leave());
    // Coming back and leaving once more adds a second load and store, so a code lost in either
    // direction would show.
    ASSERT_TRUE(MethodDocumentViews::ClickTab(*view, 0));
    ASSERT_TRUE(Leave());
    EXPECT_EQ(views.PumpPart().diverter, ActionPulse);
    EXPECT_EQ(views.PumpPart().switch1, ActionOff);
}

} // namespace
