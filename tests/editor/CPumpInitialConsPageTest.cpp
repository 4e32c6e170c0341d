// The pump initial conditions page in its three layouts, on a method document as the host shows it,
// driven by typing and clicking: every range, the B + C total, the gradient mode re-read at every
// exchange, and fields whose control the shown layout lacks.

#include "editor/CPumpInitialConsPage.h"

#include "MethodDocumentViews.h"
#include "config/ConfigurationStore.h"
#include "editor/CInitialEventsPage.h"
#include "platform/dialogs/DataExchangeMessages.h"
#include "resources/dialogs/PumpMethodPageIds.h"
#include "tests/config/DialogTest.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Setting the gradient mode and opening the page loads the controls from the document's pump part,
// so a test that needs stored values writes them into that part first. Typing and clicking then
// change the controls alone. Clicking the second tab starts the exchange, which either stores the
// fields and leaves, or shows a message, stays on the page and focuses the refused control. The
// tests judge the result by the pump part, the current tab, the focus and the message boxes
// counted by the session. One shared base does the opening, typing and leaving for both the single
// tests and the two tables of cases.
const char* const Binary = CPumpInitialConsPage::binaryTemplate;
const char* const Ternary = CPumpInitialConsPage::ternaryTemplate;
const char* const AuxiliaryPump = CPumpInitialConsPage::auxiliaryPumpTemplate;

// Does not derive from a gtest class, so that the same helpers can be joined with ::testing::Test
// for single tests and with TestWithParam for the tables. Deriving from ::testing::Test here would
// give the parameterised classes that base twice.
class PumpInitialConsPageTest : public DialogInput {
protected:
    // The page on `templateName` in gradient mode `mode`, in a view with the initial events page after it.
    CPumpInitialConsPage& Open(int mode, const char* templateName) {
        // The mode is not handed to the page, which looks it up at each exchange. It has to be in
        // place before the view opens, because opening already runs the first exchange towards the
        // controls.
        SetGradientMode(mode);
        page = new CPumpInitialConsPage(templateName);
        // The second page is there only to give Leave a tab to go to. The page under test is at
        // index 0 and the events page at index 1.
        view = &views.OpenView({page, new CInitialEventsPage});
        return *page;
    }
    // Clicks the next tab; true when the page was left.
    bool Leave() const { return MethodDocumentViews::ClickTab(*view, 1) && view->GetCurrentPageID() == 1; }
    // The qualification is needed: this overload hides the inherited one, and an unqualified call
    // with the page as first argument would not compile.
    void Type(UINT id, const std::string& text) const { DialogInput::Type(*page, id, text); }
    std::string Shown(UINT id) const { return TextOf(*page, id); }
    // Returns a null handle when no window object has the focus, so a comparison with a control
    // fails as an ordinary expectation instead of dereferencing null.
    HWND Focused() const { return CWnd::GetFocus() != nullptr ? CWnd::GetFocus()->GetSafeHwnd() : nullptr; }
    bool Checked(UINT id) const { return ::SendMessage(Item(*page, id), BM_GETCHECK) == BST_CHECKED; }

    // Members are built in this order and destroyed in reverse, so the views open within a running
    // session and module and are gone before either ends.
    TestSession session;
    StartedModule module;
    MethodDocumentViews views;
    CPumpInitialConsPage* page = nullptr;
    CGenericPropertyView* view = nullptr;
};

class PumpInitialConsPageFixture : public PumpInitialConsPageTest, public ::testing::Test {};

// One row of the range table. Each row pairs a mode with its own layout: 2 with Binary, 3 with
// Ternary, 4 with AuxiliaryPump. Mismatched pairs are the business of OtherModeCase.
struct RangeCase {
    // Becomes part of the gtest name, so it must be unique in the table and hold only letters,
    // digits and underscores. That is why 999.99 is written RunTime999_99.
    const char* name;
    int mode;
    const char* templateName;
    // Typed in list order, which does not decide what is reported. FirstFailureReported types the
    // column temperature 1 before the run time 1000, and the message is still the one for the run
    // time.
    std::vector<std::pair<UINT, const char*>> typed;
    // Empty when the page takes the values.
    std::string message;
    // The control that must hold the focus after a refusal. For a B + C total over 100 this is
    // percent C, although either value could be lowered. It is not looked at when the message is
    // empty.
    UINT refusedControl = 0;
};

// Takes text, not numbers, because the limits appear in the message with the decimals of their
// field, such as 0.000 for a flow and 9.0 for a temperature. A limit can also come from another
// field: an auxiliary low pressure typed as 3000 turns the range of the auxiliary high pressure
// into 3000.0 to 5000.0.
std::string Between(const char* minimum, const char* maximum) {
    return DataExchangeMessages::NumberBetween(minimum, maximum);
}

class PumpInitialConsRangeTest : public PumpInitialConsPageTest,
                                 public ::testing::TestWithParam<RangeCase> {};

// Handles accepted and refused rows alike, with the empty message choosing the branch. Fields a
// row does not type keep the loaded defaults, which are valid, so the outcome depends on the typed
// ones alone.
TEST_P(PumpInitialConsRangeTest, RefusesAValueOutOfItsRangeKeepingThePageAndItsControlFocused) {
    const RangeCase& row = GetParam();
    Open(row.mode, row.templateName);
    for (const auto& [id, text] : row.typed)
        Type(id, text);
    // The expected box and its answer must be registered before leaving, since the box comes up
    // inside the tab click.
    if (!row.message.empty())
        session.ExpectMessageBox(row.message, MB_OK | MB_ICONEXCLAMATION, IDOK);

    const bool left = Leave();

    if (row.message.empty()) {
        EXPECT_TRUE(left);
        // An accepted page has to be silent as well: a box followed by leaving anyway would pass
        // the check above.
        EXPECT_EQ(session.MessageBoxes().Count(), 0u);
        return;
    }
    EXPECT_FALSE(left);
    EXPECT_EQ(view->GetCurrentPageID(), 0);
    // Compares window handles. The focus has to be on the refused field itself, not just somewhere
    // on the page.
    EXPECT_EQ(Focused(), Item(*page, row.refusedControl));
    // Compares with a default part, which works because no row changes the document before
    // opening. It catches partial storing: with B 60 and C 50, B is valid by itself, yet it must
    // not be stored when the total of 110 is refused.
    EXPECT_TRUE(views.PumpPart() == PumpInitialCons()) << "nothing of a refused page reaches the method";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PumpInitialConsRangeTest,
    ::testing::Values(
        RangeCase{"TernaryBAndCOver100",
                  3,
                  Ternary,
                  {{IDC_INITIAL_PERCENT_B, "60"}, {IDC_INITIAL_PERCENT_C, "50"}},
                  CPumpInitialConsPage::totalExceededMessage,
                  IDC_INITIAL_PERCENT_C},
        RangeCase{"TernaryBAndCAt100",
                  3,
                  Ternary,
                  {{IDC_INITIAL_PERCENT_B, "60"}, {IDC_INITIAL_PERCENT_C, "40"}},
                  "",
                  0},
        RangeCase{"PercentCOver100",
                  3,
                  Ternary,
                  {{IDC_INITIAL_PERCENT_C, "100.1"}},
                  Between("0.0", "100.0"),
                  IDC_INITIAL_PERCENT_C},
        RangeCase{"PercentBOver100",
                  2,
                  Binary,
                  {{IDC_INITIAL_PERCENT_B, "100.1"}},
                  Between("0.0", "100.0"),
                  IDC_INITIAL_PERCENT_B},
        RangeCase{"AuxiliaryHighBelowAuxiliaryLow",
                  4,
                  AuxiliaryPump,
                  {{IDC_INITIAL_AUX_LOW_PRESSURE, "3000"}, {IDC_INITIAL_AUX_HIGH_PRESSURE, "2000"}},
                  Between("3000.0", "5000.0"),
                  IDC_INITIAL_AUX_HIGH_PRESSURE},
        RangeCase{"MainHighBelowMainLow",
                  4,
                  AuxiliaryPump,
                  {{IDC_INITIAL_LOW_PRESSURE, "3000"}, {IDC_INITIAL_HIGH_PRESSURE, "2000"}},
                  "",
                  0},
        RangeCase{"ColumnTemperatureBelow9",
                  2,
                  Binary,
                  {{IDC_INITIAL_COLUMN_TEMPERATURE, "8.9"}},
                  Between("9.0", "65.0"),
                  IDC_INITIAL_COLUMN_TEMPERATURE},
        RangeCase{"ColumnTemperature9", 2, Binary, {{IDC_INITIAL_COLUMN_TEMPERATURE, "9.0"}}, "", 0},
        RangeCase{"ColumnTemperature65", 2, Binary, {{IDC_INITIAL_COLUMN_TEMPERATURE, "65.0"}}, "", 0},
        RangeCase{"ColumnTemperatureOver65",
                  3,
                  Ternary,
                  {{IDC_INITIAL_COLUMN_TEMPERATURE, "65.1"}},
                  Between("9.0", "65.0"),
                  IDC_INITIAL_COLUMN_TEMPERATURE},
        RangeCase{"RunTime999_99", 2, Binary, {{IDC_INITIAL_RUN_TIME, "999.99"}}, "", 0},
        RangeCase{"RunTime1000",
                  2,
                  Binary,
                  {{IDC_INITIAL_RUN_TIME, "1000"}},
                  Between("0.00", "999.99"),
                  IDC_INITIAL_RUN_TIME},
        RangeCase{"FlowOver40",
                  2,
                  Binary,
                  {{IDC_INITIAL_FLOW, "40.001"}},
                  Between("0.000", "40.000"),
                  IDC_INITIAL_FLOW},
        RangeCase{"FlowBelow0",
                  4,
                  AuxiliaryPump,
                  {{IDC_INITIAL_FLOW, "-0.5"}},
                  Between("0.000", "40.000"),
                  IDC_INITIAL_FLOW},
        RangeCase{"LowPressureOver4500",
                  2,
                  Binary,
                  {{IDC_INITIAL_LOW_PRESSURE, "4500.1"}},
                  Between("0.0", "4500.0"),
                  IDC_INITIAL_LOW_PRESSURE},
        RangeCase{"HighPressureOver5000",
                  3,
                  Ternary,
                  {{IDC_INITIAL_HIGH_PRESSURE, "5001"}},
                  Between("0.0", "5000.0"),
                  IDC_INITIAL_HIGH_PRESSURE},
        RangeCase{"ColumnRangeOver20",
                  2,
                  Binary,
                  {{IDC_INITIAL_COLUMN_RANGE, "20.5"}},
                  Between("0.0", "20.0"),
                  IDC_INITIAL_COLUMN_RANGE},
        RangeCase{"AuxiliaryFlowOver40",
                  4,
                  AuxiliaryPump,
                  {{IDC_INITIAL_AUX_FLOW, "41"}},
                  Between("0.000", "40.000"),
                  IDC_INITIAL_AUX_FLOW},
        RangeCase{"AuxiliaryLowOver4500",
                  4,
                  AuxiliaryPump,
                  {{IDC_INITIAL_AUX_LOW_PRESSURE, "4501"}},
                  Between("0.0", "4500.0"),
                  IDC_INITIAL_AUX_LOW_PRESSURE},
        // The first failing field in exchange order is the one reported.
        RangeCase{"FirstFailureReported",
                  2,
                  Binary,
                  {{IDC_INITIAL_COLUMN_TEMPERATURE, "1"}, {IDC_INITIAL_RUN_TIME, "1000"}},
                  Between("0.00", "999.99"),
                  IDC_INITIAL_RUN_TIME},
        // Texts a lenient reader would take for numbers: refused with the field's range message.
        RangeCase{"PercentBNan",
                  2,
                  Binary,
                  {{IDC_INITIAL_PERCENT_B, "nan"}},
                  Between("0.0", "100.0"),
                  IDC_INITIAL_PERCENT_B},
        RangeCase{
            "FlowInf", 2, Binary, {{IDC_INITIAL_FLOW, "inf"}}, Between("0.000", "40.000"), IDC_INITIAL_FLOW},
        RangeCase{"RunTimeHexadecimal",
                  2,
                  Binary,
                  {{IDC_INITIAL_RUN_TIME, "0x10"}},
                  Between("0.00", "999.99"),
                  IDC_INITIAL_RUN_TIME},
        RangeCase{"LowPressureMinusInfinity",
                  3,
                  Ternary,
                  {{IDC_INITIAL_LOW_PRESSURE, " -Infinity "}},
                  Between("0.0", "4500.0"),
                  IDC_INITIAL_LOW_PRESSURE},
        RangeCase{"HighPressureHexadecimalFloat",
                  2,
                  Binary,
                  {{IDC_INITIAL_HIGH_PRESSURE, "0X1p3"}},
                  Between("0.0", "5000.0"),
                  IDC_INITIAL_HIGH_PRESSURE},
        RangeCase{"PercentCNan",
                  3,
                  Ternary,
                  {{IDC_INITIAL_PERCENT_C, "NaN"}},
                  Between("0.0", "100.0"),
                  IDC_INITIAL_PERCENT_C},
        RangeCase{"ColumnTemperaturePlusInf",
                  4,
                  AuxiliaryPump,
                  {{IDC_INITIAL_COLUMN_TEMPERATURE, "+inf"}},
                  Between("9.0", "65.0"),
                  IDC_INITIAL_COLUMN_TEMPERATURE},
        RangeCase{"ColumnRangeNanWithPayload",
                  2,
                  Binary,
                  {{IDC_INITIAL_COLUMN_RANGE, "nan(1)"}},
                  Between("0.0", "20.0"),
                  IDC_INITIAL_COLUMN_RANGE},
        RangeCase{"AuxiliaryFlowHexadecimal",
                  4,
                  AuxiliaryPump,
                  {{IDC_INITIAL_AUX_FLOW, "0x1"}},
                  Between("0.000", "40.000"),
                  IDC_INITIAL_AUX_FLOW},
        RangeCase{"AuxiliaryHighInf",
                  4,
                  AuxiliaryPump,
                  {{IDC_INITIAL_AUX_HIGH_PRESSURE, "inf"}},
                  Between("0.0", "5000.0"),
                  IDC_INITIAL_AUX_HIGH_PRESSURE},
        // Other text is no number at all, as the inlet utilities say.
        RangeCase{"FlowNotANumber",
                  2,
                  Binary,
                  {{IDC_INITIAL_FLOW, "fast"}},
                  DataExchangeMessages::enterNumber,
                  IDC_INITIAL_FLOW},
        RangeCase{"FlowEmpty",
                  2,
                  Binary,
                  {{IDC_INITIAL_FLOW, ""}},
                  DataExchangeMessages::enterNumber,
                  IDC_INITIAL_FLOW}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// Fields not set here, such as the name A1, the high pressure 4000.0 and the column range 2.0,
// show the defaults of the pump part.
TEST_F(PumpInitialConsPageFixture, ShowsTheMethodWithEachFieldsDecimals) {
    // A reference into the document, so these assignments are what the page loads. They must come
    // before Open, as later changes would not reach the controls by themselves.
    PumpInitialCons& part = views.PumpPart();
    // Counts from zero: 1 is the A2 button.
    part.selectedSolventA = 1;
    part.pumpSynchronisation = TRUE;
    part.solventNameA2 = "Water";
    part.solventNameB = "Acetonitrile";
    part.solventNameC = "Methanol";
    // Has more decimals than the field shows, so 12.34 must appear as 12.3.
    part.percentB = 12.34f;
    part.percentC = 7.0f;
    part.flow = 1.5f;
    // Checks rounding against cutting off: two decimals of 25.126 give 25.13, where truncation
    // would give 25.12.
    part.runTime = 25.126f;
    part.lowPressure = 50.0f;
    part.columnTemperature = 40.0f;
    part.columnName = "C18";
    Open(3, Ternary);

    EXPECT_FALSE(Checked(IDC_INITIAL_SELECT_A1));
    EXPECT_TRUE(Checked(IDC_INITIAL_SELECT_A2));
    EXPECT_TRUE(Checked(IDC_INITIAL_PUMP_SYNCHRONISATION));
    EXPECT_EQ(Shown(IDC_INITIAL_NAME_A1), "A1");
    EXPECT_EQ(Shown(IDC_INITIAL_NAME_A2), "Water");
    EXPECT_EQ(Shown(IDC_INITIAL_NAME_B), "Acetonitrile");
    EXPECT_EQ(Shown(IDC_INITIAL_NAME_C), "Methanol");
    EXPECT_EQ(Shown(IDC_INITIAL_PERCENT_B), "12.3");
    EXPECT_EQ(Shown(IDC_INITIAL_PERCENT_C), "7.0");
    EXPECT_EQ(Shown(IDC_INITIAL_FLOW), "1.500");
    EXPECT_EQ(Shown(IDC_INITIAL_RUN_TIME), "25.13");
    EXPECT_EQ(Shown(IDC_INITIAL_LOW_PRESSURE), "50.0");
    EXPECT_EQ(Shown(IDC_INITIAL_HIGH_PRESSURE), "4000.0");
    EXPECT_EQ(Shown(IDC_INITIAL_COLUMN_TEMPERATURE), "40.0");
    EXPECT_EQ(Shown(IDC_INITIAL_COLUMN_RANGE), "2.0");
    EXPECT_EQ(Shown(IDC_INITIAL_COLUMN_NAME), "C18");
}

// The reverse direction of the previous test, with a value different from the default in the
// fields it edits, so that a field the exchange forgets shows up as a mismatch.
TEST_F(PumpInitialConsPageFixture, TakesWhatIsTypedAndClickedWhenLeft) {
    Open(4, AuxiliaryPump);
    DialogInput::Click(*page, IDC_INITIAL_SELECT_A3);
    // A click toggles the box, so the TRUE expected below relies on synchronisation being off in a
    // default part.
    DialogInput::Click(*page, IDC_INITIAL_PUMP_SYNCHRONISATION);
    Type(IDC_INITIAL_NAME_A1, "Buffer");
    Type(IDC_INITIAL_PERCENT_B, "35.5");
    Type(IDC_INITIAL_FLOW, "2.25");
    Type(IDC_INITIAL_RUN_TIME, "30");
    Type(IDC_INITIAL_LOW_PRESSURE, "100");
    Type(IDC_INITIAL_HIGH_PRESSURE, "4800");
    Type(IDC_INITIAL_AUX_FLOW, "0.05");
    Type(IDC_INITIAL_AUX_LOW_PRESSURE, "200");
    // Equal to the auxiliary low pressure typed just before. The low value is the minimum of this
    // field and is itself allowed, so 200 with 200 passes.
    Type(IDC_INITIAL_AUX_HIGH_PRESSURE, "200");
    Type(IDC_INITIAL_NAME_C, "Makeup");
    Type(IDC_INITIAL_COLUMN_TEMPERATURE, "45.5");
    // The lower limit of the column range, which is allowed.
    Type(IDC_INITIAL_COLUMN_RANGE, "0");
    Type(IDC_INITIAL_COLUMN_NAME, "Capillary");

    // Nothing typed is in the document until the page has been left, so a failure here must end
    // the test before the part is compared.
    ASSERT_TRUE(Leave());

    const PumpInitialCons& part = views.PumpPart();
    EXPECT_EQ(part.selectedSolventA, 2);
    EXPECT_EQ(part.pumpSynchronisation, TRUE);
    EXPECT_EQ(part.solventNameA1, "Buffer");
    EXPECT_FLOAT_EQ(part.percentB, 35.5f);
    EXPECT_FLOAT_EQ(part.flow, 2.25f);
    EXPECT_FLOAT_EQ(part.runTime, 30.0f);
    EXPECT_FLOAT_EQ(part.lowPressure, 100.0f);
    EXPECT_FLOAT_EQ(part.highPressure, 4800.0f);
    EXPECT_FLOAT_EQ(part.auxFlow, 0.05f);
    EXPECT_FLOAT_EQ(part.auxLowPressure, 200.0f);
    EXPECT_FLOAT_EQ(part.auxHighPressure, 200.0f);
    EXPECT_EQ(part.solventNameC, "Makeup");
    EXPECT_FLOAT_EQ(part.columnTemperature, 45.5f);
    EXPECT_FLOAT_EQ(part.columnTemperatureRange, 0.0f);
    EXPECT_EQ(part.columnName, "Capillary");
    EXPECT_TRUE(views.document->IsModified());
}

// Leaving exchanges the fields even when nothing was typed. Reading back the shown texts must
// therefore not count as a change.
TEST_F(PumpInitialConsPageFixture, LeavingAnUnchangedPageDoesNotMarkTheDocumentModified) {
    Open(3, Ternary);
    ASSERT_TRUE(Leave());
    EXPECT_FALSE(views.document->IsModified());
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
}

// A layout whose mode is not the configured one: the view was built before the mode changed, or
// modes 1 and 2 on a layout that has more. What the mode does not edit is neither read nor tested.
struct OtherModeCase {
    const char* name;
    int mode;
    const char* templateName;
};

class PumpInitialConsOtherModeTest : public PumpInitialConsPageTest,
                                     public ::testing::TestWithParam<OtherModeCase> {};

// Fills the fields with values that would be refused if they were tested, types others over them
// where possible, and expects the stored ones back after leaving without a box.
TEST_P(PumpInitialConsOtherModeTest, KeepsTheStoredValuesOfFieldsTheModeDoesNotEdit) {
    const OtherModeCase& row = GetParam();
    PumpInitialCons& part = views.PumpPart();
    // Out of every range, so any read or test of them would show.
    part.percentC = 70.0f;
    // Over the flow limit of 40.
    part.auxFlow = 55.0f;
    part.auxLowPressure = 3000.0f;
    // Below the stored auxiliary low pressure of 3000, so the rule between the two would refuse
    // it.
    part.auxHighPressure = 100.0f;
    part.solventNameC = "Stored C";
    // A copy is needed, because part refers to the document's own data and would change along with
    // it if the page stored too much.
    const PumpInitialCons stored = part;
    Open(row.mode, row.templateName);
    // A field these modes do edit. Finding 60 in the document afterwards proves that the exchange
    // ran and the other fields were really passed over.
    Type(IDC_INITIAL_PERCENT_B, "60");
    // Where the layout has them.
    for (const UINT id : {IDC_INITIAL_PERCENT_C, IDC_INITIAL_AUX_FLOW, IDC_INITIAL_NAME_C}) {
        // A layout without the control gives a null handle, and there is nothing to type into. The
        // 99 would be refused if read: it makes 159 with B, and it is over 40 as a flow.
        if (Item(*page, id) != nullptr)
            Type(id, id == IDC_INITIAL_NAME_C ? "Typed C" : "99");
    }

    ASSERT_TRUE(Leave());

    EXPECT_EQ(session.MessageBoxes().Count(), 0u);
    EXPECT_FLOAT_EQ(part.percentB, 60.0f);
    EXPECT_FLOAT_EQ(part.percentC, stored.percentC);
    EXPECT_FLOAT_EQ(part.auxFlow, stored.auxFlow);
    EXPECT_FLOAT_EQ(part.auxLowPressure, stored.auxLowPressure);
    EXPECT_FLOAT_EQ(part.auxHighPressure, stored.auxHighPressure);
    EXPECT_EQ(part.solventNameC, "Stored C");
}

// The first three rows show controls that the mode does not use. The last two are the opposite:
// the mode has fields for which the Binary layout has no controls.
INSTANTIATE_TEST_SUITE_P(Layouts, PumpInitialConsOtherModeTest,
                         ::testing::Values(OtherModeCase{"BinaryOnTernaryLayout", 2, Ternary},
                                           OtherModeCase{"IsocraticOnTernaryLayout", 1, Ternary},
                                           OtherModeCase{"BinaryOnAuxiliaryPumpLayout", 2, AuxiliaryPump},
                                           OtherModeCase{"AuxiliaryPumpOnBinaryLayout", 4, Binary},
                                           OtherModeCase{"TernaryOnBinaryLayout", 3, Binary}),
                         [](const ::testing::TestParamInfo<OtherModeCase>& info) {
                             return std::string(info.param.name);
                         });

// Changes the mode while one page stays open. The same typed values, B 60 and C 50, pass in mode 2
// and are refused in mode 3, where their total of 110 counts.
TEST_F(PumpInitialConsPageFixture, ReReadsTheGradientModeAtEveryExchange) {
    Open(2, Ternary);
    Type(IDC_INITIAL_PERCENT_B, "60");
    Type(IDC_INITIAL_PERCENT_C, "50");
    ASSERT_TRUE(Leave()) << "solvent C is no part of a binary mode";
    EXPECT_FLOAT_EQ(views.PumpPart().percentB, 60.0f);
    // Still the default, not the typed 50.
    EXPECT_FLOAT_EQ(views.PumpPart().percentC, 0.0f);

    ASSERT_TRUE(MethodDocumentViews::ClickTab(*view, 0));
    // Coming back loads the page again. Had percent C been included, it would show the stored 0.0,
    // and even a stored 50 would read 50.0. The bare "50" is the text as typed.
    EXPECT_EQ(Shown(IDC_INITIAL_PERCENT_C), "50") << "not exchanged towards the controls either";
    // The page is neither rebuilt nor reloaded after this, so a mode remembered from opening or
    // from the last load would let the next Leave succeed.
    SetGradientMode(3);
    session.ExpectMessageBox(CPumpInitialConsPage::totalExceededMessage, IDOK);
    EXPECT_FALSE(Leave());
    EXPECT_EQ(Focused(), Item(*page, IDC_INITIAL_PERCENT_C));
}

// Stored C 50 and typed B 60 would exceed 100, but the total is tested only when the layout has
// both fields. Otherwise the user would be held on a page with no control to correct C.
TEST_F(PumpInitialConsPageFixture, ATernaryModeOnTheBinaryLayoutShowsAndTestsOnlyWhatTheLayoutHas) {
    views.PumpPart().percentC = 50.0f;
    Open(3, Binary);
    EXPECT_EQ(Item(*page, IDC_INITIAL_PERCENT_C), nullptr);
    Type(IDC_INITIAL_PERCENT_B, "60");

    ASSERT_TRUE(Leave()) << "the stored C, which this layout cannot change, is not held against B";
    EXPECT_FLOAT_EQ(views.PumpPart().percentB, 60.0f);
    EXPECT_FLOAT_EQ(views.PumpPart().percentC, 50.0f);
}

} // namespace
