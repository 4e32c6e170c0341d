// Pages that each hold a whole copy of the method's pump part write back only their own fields: edits
// made on several pages all reach the saved file, whatever order the pages are saved in, and a page
// with no change of its own neither marks the document modified nor undoes another page's edit.

#include "editor/PumpInitialConsFields.h"

#include "MethodDocumentViews.h"
#include "config/ConfigurationStore.h"
#include "editor/CInitialEventsPage.h"
#include "editor/CMethodTypePage.h"
#include "editor/CPumpInitialConsPage.h"
#include "platform/controls/ControlInput.h"
#include "resources/dialogs/PumpMethodPageIds.h"
#include "tests/config/DialogTest.h"
#include "tests/support/TemporaryFolder.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Three fields of the edited copy are set but the list names just the chart outputs, so flow and
// switch1 must stay at their defaults in the target.
TEST(PumpInitialConsFieldsTest, CopiesOnlyItsOwnFieldsAndTellsWhetherOneDiffered) {
    const PumpInitialConsFields chartOutputs{&PumpInitialCons::chartOutput1, &PumpInitialCons::chartOutput2};
    PumpInitialCons edited;
    edited.chartOutput2 = "Pressure";
    edited.flow = 12.0f;
    edited.switch1 = ActionOn;
    PumpInitialCons method;

    EXPECT_TRUE(chartOutputs.CopyInto(edited, method));
    EXPECT_EQ(method.chartOutput2, "Pressure");
    EXPECT_FLOAT_EQ(method.flow, PumpInitialCons().flow);
    EXPECT_EQ(method.switch1, PumpInitialCons().switch1);
    // The first copy made both chart outputs equal, so a second one reports no difference. A page
    // can use that answer to decide whether the document was modified.
    EXPECT_FALSE(chartOutputs.CopyInto(edited, method)) << "nothing differs any more";
}

// Modes 1 and 2 both fall through to the binary template; 3 gives the ternary and 4 the auxiliary
// pump one.
const char* InitialConditionsTemplate(int mode) {
    if (mode == 3)
        return CPumpInitialConsPage::ternaryTemplate;
    return mode == 4 ? CPumpInitialConsPage::auxiliaryPumpTemplate : CPumpInitialConsPage::binaryTemplate;
}

// Not a gtest Test itself, so that a suite can join it with either Test or TestWithParam without
// ending up with two Test bases.
class OwnFieldsTest : public DialogInput {
protected:
    // Members are destroyed in reverse order: the views go first, while the module and the session
    // they were made under are still there.
    TestSession session;
    StartedModule module;
    TemporaryFolder folder;
    MethodDocumentViews views;
};

// The order in which the three pages' views are opened, and so saved with the document.
class LostEditsTest : public OwnFieldsTest, public ::testing::TestWithParam<std::array<int, 3>> {};

// The views are all opened before the first edit, so each page has loaded the unedited pump part.
// When the document is saved, the second and third pages therefore write from copies that lack the
// edits saved before them. Writing back a whole copy would undo those edits.
TEST_P(LostEditsTest, EditsOnEveryPageReachTheSavedFileWhateverOrderThePagesAreSavedIn) {
    SetGradientMode(3);
    std::array<CGenericPropertyPage*, 3> pages{};
    for (const int kind : GetParam()) {
        CGenericPropertyPage* page = kind == 0 ? static_cast<CGenericPropertyPage*>(new CPumpInitialConsPage)
                                     : kind == 1 ? static_cast<CGenericPropertyPage*>(new CInitialEventsPage)
                                                 : static_cast<CGenericPropertyPage*>(new CMethodTypePage);
        // Stored by kind and not by opening order, so pages[0] is the initial conditions page even
        // when the order is 2, 1, 0 and it is opened last.
        pages[static_cast<std::size_t>(kind)] = page;
        views.OpenView({page});
    }
    Type(*pages[0], IDC_INITIAL_FLOW, "2.5");
    Type(*pages[0], IDC_INITIAL_COLUMN_NAME, "Capillary");
    ASSERT_TRUE(ControlInput::ChooseComboItem(Item(*pages[1], IDC_EVENTS_SWITCH_1), "On"));
    Click(*pages[2], IDC_METHOD_TYPE_WET_PRIME);

    const std::string path = folder.File("method.corvanmirel");
    ASSERT_TRUE(views.document->OnSaveDocument(path.c_str()));

    // Read back into a fresh method, so the values must have come through the file and not from
    // the document still in memory.
    CorvanMirelMethod saved;
    ASSERT_TRUE(saved.GetMethodFromDiskFile(path.c_str()));
    EXPECT_FLOAT_EQ(saved.pumpInitialCons->flow, 2.5f);
    EXPECT_EQ(saved.pumpInitialCons->columnName, "Capillary");
    EXPECT_EQ(saved.pumpInitialCons->switch1, ActionOn);
    EXPECT_EQ(saved.pumpInitialCons->methodType, CMethodTypePage::wetPrime);
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

// Three of the six orders are enough to have any two pages saved both ways round: 0, 1, 2 puts
// page 0 before page 2 and page 1 before page 2, and 2, 1, 0 turns each pair about.
INSTANTIATE_TEST_SUITE_P(Orders, LostEditsTest,
                         ::testing::Values(std::array<int, 3>{0, 1, 2}, std::array<int, 3>{2, 1, 0},
                                           std::array<int, 3>{1, 2, 0}));

class OwnFieldsFixture : public OwnFieldsTest, public ::testing::Test {};

TEST_F(OwnFieldsFixture, APageWithNoChangeOfItsOwnLeavesTheDocumentAsAnotherPageSavedIt) {
    SetGradientMode(2);
    auto* initialConditions = new CPumpInitialConsPage(CPumpInitialConsPage::binaryTemplate);
    CGenericPropertyView& first = views.OpenView({initialConditions});
    CGenericPropertyView& second = views.OpenView({new CMethodTypePage});
    Type(*initialConditions, IDC_INITIAL_PERCENT_B, "25");
    ASSERT_TRUE(first.SaveCurrentPage());
    ASSERT_TRUE(views.document->IsModified());
    // Cleared so that a flag found set later can only come from the second page's save.
    views.document->SetModifiedFlag(FALSE);

    // This page still holds the percentB from before the edit. Its save must compare and copy just
    // its own field, or it would put the old percentB back over 25 and set the flag again.
    ASSERT_TRUE(second.SaveCurrentPage()) << "loaded before the other page saved";

    EXPECT_FALSE(views.document->IsModified());
    EXPECT_FLOAT_EQ(views.PumpPart().percentB, 25.0f);
}

class NewMethodTest : public OwnFieldsTest, public ::testing::TestWithParam<int> {};

// Walking the tabs takes a new method through the controls of each page and back, so default
// values have to pass the pages' own range checks in each mode.
TEST_P(NewMethodTest, ANewMethodOpensOnEveryPageAndSavesWithNoMessage) {
    const int mode = GetParam();
    SetGradientMode(mode);
    CGenericPropertyView& view = views.OpenView({new CPumpInitialConsPage(InitialConditionsTemplate(mode)),
                                                 new CInitialEventsPage, new CMethodTypePage});
    // Tab 0 is shown at first, so the walk 1, 2, 0 leaves each page once, and leaving saves it. It
    // ends on page 0, which the document save then saves again.
    for (const int tab : {1, 2, 0}) {
        ASSERT_TRUE(MethodDocumentViews::ClickTab(view, tab));
        EXPECT_EQ(view.GetCurrentPageID(), tab);
    }
    EXPECT_TRUE(views.document->OnSaveDocument(folder.File("new.corvanmirel").c_str()));

    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
    // Compares the whole part, so a field that changed on its way through a control's text would
    // show up here.
    EXPECT_TRUE(views.PumpPart() == PumpInitialCons());
}

INSTANTIATE_TEST_SUITE_P(Modes, NewMethodTest, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Mode" + std::to_string(info.param);
                         });

} // namespace
