// The method type page: a method type click takes the page's data at once and the enabling follows
// it; the number of volumes is range-tested on every exchange from the controls; the purge C box is
// hidden where there is no solvent C, and its value still travels.

#include "editor/CMethodTypePage.h"

#include "MethodDocumentViews.h"
#include "config/ConfigurationStore.h"
#include "editor/CInitialEventsPage.h"
#include "platform/dialogs/DataExchangeMessages.h"
#include "resources/dialogs/PumpMethodPageIds.h"
#include "tests/config/DialogTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Expected for a whole number outside 1 to 10; text that is no integer gets enterInteger instead.
const std::string VolumesRange = DataExchangeMessages::IntegerBetween(1, 10);

// Has no GoogleTest base itself, so it can be combined with Test for plain cases and with
// TestWithParam for tables without a second Test base. Open has to run before the other helpers,
// which use the page and view it sets.
class MethodTypePageTest : public DialogInput {
protected:
    CMethodTypePage& Open(int mode = 3) {
        // Set before the page is opened, since the mode decides whether the purge C box shows. The
        // second page is there to give Leave a tab to go to.
        SetGradientMode(mode);
        page = new CMethodTypePage;
        view = &views.OpenView({page, new CInitialEventsPage});
        return *page;
    }
    // The page may refuse to be left, so the click counts only when page 1 is then the current
    // one.
    bool Leave() const { return MethodDocumentViews::ClickTab(*view, 1) && view->GetCurrentPageID() == 1; }
    bool Enabled(UINT id) const { return page->GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE; }
    bool Visible(UINT id) const { return page->GetDlgItem(static_cast<int>(id))->IsWindowVisible() != FALSE; }
    void Click(UINT id) const { DialogInput::Click(*page, id); }

    TestSession session;
    StartedModule module;
    MethodDocumentViews views;
    CMethodTypePage* page = nullptr;
    CGenericPropertyView* view = nullptr;
};

class MethodTypePageFixture : public MethodTypePageTest, public ::testing::Test {};

struct EnablingCase {
    const char* name;
    UINT clicked;
    bool runEventTable;
    bool wetPrimeControls;
};

class MethodTypeEnablingTest : public MethodTypePageTest, public ::testing::TestWithParam<EnablingCase> {};

TEST_P(MethodTypeEnablingTest, AClickedMethodTypeEnablesWhatItUses) {
    const EnablingCase& row = GetParam();
    Open();
    // From each other type, so that every change of state shows.
    for (const UINT before :
         {IDC_METHOD_TYPE_WET_PRIME, IDC_METHOD_TYPE_EQUILIBRATE, IDC_METHOD_TYPE_NORMAL}) {
        SCOPED_TRACE(before);
        // Each round starts from a known type, so the controls have to be switched both on and
        // off. For three of the four rows one round clicks the same type twice, which must leave
        // the state as it is.
        Click(before);
        Click(row.clicked);
        EXPECT_EQ(Enabled(IDC_METHOD_TYPE_RUN_EVENT_TABLE), row.runEventTable);
        for (const UINT id : {IDC_METHOD_TYPE_PURGE_A, IDC_METHOD_TYPE_PURGE_B, IDC_METHOD_TYPE_PURGE_C,
                              IDC_METHOD_TYPE_NUMBER_OF_VOLUMES})
            EXPECT_EQ(Enabled(id), row.wetPrimeControls) << id;
    }
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Types, MethodTypeEnablingTest,
    ::testing::Values(EnablingCase{"Normal", IDC_METHOD_TYPE_NORMAL, true, false},
                      EnablingCase{"ColumnCondition", IDC_METHOD_TYPE_COLUMN_CONDITION, true, false},
                      EnablingCase{"Equilibrate", IDC_METHOD_TYPE_EQUILIBRATE, false, false},
                      EnablingCase{"WetPrime", IDC_METHOD_TYPE_WET_PRIME, false, true}),
    [](const ::testing::TestParamInfo<EnablingCase>& info) { return std::string(info.param.name); });

TEST_F(MethodTypePageFixture, OpensWithTheStoredTypeEnabledAsItSays) {
    // Stored before Open, because the page reads the document's part as it opens.
    views.PumpPart().methodType = CMethodTypePage::equilibrateMethod;
    Open();
    EXPECT_EQ(::SendMessage(Item(*page, IDC_METHOD_TYPE_EQUILIBRATE), BM_GETCHECK), BST_CHECKED);
    EXPECT_FALSE(Enabled(IDC_METHOD_TYPE_RUN_EVENT_TABLE));
    EXPECT_FALSE(Enabled(IDC_METHOD_TYPE_NUMBER_OF_VOLUMES));
}

TEST_F(MethodTypePageFixture, AfterTheFirstExchangeThePurgeBoxesNameOnlyTheirSolvent) {
    Open();
    EXPECT_EQ(TextOf(*page, IDC_METHOD_TYPE_PURGE_A), "Solvent &A");
    EXPECT_EQ(TextOf(*page, IDC_METHOD_TYPE_PURGE_B), "Solvent &B");
    EXPECT_EQ(TextOf(*page, IDC_METHOD_TYPE_PURGE_C), "Solvent &C");
}

TEST_F(MethodTypePageFixture, AWetPrimeIsStoredWithItsSolventsAndVolumes) {
    Open();
    // Comes first: the purge boxes and the volumes edit are enabled only for a wet prime. Typing
    // 10 below tests the upper end of the allowed range.
    Click(IDC_METHOD_TYPE_WET_PRIME);
    Click(IDC_METHOD_TYPE_PURGE_A);
    Click(IDC_METHOD_TYPE_PURGE_C);
    DialogInput::Type(*page, IDC_METHOD_TYPE_NUMBER_OF_VOLUMES, "10");
    ASSERT_TRUE(Leave());

    const PumpInitialCons& part = views.PumpPart();
    EXPECT_EQ(part.methodType, CMethodTypePage::wetPrime);
    EXPECT_EQ(part.purgeA, TRUE);
    EXPECT_EQ(part.purgeB, FALSE);
    EXPECT_EQ(part.purgeC, TRUE);
    EXPECT_EQ(part.numberOfVolumes, 10);
    EXPECT_EQ(part.runEventTable, TRUE) << "a disabled box keeps its value";
}

struct VolumesCase {
    const char* name;
    const char* typed;
    std::string message;
};

class MethodTypeVolumesTest : public MethodTypePageTest, public ::testing::TestWithParam<VolumesCase> {};

TEST_P(MethodTypeVolumesTest, RefusesVolumesThatAreNoIntegerFrom1To10) {
    const VolumesCase& row = GetParam();
    Open();
    Click(IDC_METHOD_TYPE_WET_PRIME);
    DialogInput::Type(*page, IDC_METHOD_TYPE_NUMBER_OF_VOLUMES, row.typed);
    // Announced before leaving, because the box comes up inside Leave. The refusal keeps page 0
    // shown with the focus in the refused edit, and the document still holds 1 volume and the
    // normal type although wet prime was clicked.
    session.ExpectMessageBox(row.message, MB_OK | MB_ICONEXCLAMATION, IDOK);

    EXPECT_FALSE(Leave());
    EXPECT_EQ(view->GetCurrentPageID(), 0);
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetSafeHwnd(), Item(*page, IDC_METHOD_TYPE_NUMBER_OF_VOLUMES));
    EXPECT_EQ(views.PumpPart().numberOfVolumes, 1);
    EXPECT_EQ(views.PumpPart().methodType, CMethodTypePage::normalMethod);
}

// 0 and 11 lie just outside the range and get the range message. The others fail as integers
// first: "0x5" is not read as hexadecimal, and "2.5" is not rounded to 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, MethodTypeVolumesTest,
    ::testing::Values(VolumesCase{"Zero", "0", VolumesRange}, VolumesCase{"Eleven", "11", VolumesRange},
                      VolumesCase{"Hexadecimal", "0x5", DataExchangeMessages::enterInteger},
                      VolumesCase{"Nan", "nan", DataExchangeMessages::enterInteger},
                      VolumesCase{"Infinity", "-inf", DataExchangeMessages::enterInteger},
                      VolumesCase{"Word", "five", DataExchangeMessages::enterInteger},
                      VolumesCase{"Fraction", "2.5", DataExchangeMessages::enterInteger}),
    [](const ::testing::TestParamInfo<VolumesCase>& info) { return std::string(info.param.name); });

class MethodTypeStoredVolumesTest : public MethodTypePageTest, public ::testing::TestWithParam<int> {};

// The page opens on the normal type, which disables the edit, yet its text is still read on
// leaving; a stored 0 or 11 therefore keeps the page from being left.
TEST_P(MethodTypeStoredVolumesTest, StoredVolumesOutOfRangeAreRefusedAlsoWhenTheEditIsDisabled) {
    views.PumpPart().numberOfVolumes = GetParam();
    Open();
    ASSERT_FALSE(Enabled(IDC_METHOD_TYPE_NUMBER_OF_VOLUMES));
    session.ExpectMessageBox(VolumesRange, IDOK);

    EXPECT_FALSE(Leave());
    EXPECT_EQ(view->GetCurrentPageID(), 0);
}

INSTANTIATE_TEST_SUITE_P(Volumes, MethodTypeStoredVolumesTest, ::testing::Values(0, 11));

TEST_F(MethodTypePageFixture, AMethodTypeClickTakesTheDataAtOnceAndTestsTheVolumes) {
    views.PumpPart().numberOfVolumes = 0;
    Open();
    // The one box comes from the click itself, with no attempt to leave: the click takes the
    // page's data, and the stored 0 volumes fail the range.
    session.ExpectMessageBox(VolumesRange, IDOK);
    Click(IDC_METHOD_TYPE_WET_PRIME);
    EXPECT_EQ(session.MessageBoxes().Count(), 1u);
}

struct PurgeCCase {
    int mode;
    bool shown;
};

class MethodTypePurgeCTest : public MethodTypePageTest, public ::testing::TestWithParam<PurgeCCase> {};

TEST_P(MethodTypePurgeCTest, ThePurgeCBoxIsShownOnlyWithASolventCAndItsValueTravelsAlways) {
    // Seeded in the document, so in modes 1 and 2 the hidden box has to carry TRUE through loading
    // and storing. The wet prime stored as well shows that the page did write its data back.
    views.PumpPart().purgeC = TRUE;
    Open(GetParam().mode);
    EXPECT_EQ(Visible(IDC_METHOD_TYPE_PURGE_C), GetParam().shown);
    EXPECT_TRUE(Visible(IDC_METHOD_TYPE_PURGE_A));
    Click(IDC_METHOD_TYPE_WET_PRIME);
    ASSERT_TRUE(Leave());
    EXPECT_EQ(views.PumpPart().purgeC, TRUE);
    EXPECT_EQ(views.PumpPart().methodType, CMethodTypePage::wetPrime);
}

INSTANTIATE_TEST_SUITE_P(Modes, MethodTypePurgeCTest,
                         ::testing::Values(PurgeCCase{1, false}, PurgeCCase{2, false}, PurgeCCase{3, true},
                                           PurgeCCase{4, true}),
                         [](const ::testing::TestParamInfo<PurgeCCase>& info) {
                             // Gives names such as Mode3, so a failure tells its gradient mode.
                             return "Mode" + std::to_string(info.param.mode);
                         });

} // namespace
