// The auxiliary pump's flow timetable page: the gradient page's twin without percentages.

#include "TimetablePageTest.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A pointer to member that tells Saved which of the method's two timetables to return.
constexpr auto kAuxiliary = &CorvanMirelMethod::auxPumpGradient;

class CPumpGradientPageAuxCTest : public TimetablePageTest {};

TEST_F(CPumpGradientPageAuxCTest, BothPagesAreMadeByTheirClassNamesWithTheirOwnTemplates) {
    const std::pair<const char*, const char*> pages[] = {
        {"CPumpGradientPage", "CorvanMirel_PumpGradient"},
        {"CPumpGradientPageAuxC", "CorvanMirel_PumpGradient_AuxC"}};
    for (const auto& [className, templateName] : pages) {
        // Owned from the start, so the object is freed even if an assertion below ends the test
        // early.
        std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(className));
        // Both pages share this base class. The cast of a null object gives null too, so the next
        // assertion also catches a class name that makes nothing.
        auto* page = dynamic_cast<CPumpTimetablePage*>(made.get());
        ASSERT_NE(page, nullptr) << className;
        // Both pages pass the cast above, so it is the class name reported by the object itself
        // that tells them apart.
        EXPECT_STREQ(page->GetRuntimeClass()->m_lpszClassName, className);
        EXPECT_TRUE(page->IsKindOf(RuntimeClassOf<CGenericPropertyPage>()));
        EXPECT_EQ(page->GetTemplateName(), templateName);
    }
}

TEST_F(CPumpGradientPageAuxCTest, TheSameThreeColumnsWhateverTheMode) {
    // Mode 1 is included on purpose: the gradient page has no timetable there, while this page
    // keeps its own.
    for (const int mode : {1, 2, 3, 4}) {
        auto& page = Open<CPumpGradientPageAuxC>(mode);
        EXPECT_EQ(DialogInput::Headings(page, IDC_TIMETABLE_TABLE),
                  (std::vector<std::string>{"  Time (85)", "Flow (95)", "Curve (92)"}))
            << mode;
        EXPECT_EQ(page.GetTabCaption(), "Auxiliary Pump");
    }
}

TEST_F(CPumpGradientPageAuxCTest, ARowCarriesTheDefaultPercentagesWhateverTheGradientPageHolds) {
    SetGradientMode(4);
    // Both pages share one view and one method, so a value that leaked from one table into the
    // other would be seen.
    OpenView({new CPumpGradientPage, new CPumpGradientPageAuxC});
    auto& gradient = MethodDocumentViews::PageAt<CPumpGradientPage>(*view, 0);
    Add(gradient, {"1", "70", "", "", ""});
    // The tab click makes the gradient page store its table before the auxiliary page is used.
    ASSERT_TRUE(MethodDocumentViews::ClickTab(*view, 1));
    auto& auxiliary = MethodDocumentViews::PageAt<CPumpGradientPageAuxC>(*view, 1);
    // The texts are time, B, C, flow and curve, in that order. This page has no fields for B and
    // C, so their texts stay empty.
    Add(auxiliary, {"2.5", "", "", "0", "3"});
    EXPECT_THAT(Rows(auxiliary), ElementsAre(ElementsAre("    2.50", "0.000", "  3")));

    const PumpGradient& saved = Saved(kAuxiliary);
    ASSERT_EQ(saved.numberOfEntries, 1);
    // Only time, flow and curve are set, so the percentages compared below are those of a newly
    // made entry and not the 70 on the other page.
    GradTimeTableEntry expected;
    expected.time = 2.5f;
    expected.flow = 0.0f;
    expected.curve = 3;
    EXPECT_EQ(*saved.TableEntry(0), expected);
    EXPECT_EQ(views->Method().pumpGradient->numberOfEntries, 1) << "the gradient page saved its own table";
    EXPECT_EQ(views->Method().pumpGradient->TableEntry(0)->percentB, 70.0f);
}

// TimetablePageTest is already a gtest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class AuxiliaryRangeTest : public TimetablePageTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(AuxiliaryRangeTest, ARefusedFieldNamesItsRangeAndAddsNothing) {
    auto& page = Open<CPumpGradientPageAuxC>(4);
    // One field is typed and the rest keep their valid defaults, so the refusal can come from this
    // field alone.
    DialogInput::Type(page, GetParam().field, GetParam().text);
    session.ExpectMessageBox(GetParam().message);
    DialogInput::Click(page, IDC_TIMETABLE_ADD);
    EXPECT_THAT(Rows(page), IsEmpty());
    EXPECT_EQ(Focused(), DialogInput::Item(page, GetParam().field));
}

// 40.001 lies one step of the third decimal above the limit. "0x1" would be 1, well inside the
// range, so it is refused for the way it is written.
INSTANTIATE_TEST_SUITE_P(Fields, AuxiliaryRangeTest,
                         ::testing::Values(RefusedCase{"FlowAboveForty", IDC_TIMETABLE_FLOW, "40.001",
                                                       "Please enter a number between 0.000 and 40.000."},
                                           RefusedCase{"FlowHex", IDC_TIMETABLE_FLOW, "0x1",
                                                       "Please enter a number between 0.000 and 40.000."},
                                           RefusedCase{"CurveTwelve", IDC_TIMETABLE_CURVE, "12",
                                                       "Please enter an integer between 1 and 11."},
                                           RefusedCase{"TimeNan", IDC_TIMETABLE_TIME, "nan",
                                                       "Please enter a number between 0.00 and 999.99."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CPumpGradientPageAuxCTest, FifteenRowsAreTheMostInABoxCaptionedFlowTable) {
    auto& page = Open<CPumpGradientPageAuxC>(4);
    // Times 0 to 14 are all different. A repeated time would replace its row, and the table would
    // not fill up.
    for (int row = 0; row < 15; ++row)
        Add(page, {std::to_string(row), "", "", "", ""});
    session.ExpectMessageBox("Maximum table entries reached.", MB_OK | MB_ICONEXCLAMATION, IDOK);
    Add(page, {"99", "", "", "", ""});
    // The caption is read through this pointer, so a missing box must end the test first.
    ASSERT_NE(session.MessageBoxes().Last(), nullptr);
    EXPECT_EQ(session.MessageBoxes().Last()->caption, "Flow Table");
    EXPECT_EQ(Saved(kAuxiliary).numberOfEntries, 15);
}

TEST_F(CPumpGradientPageAuxCTest, SelectingARowCopiesTimeFlowAndCurve) {
    CorvanMirelMethod method;
    GradTimeTableEntry row;
    // 3.25 and 1.125 are exact as binary fractions and have no more decimals than the fields show,
    // so the texts hold the full values.
    row.time = 3.25f;
    row.flow = 1.125f;
    row.curve = 9;
    method.auxPumpGradient->AddEntry(row);
    auto& page = Open<CPumpGradientPageAuxC>(4, &method);
    ASSERT_TRUE(ControlInput::SelectListRow(DialogInput::Item(page, IDC_TIMETABLE_TABLE), 0));
    EXPECT_EQ(DialogInput::TextOf(page, IDC_TIMETABLE_TIME), "3.25");
    EXPECT_EQ(DialogInput::TextOf(page, IDC_TIMETABLE_FLOW), "1.125");
    EXPECT_EQ(DialogInput::TextOf(page, IDC_TIMETABLE_CURVE), "9");
    // Fetching the saved table stores the page first, so the check for a modified document below
    // covers selecting and storing together.
    EXPECT_EQ(Saved(kAuxiliary), *method.auxPumpGradient);
    EXPECT_FALSE(IsModified());
}

} // namespace
