// The autosampler's pages on a method document as the host shows them, driven by typing and
// clicking: the draw height in whole millimetres, every range, the temperature fields following the
// sample heater, the vial range kept while sampler pages live, and no modification without an edit.

#include "MethodDocumentViews.h"
#include "editor/CMirelMixMethodPage.h"
#include "editor/CMirelSamplerInitialConsPage.h"
#include "host/inlet/HostRegistry.h"
#include "host/inlet/VialRange.h"
#include "platform/dialogs/DataExchangeMessages.h"
#include "resources/dialogs/SamplerMethodPageIds.h"
#include "tests/config/DialogTest.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each page test puts values in the method, opens a two-page view over it, types into the shown
// page and clicks the other tab. That click makes the page either store its fields in the method
// or refuse with a message box, and the tests compare the method, the focus and the document's
// modified flag afterwards. The fixture's view and page pointers are null until Open runs, so
// typing, leaving and reading controls must come after it, while stored values are seeded before
// it. The vial range tests at the end need no document: they construct and destroy pages and read
// the range in force.
const char* const SampleHeaterPath =
    "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Gradient\\SampleHeater";

// The limits are passed as text, so the number of decimals in the message, such as "4.0" or
// "0.00", is part of what a test compares.
std::string Between(const char* minimum, const char* maximum) {
    return DataExchangeMessages::NumberBetween(minimum, maximum);
}

// Has no gtest base of its own, so that one derived fixture can add testing::Test and the others
// TestWithParam without inheriting Test twice.
class SamplerPagesTest : public DialogInput {
protected:
    // The sampler page first and the mix page second, or the other way round.
    void Open(bool samplerFirst = true, int sampleHeater = 1) {
        // The setting is written before the page is constructed, so the page finds this value
        // whether it reads it when made or when shown.
        WriteRegistryPath(SampleHeaterPath, sampleHeater);
        // The fixture does not delete the pages. It hands them to the view and keeps the pointers
        // to reach their controls.
        sampler = new CMirelSamplerInitialConsPage;
        mix = new CMirelMixMethodPage;
        // The first page in the list is the one shown, so a test that starts with the mix page can
        // type into it without changing tabs.
        view = samplerFirst ? &views.OpenView({sampler, mix}) : &views.OpenView({mix, sampler});
    }
    // Follows the current tab, so the same Type call reaches the sampler page before a successful
    // Leave and the mix page after it.
    CWnd& Shown() const { return *view->GetPage(view->GetCurrentPageID()); }
    bool Leave() const {
        // Works for exactly two pages with the ids 0 and 1: from 0 it gives 1, from 1 it gives 0.
        const int other = 1 - view->GetCurrentPageID();
        // The page id is compared as well as the click's result, because a refused exchange keeps
        // the old page current.
        return MethodDocumentViews::ClickTab(*view, other) && view->GetCurrentPageID() == other;
    }
    void Type(UINT id, const std::string& text) const { DialogInput::Type(Shown(), id, text); }
    // A reference into the document's own method: written before Open it seeds the page, read
    // after Leave it shows what was stored.
    SamplerInitialCons& Sampler() const { return *views.data->GetMethod()->samplerInitialCons; }
    MixMethod& Mix() const { return *views.data->GetMethod()->mixMethod; }
    HWND Focused() const { return CWnd::GetFocus() != nullptr ? CWnd::GetFocus()->GetSafeHwnd() : nullptr; }
    bool Enabled(UINT id) const {
        return sampler->GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE;
    }

    // Members are destroyed in reverse order, so the views and their document go while the module
    // and the session still exist.
    TestSession session;
    StartedModule module;
    MethodDocumentViews views;
    CMirelSamplerInitialConsPage* sampler = nullptr;
    CMirelMixMethodPage* mix = nullptr;
    CGenericPropertyView* view = nullptr;
};

class SamplerPagesFixture : public SamplerPagesTest, public ::testing::Test {};

struct RefusalCase {
    const char* name;
    // Passed straight to Open, so true means the control is on the sampler page and false that it
    // is on the mix page.
    bool samplerPage;
    UINT control;
    const char* typed;
    // Empty when the page takes the value.
    std::string message;
};

class SamplerPagesRefusalTest : public SamplerPagesTest, public ::testing::TestWithParam<RefusalCase> {};

// The row's message decides the branch: an empty one expects the tab to change without a box, any
// other expects exactly that text and an unchanged page.
TEST_P(SamplerPagesRefusalTest, RefusesAValueOutOfItsRangeKeepingThePageAndItsControlFocused) {
    const RefusalCase& row = GetParam();
    Open(row.samplerPage);
    Type(row.control, row.typed);
    if (!row.message.empty())
        session.ExpectMessageBox(row.message, MB_OK | MB_ICONEXCLAMATION, IDOK);

    // The expected box has to be registered before this call, since the refusal shows it while the
    // tab is being clicked.
    const bool left = Leave();

    if (row.message.empty()) {
        EXPECT_TRUE(left);
        EXPECT_EQ(session.MessageBoxes().Count(), 0u);
        return;
    }
    EXPECT_FALSE(left);
    EXPECT_EQ(Focused(), Item(Shown(), row.control));
    // The document started with a default method, so equality with a default object shows that a
    // refusal stored no field at all, not just that the refused one was held back.
    EXPECT_TRUE(Sampler() == SamplerInitialCons());
    EXPECT_TRUE(Mix() == MixMethod());
}

// The rows sit on a limit and just beyond it: a draw height of 40 is taken while 41 and -1 are
// refused. Text that is no whole number, such as "0x5", "two" or "nan" in an integer field, gets
// the message asking for an integer, whereas "nan" in a real field gets the range message.
INSTANTIATE_TEST_SUITE_P(
    Fields, SamplerPagesRefusalTest,
    ::testing::Values(
        RefusalCase{"DrawHeight41", true, IDC_SAMPLER_DRAW_HEIGHT, "41",
                    DataExchangeMessages::IntegerBetween(0, 40)},
        RefusalCase{"DrawHeightMinus1", true, IDC_SAMPLER_DRAW_HEIGHT, "-1",
                    DataExchangeMessages::IntegerBetween(0, 40)},
        RefusalCase{"DrawHeight40", true, IDC_SAMPLER_DRAW_HEIGHT, "40", ""},
        RefusalCase{"DrawHeightHex", true, IDC_SAMPLER_DRAW_HEIGHT, "0x5",
                    DataExchangeMessages::enterInteger},
        RefusalCase{"TemperatureLimit36", true, IDC_SAMPLER_TEMPERATURE_LIMIT, "36", ""},
        RefusalCase{"TemperatureLimit36.1", true, IDC_SAMPLER_TEMPERATURE_LIMIT, "36.1",
                    Between("1.0", "36.0")},
        RefusalCase{"SampleTemperature3.9", true, IDC_SAMPLER_SAMPLE_TEMPERATURE, "3.9",
                    Between("4.0", "40.0")},
        RefusalCase{"FlushVolume1000", true, IDC_SAMPLER_FLUSH_VOLUME, "1000", Between("0.0", "999.0")},
        RefusalCase{"WashVolumeNan", true, IDC_SAMPLER_WASH_VOLUME, "nan", Between("0.0", "999.0")},
        RefusalCase{"MixCycles100", false, IDC_MIX_CYCLES, "100",
                    DataExchangeMessages::IntegerBetween(0, 99)},
        RefusalCase{"ReagentAPosition5", false, IDC_MIX_REAGENT_A_POSITION, "5",
                    DataExchangeMessages::IntegerBetween(0, 4)},
        RefusalCase{"ReagentBPosition5", false, IDC_MIX_REAGENT_B_POSITION, "5",
                    DataExchangeMessages::IntegerBetween(0, 4)},
        RefusalCase{"MixCyclesNotANumber", false, IDC_MIX_CYCLES, "two", DataExchangeMessages::enterInteger},
        RefusalCase{"ReagentBPositionNan", false, IDC_MIX_REAGENT_B_POSITION, "nan",
                    DataExchangeMessages::enterInteger},
        RefusalCase{"MixDelay99.9", false, IDC_MIX_DELAY, "99.9", ""},
        // The mix page's reals show two decimals, but their maximum is named with one.
        RefusalCase{"MixDelay100", false, IDC_MIX_DELAY, "100", Between("0.00", "99.9")},
        RefusalCase{"ReagentAVolume99.9", false, IDC_MIX_REAGENT_A_VOLUME, "99.9", ""},
        RefusalCase{"ReagentAVolumeNegative", false, IDC_MIX_REAGENT_A_VOLUME, "-0.01",
                    Between("0.00", "99.9")},
        RefusalCase{"ReagentBVolume100", false, IDC_MIX_REAGENT_B_VOLUME, "100", Between("0.00", "99.9")}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) {
        // gtest allows no dots in parameter names, so "TemperatureLimit36.1" becomes
        // "TemperatureLimit36_1". The names must still differ from each other after this change.
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == '.')
                c = '_';
        }
        return name;
    });

TEST_F(SamplerPagesFixture, EveryMixFieldTakesZero) {
    // Every field starts away from zero, so a field whose typed "0" was not stored would show up
    // in the comparison with a default MixMethod.
    Mix() = MixMethod{5.5f, 3, 2, 7.25f, 4, 9.75f};
    Open(false);
    for (const UINT id : {IDC_MIX_DELAY, IDC_MIX_CYCLES, IDC_MIX_REAGENT_A_POSITION, IDC_MIX_REAGENT_A_VOLUME,
                          IDC_MIX_REAGENT_B_POSITION, IDC_MIX_REAGENT_B_VOLUME})
        Type(id, "0");
    ASSERT_TRUE(Leave());
    EXPECT_TRUE(Mix() == MixMethod());
    EXPECT_TRUE(views.document->IsModified());
}

// The fraction is cut off, not rounded: 12.7 shows as "12" where rounding would give 13. Leaving
// writes the shown text back, so the stored value changes and the document counts as modified
// although nothing was typed.
TEST_F(SamplerPagesFixture, AFractionalDrawHeightShowsWholeAndIsStoredWholeOnTheNextSave) {
    Sampler().drawHeight = 12.7f;
    Open();
    EXPECT_EQ(TextOf(*sampler, IDC_SAMPLER_DRAW_HEIGHT), "12");
    ASSERT_TRUE(Leave());
    EXPECT_EQ(Sampler().drawHeight, 12.0f);
    EXPECT_TRUE(views.document->IsModified());
}

struct StoredDrawHeight {
    float stored;
    const char* shown;
};

class StoredDrawHeightTest : public SamplerPagesTest, public ::testing::TestWithParam<StoredDrawHeight> {};

// Such a value can be seen but not saved: the page stays, the method keeps the exact stored
// number, and the document stays unmodified until a valid height is typed.
TEST_P(StoredDrawHeightTest, AStoredDrawHeightOutOfItsRangeShowsAsStoredAndIsRefused) {
    Sampler().drawHeight = GetParam().stored;
    Open();
    EXPECT_EQ(TextOf(*sampler, IDC_SAMPLER_DRAW_HEIGHT), GetParam().shown);
    session.ExpectMessageBox(DataExchangeMessages::IntegerBetween(0, 40), MB_OK | MB_ICONEXCLAMATION, IDOK);
    EXPECT_FALSE(Leave());
    EXPECT_EQ(Focused(), Item(*sampler, IDC_SAMPLER_DRAW_HEIGHT));
    EXPECT_EQ(Sampler().drawHeight, GetParam().stored);
    EXPECT_FALSE(views.document->IsModified());
}

// These values fit an integer, so they are shown without being limited. -2.7 becomes "-2" because
// the cut goes towards zero, and 1e9 is still below the largest 32-bit integer, 2147483647.
INSTANTIATE_TEST_SUITE_P(Heights, StoredDrawHeightTest,
                         ::testing::Values(StoredDrawHeight{41.0f, "41"}, StoredDrawHeight{-1.0f, "-1"},
                                           StoredDrawHeight{-2.7f, "-2"},
                                           StoredDrawHeight{1e9f, "1000000000"}));

// What no integer holds is limited to the field's range before it becomes whole.
TEST_F(SamplerPagesFixture, AStoredDrawHeightNoIntegerHoldsIsLimitedBeforeItBecomesWhole) {
    // 2147483648 is one more than the largest 32-bit integer, so it is limited to 40, unlike the
    // 1e9 of the suite above. NaN has no nearest limit and is expected as 0.
    const std::vector<std::pair<float, const char*>> cases = {
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {1e30f, "40"},
        {-1e30f, "0"},
        {std::numeric_limits<float>::infinity(), "40"},
        {-std::numeric_limits<float>::infinity(), "0"},
        {2147483648.0f, "40"},
    };
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(shown);
        // Each case has a document of its own, apart from the fixture's, because the page has to
        // be opened afresh on every stored value.
        MethodDocumentViews document;
        document.data->GetMethod()->samplerInitialCons->drawHeight = stored;
        auto* page = new CMirelSamplerInitialConsPage;
        document.OpenView({page});
        EXPECT_EQ(TextOf(*page, IDC_SAMPLER_DRAW_HEIGHT), shown);
    }
}

TEST_F(SamplerPagesFixture, LeavingEitherPageWithoutAnEditLeavesTheDocumentUnmodified) {
    // Both values survive the trip through their field's text, 7 as a whole number and 1.25 with
    // two decimals. A height like 12.7 would come back changed and mark the document modified.
    Sampler().drawHeight = 7.0f;
    Mix().mixDelay = 1.25f;
    Open();
    ASSERT_TRUE(Leave());
    // The second call leaves the mix page and returns to the sampler page, so both pages have gone
    // through their exchange.
    ASSERT_TRUE(Leave());
    EXPECT_FALSE(views.document->IsModified());
}

TEST_F(SamplerPagesFixture, EditsOnBothPagesReachTheMethod) {
    Open();
    Type(IDC_SAMPLER_DRAW_HEIGHT, "25");
    ControlInput::ChooseComboItem(Item(*sampler, IDC_SAMPLER_DRAW_SPEED), 2);
    ControlInput::ChooseComboItem(Item(*sampler, IDC_SAMPLER_INJECTION_TYPE), 3);
    Type(IDC_SAMPLER_WASH_VOLUME, "120.5");
    Click(*sampler, IDC_SAMPLER_AIR_SPACE_SEGMENT);
    // Stores the sampler page's fields and brings up the mix page, which the next two Type calls
    // rely on.
    ASSERT_TRUE(Leave());
    Type(IDC_MIX_CYCLES, "3");
    Type(IDC_MIX_REAGENT_B_VOLUME, "12.34");
    ASSERT_TRUE(Leave());

    EXPECT_EQ(Sampler().drawHeight, 25.0f);
    EXPECT_EQ(Sampler().drawSpeed, 2);
    EXPECT_EQ(Sampler().injectionType, 3);
    EXPECT_EQ(Sampler().washVolume, 120.5f);
    EXPECT_EQ(Sampler().airSpaceSegment, TRUE);
    EXPECT_EQ(Mix().mixCycles, 3);
    EXPECT_EQ(Mix().reagentBVolume, 12.34f);
    EXPECT_TRUE(views.document->IsModified());
}

TEST_F(SamplerPagesFixture, TheTemperatureFieldsFollowTheSampleHeater) {
    for (const int heater : {0, 1}) {
        SCOPED_TRACE(heater);
        WriteRegistryPath(SampleHeaterPath, heater);
        MethodDocumentViews document;
        auto* page = new CMirelSamplerInitialConsPage;
        document.OpenView({page});
        for (const UINT id : {IDC_SAMPLER_SAMPLE_TEMPERATURE, IDC_SAMPLER_TEMPERATURE_LIMIT})
            EXPECT_EQ(page->GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE, heater == 1) << id;
        // A field unrelated to temperature stays enabled with and without the heater, so the page
        // is not simply disabled as a whole.
        EXPECT_TRUE(page->GetDlgItem(static_cast<int>(IDC_SAMPLER_WASH_VOLUME))->IsWindowEnabled());
    }
}

// Disabling a field does not take it out of the check: the stored 2.0 is below 4.0, so the page
// cannot be left even though nobody can type in that field.
TEST_F(SamplerPagesFixture, WithoutASampleHeaterAStoredTemperatureOutOfRangeStillFailsTheExchange) {
    Sampler().sampleTemperature = 2.0f;
    Open(true, 0);
    ASSERT_FALSE(Enabled(IDC_SAMPLER_SAMPLE_TEMPERATURE));
    session.ExpectMessageBox(Between("4.0", "40.0"), MB_OK | MB_ICONEXCLAMATION, IDOK);
    EXPECT_FALSE(Leave());
    EXPECT_EQ(Sampler().sampleTemperature, 2.0f);
}

class VialRangeTest : public ::testing::Test {
protected:
    static std::pair<int, int> Range() {
        int low = 0;
        int high = 0;
        GetVialRange(low, high);
        return {low, high};
    }

    TestSession session;
    StartedModule module;
};

TEST_F(VialRangeTest, APageUsesTheDefaultRangeAndPutsBackTheOneBefore) {
    ASSERT_TRUE(SetVialRange(3, 30));
    {
        // Constructing the page is enough to change the range, and the end of this block destroys
        // it; no window is opened.
        const CMirelSamplerInitialConsPage page;
        EXPECT_EQ(Range(), std::make_pair(VialRange::DefaultLow, VialRange::DefaultHigh));
    }
    EXPECT_EQ(Range(), std::make_pair(3, 30));
}

// If each page merely put back the range it found, destroying the first one first would bring back
// 3 to 30 while the second still lived, and the second would then leave the default behind.
// Running both orders catches that.
TEST_F(VialRangeTest, WithTwoPagesAliveTheRangeBeforeTheFirstComesBackWhenTheLastGoes) {
    for (const bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst);
        // Set again on each pass, so both orders start from a range that differs from the default.
        ASSERT_TRUE(SetVialRange(3, 30));
        auto first = std::make_unique<CMirelSamplerInitialConsPage>();
        auto second = std::make_unique<CMirelSamplerInitialConsPage>();
        (firstGoesFirst ? first : second).reset();
        EXPECT_EQ(Range(), std::make_pair(VialRange::DefaultLow, VialRange::DefaultHigh));
        (firstGoesFirst ? second : first).reset();
        EXPECT_EQ(Range(), std::make_pair(3, 30));
    }
}

} // namespace
