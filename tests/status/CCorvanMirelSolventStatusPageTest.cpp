// The solvent status page in its three layouts, held and refreshed by the status view as the inlet
// kernel feeds it (records in status messages, state words in the shared-status items): values read
// from what its text controls show, lamps from the lamp controls, the general status line from what
// it paints, and lamp clicks from the message boxes they show.

#include "status/CCorvanMirelSolventStatusPage.h"

#include "StatusViewHost.h"
#include "config/ConfigurationStore.h"
#include "host/controls/ExtendedStaticTextControl.h"
#include "host/controls/IndicatorLampControl.h"
#include "host/sharedstatus/GlobalStatusInletWriter.h"
#include "platform/controls/StandardControl.h"
#include "platform/gdi/DisplayList.h"
#include "platform/gdi/SystemColours.h"
#include "platform/resources/ResourceChain.h"
#include "platform/window/WindowInput.h"
#include "resources/dialogs/SolventStatusPageIds.h"
#include "status/IndicatorColours.h"
#include "tests/module/StartedModule.h"
#include "tests/support/DecimalCommaLocale.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// In these tests gradient mode 3 leads to the ternary template and 4 to the one with the auxiliary
// pump, while 1, 2 and 7 lead to the binary one.
constexpr const char* kBinary = "CorvanMirel_SolventStatusPage_Binary";
constexpr const char* kTernary = "CorvanMirel_SolventStatusPage_Ternary";
constexpr const char* kAuxiliary = "CorvanMirel_SolventStatusPage_AuxC";

// This is the union over the layouts. The auxiliary layout lacks the percentage of C, and the
// binary one lacks the two auxiliary values as well, so a test that walks the list has to skip
// what its layout does not have.
const UINT kValueTexts[] = {
    IDC_SOLVENT_TIME,
    IDC_SOLVENT_FLOW,
    IDC_SOLVENT_PRESSURE,
    IDC_SOLVENT_COLUMN_TEMPERATURE,
    IDC_SOLVENT_SAMPLE_TEMPERATURE,
    IDC_SOLVENT_PERCENT_A,
    IDC_SOLVENT_PERCENT_B,
    IDC_SOLVENT_PERCENT_C,
    IDC_SOLVENT_AUX_FLOW,
    IDC_SOLVENT_AUX_PRESSURE,
};

class SolventStatusPageTest : public ::testing::Test {
protected:
    // The page of a status view made in gradient mode `layoutMode`, which chooses its layout, and
    // created in mode `mode`, which it reads when it is made.
    CCorvanMirelSolventStatusPage& Open(int mode, int layoutMode) {
        // The old view has to go first. Without the reset, the new host would be built while the
        // old one was still alive, since the assignment destroys the old object after the new one
        // exists.
        view.reset();
        view = std::make_unique<StatusViewHost>(session);
        // The order keeps the two modes apart. The view object is constructed while layoutMode is
        // set, and Open is then given the mode for creation. Open(4, 2) thus yields the binary
        // layout with a page that believes it is in mode 4.
        SetGradientMode(layoutMode);
        view->Open(mode, new CCorvanMirelStatusView);
        // The page belongs to the view, so this pointer and the returned reference are valid until
        // the next Open.
        page = &view->PageAt<CCorvanMirelSolventStatusPage>(0);
        return *page;
    }
    CCorvanMirelSolventStatusPage& Open(int mode) { return Open(mode, mode); }
    // A page made from `templateName`, which the view would not choose, alone in the host's frame.
    CCorvanMirelSolventStatusPage& OpenAlone(int mode, const char* templateName) {
        Open(mode);
        // The mode is set again just before the page is constructed, because the page reads it at
        // that moment.
        SetGradientMode(mode);
        // Replacing the earlier lone page is possible here because Open has already destroyed the
        // view whose frame held it.
        alone = std::make_unique<CCorvanMirelSolventStatusPage>(templateName);
        EXPECT_TRUE(view->OpenInFrame(*alone)) << templateName;
        // From here Control, Text and Lamp look at the lone page, whereas Refresh and StatusLine
        // still go through the view and do not reach it.
        page = alone.get();
        return *page;
    }

    void Refresh(const CCorvanMirelStatus& record) { view->Report(record); }
    // Each value of the binary layout shown in its printf-style format, a table of cases.
    void ExpectEveryValueInItsOwnFormat();

    CWnd* Control(UINT id) const { return page->GetDlgItem(static_cast<int>(id)); }

    const ExtendedStaticTextControl* Text(UINT id) const {
        // Null stands for a control the layout does not have, which callers use to tell the
        // layouts apart. Otherwise the object behind the window handle is returned, so tests read
        // what the control holds and not what the page meant to send.
        const CWnd* control = Control(id);
        return control == nullptr ? nullptr
                                  : ControlBehaviour<ExtendedStaticTextControl>(control->GetSafeHwnd());
    }

    // What text control `id` shows; "<no control>" when the layout has none.
    std::string Shown(UINT id) const {
        const ExtendedStaticTextControl* text = Text(id);
        return text == nullptr ? "<no control>" : text->Caption();
    }

    const IndicatorLampControl& Lamp(UINT id) const {
        const IndicatorLampControl* lamp = ControlBehaviour<IndicatorLampControl>(Control(id)->GetSafeHwnd());
        EXPECT_NE(lamp, nullptr);
        return *lamp;
    }

    std::vector<std::string> StatusLine() const { return view->PaintedOnTab(0, IDC_SOLVENT_GENERAL_STATUS); }

    // The click enters through the window's input, so the lamp's own handling and its notice to
    // the page are exercised too.
    void ClickLamp(UINT id) const { WindowInput::Click(Control(id)->GetSafeHwnd()); }

    TestSession session;
    StartedModule module;
    // The lone page is declared before the view and therefore destroyed after it, so it outlives
    // the frame it sits in.
    std::unique_ptr<CCorvanMirelSolventStatusPage> alone;
    std::unique_ptr<StatusViewHost> view;
    CCorvanMirelSolventStatusPage* page = nullptr;
};

TEST_F(SolventStatusPageTest, EachModeGetsItsLayoutWhateverTheCaseOfTheTemplateName) {
    // Modes 1 and 7 have no layout of their own and fall back to the binary one. The last row
    // differs from the second in the case of the name alone, and since the view would not pick
    // that spelling, the page is made alone.
    const struct {
        int mode;
        const char* templateName;
        const char* modeCaption;
        bool hasSolventC;
        bool hasAuxiliaryPump;
        bool byTheView;
    } layouts[] = {
        {2, kBinary, "Mirel Binary Mode", false, false, true},
        {3, kTernary, "Mirel Ternary Mode", true, false, true},
        {4, kAuxiliary, "Mirel Binary Mode", false, true, true},
        {1, kBinary, "Mirel Binary Mode", false, false, true},
        {7, kBinary, "Mirel Binary Mode", false, false, true},
        {3, "corvanmirel_solventstatuspage_ternary", "Mirel Ternary Mode", true, false, false},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.templateName);
        CCorvanMirelSolventStatusPage& opened =
            layout.byTheView ? Open(layout.mode) : OpenAlone(layout.mode, layout.templateName);
        // The page keeps the name as it was given: the lower-case row expects its lower-case
        // spelling back.
        EXPECT_EQ(opened.GetTemplateName(), layout.templateName);
        EXPECT_EQ(opened.GetTabCaption(), "Solvent Status");
        const auto layoutTemplate = ResourceChain::FindDialog(ResourceId(layout.templateName));
        ASSERT_NE(layoutTemplate, nullptr);
        // Template sizes are in dialog units, not pixels, and all three layouts share the same
        // ones.
        EXPECT_EQ(layoutTemplate->rect.width, 310);
        EXPECT_EQ(layoutTemplate->rect.height, 151);
        if (!layout.byTheView) {
            // Alone, the page keeps its template's size; the view sizes it to its tab.
            CRect client;
            opened.GetClientRect(&client);
            // A horizontal dialog unit is a quarter of the font's base width and a vertical one an
            // eighth of its height. With a base of 6 by 13, 310 units become 465 pixels, and 151
            // units become 1963 / 8, which MulDiv rounds to 245.
            EXPECT_EQ(client.Width(), 310 * 6 / 4);
            EXPECT_EQ(client.Height(), MulDiv(151, 13, 8));
        }
        EXPECT_EQ(Control(IDC_SOLVENT_PERCENT_C) != nullptr, layout.hasSolventC);
        EXPECT_EQ(Control(IDC_SOLVENT_C_PERCENT_SIGN) != nullptr, layout.hasSolventC);
        EXPECT_EQ(Control(IDC_SOLVENT_AUX_FLOW) != nullptr, layout.hasAuxiliaryPump);
        EXPECT_EQ(Control(IDC_SOLVENT_AUX_PRESSURE) != nullptr, layout.hasAuxiliaryPump);

        std::vector<std::string> groups;
        for (CWnd* child = opened.GetWindow(GW_CHILD); child != nullptr;
             child = child->GetWindow(GW_HWNDNEXT)) {
            // The mask isolates the kind of button from the other style bits. 65535 is -1 in 16
            // bits, the usual id of a control that the program does not address.
            if ((child->GetStyle() & BS_TYPEMASK) == BS_GROUPBOX && child->GetDlgCtrlID() == 65535) {
                CString caption;
                child->GetWindowText(caption);
                groups.emplace_back(caption.GetString());
            }
        }
        // The order counts, because the groups are gathered in the order of the child windows.
        // Mode 4 expects "Indicators", "Mirel Binary Mode", "Auxiliary Pump" and "Temperatures".
        std::vector<std::string> expected{"Indicators", layout.modeCaption};
        if (layout.hasAuxiliaryPump)
            expected.emplace_back("Auxiliary Pump");
        expected.emplace_back("Temperatures");
        EXPECT_EQ(groups, expected);
    }
}

TEST_F(SolventStatusPageTest, LampsCarryTheirCaptionsAndTextsAreRightAligned) {
    // Mode 4 has both auxiliary values, so the percentage of C is the one text the loop below must
    // leave out.
    Open(4);
    const std::pair<UINT, const char*> lamps[] = {
        {IDC_SOLVENT_RUNNING_LAMP, "Running"},
        {IDC_SOLVENT_PUMP_ON_LAMP, "Pump On"},
        {IDC_SOLVENT_INJECT_CYCLE_LAMP, "Inject Cycle"},
        {IDC_SOLVENT_READY_LAMP, "Ready"},
        {IDC_SOLVENT_OK_LAMP, "OK"},
    };
    for (const auto& [id, caption] : lamps) {
        EXPECT_EQ(Lamp(id).Caption(), caption);
        EXPECT_EQ(Lamp(id).FontName(), "MS Sans Serif");
    }
    for (UINT id : kValueTexts) {
        SCOPED_TRACE(id);
        if (id == IDC_SOLVENT_PERCENT_C)
            continue;
        ASSERT_NE(Text(id), nullptr);
        EXPECT_EQ(Text(id)->TextAlignment(), ExtendedStaticTextControl::Alignment::Right);
        EXPECT_EQ(Text(id)->FontName(), "MS Sans Serif");
    }
}

void SolventStatusPageTest::ExpectEveryValueInItsOwnFormat() {
    // The time's format is chosen from the unrounded value: 99.999 is below 100, keeps two
    // decimals and so appears as "100.00", while 100 itself appears as "100.0". From 1000 on the
    // decimals go and the value is held at "1000", even for 123456. A is shown as "100" when it is
    // exactly 100, but 99.96 rounds to "100.0". B has no such exception.
    const struct {
        const char* what;
        std::function<void(CCorvanMirelStatus&)> set;
        UINT id;
        const char* shown;
    } cases[] = {
        {"time below 100", [](CCorvanMirelStatus& r) { r.time = 5.5f; }, IDC_SOLVENT_TIME, " 5.50"},
        {"time 99.999 still has two decimals", [](CCorvanMirelStatus& r) { r.time = 99.999f; },
         IDC_SOLVENT_TIME, "100.00"},
        {"time 100", [](CCorvanMirelStatus& r) { r.time = 100.0f; }, IDC_SOLVENT_TIME, "100.0"},
        {"time 999.9", [](CCorvanMirelStatus& r) { r.time = 999.9f; }, IDC_SOLVENT_TIME, "999.9"},
        {"time 1000", [](CCorvanMirelStatus& r) { r.time = 1000.0f; }, IDC_SOLVENT_TIME, "1000"},
        {"time far above", [](CCorvanMirelStatus& r) { r.time = 123456.0f; }, IDC_SOLVENT_TIME, "1000"},
        {"A exactly 100", [](CCorvanMirelStatus& r) { r.percentA = 100.0f; }, IDC_SOLVENT_PERCENT_A, "100"},
        {"A 99.96", [](CCorvanMirelStatus& r) { r.percentA = 99.96f; }, IDC_SOLVENT_PERCENT_A, "100.0"},
        {"A 60", [](CCorvanMirelStatus& r) { r.percentA = 60.0f; }, IDC_SOLVENT_PERCENT_A, "60.0"},
        {"B", [](CCorvanMirelStatus& r) { r.percentB = 7.3f; }, IDC_SOLVENT_PERCENT_B, " 7.3"},
        {"B 100 keeps its decimal", [](CCorvanMirelStatus& r) { r.percentB = 100.0f; }, IDC_SOLVENT_PERCENT_B,
         "100.0"},
        {"flow 0.005 ml/min in µl/min", [](CCorvanMirelStatus& r) { r.flow = 0.005f; }, IDC_SOLVENT_FLOW,
         " 5.000"},
        {"flow 0.25 ml/min", [](CCorvanMirelStatus& r) { r.flow = 0.25f; }, IDC_SOLVENT_FLOW, "250.000"},
        {"pressure", [](CCorvanMirelStatus& r) { r.pressure = 1234.4f; }, IDC_SOLVENT_PRESSURE, " 1234"},
        {"column temperature", [](CCorvanMirelStatus& r) { r.columnTemperature = 35.26f; },
         IDC_SOLVENT_COLUMN_TEMPERATURE, " 35.3"},
        {"sample temperature", [](CCorvanMirelStatus& r) { r.sampleTemperature = -4.0f; },
         IDC_SOLVENT_SAMPLE_TEMPERATURE, " -4.0"},
    };
    // The binary layout is enough here. Solvent C and the auxiliary pump have a test of their own.
    Open(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record sets one value per case, so nothing carries over from the case before.
        CCorvanMirelStatus record;
        c.set(record);
        Refresh(record);
        // Leading blanks are part of the comparison, as values are padded to a least width. A flow
        // of 0.005 ml/min is multiplied by 1000 and fills six characters as " 5.000", and a
        // pressure of 1234.4 fills five as " 1234".
        EXPECT_EQ(Shown(c.id), c.shown);
    }
}

TEST_F(SolventStatusPageTest, EveryValueIsShownInItsOwnFormat) {
    ExpectEveryValueInItsOwnFormat();
}

// The Qt presentation takes the locale from the environment; a German desktop must still see points.
TEST_F(SolventStatusPageTest, ValuesAreShownTheSameUnderALocaleWithADecimalComma) {
    // The object must exist before the first value is formatted and live through the whole table,
    // so it is made first and kept to the end of the test.
    const DecimalCommaLocale locale;
    // Without this check a machine that lacks the locale would run the table under decimal points
    // and pass without testing anything.
    ASSERT_TRUE(locale.IsActive()) << DecimalCommaLocale::name << " is missing: run scripts/install-deps.sh";
    ExpectEveryValueInItsOwnFormat();
}

TEST_F(SolventStatusPageTest, SolventCAndTheAuxiliaryPumpShowOnlyOnTheirOwnLayouts) {
    // The same record goes to both layouts, with values for controls that one of them lacks. Those
    // values must be passed over without disturbing the shared ones, for which the pressure of 900
    // stands.
    CCorvanMirelStatus record;
    record.percentC = 12.5f;
    record.auxFlow = 0.0125f;
    record.auxPressure = 250.0f;
    record.pressure = 900.0f;

    Open(3);
    Refresh(record);
    EXPECT_EQ(Shown(IDC_SOLVENT_PERCENT_C), "12.5");
    EXPECT_EQ(Shown(IDC_SOLVENT_AUX_FLOW), "<no control>");
    EXPECT_EQ(Shown(IDC_SOLVENT_PRESSURE), "  900");

    Open(4);
    Refresh(record);
    // The auxiliary flow is scaled like the main one: 0.0125 ml/min becomes 12.500 µl/min.
    EXPECT_EQ(Shown(IDC_SOLVENT_AUX_FLOW), "12.500");
    EXPECT_EQ(Shown(IDC_SOLVENT_AUX_PRESSURE), "  250");
    EXPECT_EQ(Shown(IDC_SOLVENT_PERCENT_C), "<no control>");
    EXPECT_EQ(Shown(IDC_SOLVENT_PRESSURE), "  900");
}

TEST_F(SolventStatusPageTest, AControlTheLayoutLacksIsNeverBound) {
    CCorvanMirelStatus record;
    record.time = 1.0f;
    record.auxFlow = 0.5f;
    record.percentC = 30.0f;

    // The configured mode names controls this layout does not have: the rest still shows.
    Open(4, 2);
    Refresh(record);
    EXPECT_EQ(Shown(IDC_SOLVENT_TIME), " 1.00");
    EXPECT_EQ(Control(IDC_SOLVENT_AUX_FLOW), nullptr);

    // The layout has solvent C, but the mode says there is none: it stays as the template made it.
    Open(2, 3);
    Refresh(record);
    EXPECT_EQ(Shown(IDC_SOLVENT_TIME), " 1.00");
    // This is the caption from the template, blanks included. The 30.0 in the record has not
    // reached the control.
    EXPECT_EQ(Shown(IDC_SOLVENT_PERCENT_C), "         0.0");
    // The texts the page takes charge of are right-aligned, so left alignment confirms that this
    // one was not touched at all.
    EXPECT_EQ(Text(IDC_SOLVENT_PERCENT_C)->TextAlignment(), ExtendedStaticTextControl::Alignment::Left);
}

TEST_F(SolventStatusPageTest, AGivenRecordComesBackFromDirectionZero) {
    Open(2);
    CCorvanMirelStatus sent;
    sent.flow = 0.3f;
    sent.SetErrorInfo("Leak");
    // The record goes straight to the page and not through the view, so the return value of the
    // call can be checked as well.
    EXPECT_EQ(page->UpdateFromStatus(sent, 1), 1);
    CCorvanMirelStatus back;
    EXPECT_EQ(page->UpdateFromStatus(back, 0), 1);
    // Exact comparison of floats is right here, because the value is stored and handed back
    // without any arithmetic.
    EXPECT_EQ(back.flow, 0.3f);
    EXPECT_EQ(back.GetErrorInfo(), "Leak");
}

// Colour and state are compared as a pair, since a lamp that is off can have the same colour as
// one that is on.
struct LampState {
    COLORREF colour;
    std::int16_t state;
    bool operator==(const LampState&) const = default;
};

// The test framework finds this function by its name and argument type, so it must stay in the
// same namespace as LampState. It makes a failed comparison readable.
void PrintTo(const LampState& lamp, std::ostream* os) {
    *os << "colour 0x" << std::hex << lamp.colour << std::dec << ", state " << lamp.state;
}

TEST_F(SolventStatusPageTest, OnOffLampsKeepTheirColourWhenOffAndStateLampsFollowTheirWord) {
    Open(2);
    // The lamp is read anew at every call, so the same expression can be used before and after a
    // refresh.
    const auto lamp = [&](UINT id) { return LampState{Lamp(id).Colour(), Lamp(id).State()}; };
    // A state word indexes this table directly: 1 gives green, 2 the colour of a fault and 0 the
    // grey of "unknown". Yellow, at 3, is used here for the inject cycle lamp, whose state is
    // nevertheless 1 when it is on.
    const COLORREF green = IndicatorColours::table[1];
    const COLORREF yellow = IndicatorColours::table[3];

    // Never on yet: the on/off lamps still hold the colour the lamp started with.
    EXPECT_EQ(lamp(IDC_SOLVENT_RUNNING_LAMP), (LampState{IndicatorLampControl::unlitColour, 0}));
    EXPECT_EQ(lamp(IDC_SOLVENT_INJECT_CYCLE_LAMP), (LampState{IndicatorLampControl::unlitColour, 0}));

    CCorvanMirelStatus record;
    record.running = 1;
    record.pumpOn = 1;
    record.injectCycle = 1;
    record.notReady = 1;
    record.error = 2;
    Refresh(record);
    EXPECT_EQ(lamp(IDC_SOLVENT_RUNNING_LAMP), (LampState{green, 1}));
    EXPECT_EQ(lamp(IDC_SOLVENT_PUMP_ON_LAMP), (LampState{green, 1}));
    EXPECT_EQ(lamp(IDC_SOLVENT_INJECT_CYCLE_LAMP), (LampState{yellow, 1}));
    EXPECT_EQ(lamp(IDC_SOLVENT_READY_LAMP), (LampState{green, 1}));
    EXPECT_EQ(lamp(IDC_SOLVENT_OK_LAMP), (LampState{IndicatorColours::table[2], 2}));

    record.running = 0;
    record.injectCycle = 0;
    // As a plain integer this is not zero, yet its low 16 bits are, so the pump lamp is expected
    // to be off below.
    record.pumpOn = 0x10000; // only the low 16 bits reach the lamp
    record.notReady = 0;
    record.error = 1;
    Refresh(record);
    EXPECT_EQ(lamp(IDC_SOLVENT_RUNNING_LAMP), (LampState{green, 0}));
    // The lamp is still green at this point, so being lit has to be judged from the state and not
    // from the colour.
    EXPECT_FALSE(Lamp(IDC_SOLVENT_RUNNING_LAMP).IsLit());
    EXPECT_EQ(lamp(IDC_SOLVENT_INJECT_CYCLE_LAMP), (LampState{yellow, 0}));
    EXPECT_EQ(lamp(IDC_SOLVENT_PUMP_ON_LAMP), (LampState{green, 0}));
    // Unlike the on/off lamps, this one takes its colour from the word again on each refresh, so a
    // 0 turns it from green to grey.
    EXPECT_EQ(lamp(IDC_SOLVENT_READY_LAMP), (LampState{IndicatorColours::table[0], 0}));
    EXPECT_EQ(lamp(IDC_SOLVENT_OK_LAMP), (LampState{green, 1}));

    // A state word from outside the table gets the grey of "unknown".
    record.error = 12;
    Refresh(record);
    // The colour falls back to grey while the state keeps the raw 12, so an unknown word is not
    // rewritten to 0.
    EXPECT_EQ(lamp(IDC_SOLVENT_OK_LAMP), (LampState{IndicatorColours::table[0], 12}));
}

TEST_F(SolventStatusPageTest, AFaultLampShowsItsTextOnAClickAndOtherStatesShowNothing) {
    // A box appears when the clicked lamp's own word is 2. In the row "OK lamp, unknown" the other
    // word is 2, and still nothing is shown. An error with text gets the exclamation icon. The
    // readiness text, and the standard sentence used when there is no text, get the information
    // icon. The stale texts check that the word decides, not the presence of a text.
    const struct {
        const char* what;
        UINT lamp;
        int error;
        int notReady;
        const char* errorText;
        const char* notReadyText;
        std::optional<std::string> box;
        UINT flags;
    } cases[] = {
        {"OK lamp, error with text", IDC_SOLVENT_OK_LAMP, 2, 1, "Pump pressure too high", "",
         "Pump pressure too high", MB_OK | MB_ICONEXCLAMATION},
        {"OK lamp, error without text", IDC_SOLVENT_OK_LAMP, 2, 1, "", "",
         "No information currently available", MB_OK | MB_ICONINFORMATION},
        {"Ready lamp, not ready with text", IDC_SOLVENT_READY_LAMP, 1, 2, "", "Column oven heating",
         "Column oven heating", MB_OK | MB_ICONINFORMATION},
        {"Ready lamp, not ready without text", IDC_SOLVENT_READY_LAMP, 1, 2, "", "",
         "No information currently available", MB_OK | MB_ICONINFORMATION},
        {"OK lamp, good", IDC_SOLVENT_OK_LAMP, 1, 1, "Stale text", "", std::nullopt, 0},
        {"OK lamp, unknown", IDC_SOLVENT_OK_LAMP, 0, 2, "Stale text", "x", std::nullopt, 0},
        {"OK lamp, outside the words", IDC_SOLVENT_OK_LAMP, 3, 1, "Odd", "", std::nullopt, 0},
        {"Ready lamp, good", IDC_SOLVENT_READY_LAMP, 2, 1, "x", "Stale text", std::nullopt, 0},
    };
    Open(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCorvanMirelStatus record;
        record.error = c.error;
        record.notReady = c.notReady;
        record.SetErrorInfo(c.errorText);
        record.SetNotReadyInfo(c.notReadyText);
        Refresh(record);
        // Clearing first makes the count below belong to this one click.
        session.MessageBoxes().Clear();
        // The answer has to be arranged before the click, because a message box is modal and
        // returns within it.
        if (c.box)
            session.ExpectMessageBox(*c.box, c.flags, IDOK);
        ClickLamp(c.lamp);
        EXPECT_EQ(session.MessageBoxes().Count(), c.box ? 1u : 0u);
    }
}

TEST_F(SolventStatusPageTest, TheGeneralStatusLineFollowsTheStatusBlockEverySecond) {
    // The status block is published before the page opens, so the page has something to read from
    // its first tick on.
    GlobalStatusInletWriter block;
    ASSERT_TRUE(block.IsPublished()) << block.LastError();
    Open(2);
    // The block is there but holds no text yet, and this is shown in the same words as an emptied
    // one at the end of the test.
    EXPECT_THAT(StatusLine(), ElementsAre("Status Unknown"));

    ASSERT_TRUE(block.SetText(GlobalStatusInletLayout::GeneralStatusText, "   Running gradient"));
    // One millisecond short of a second nothing has changed, so the new text arrives with the
    // timer and not when it is written.
    session.Advance(999);
    EXPECT_THAT(StatusLine(), ElementsAre("Status Unknown"));
    session.Advance(1);
    // Messages still waiting are handled before the line is read, so the comparison sees the state
    // after the tick.
    session.DispatchPending();
    EXPECT_THAT(StatusLine(), ElementsAre("Running gradient"));
    // The page stores the text as the block gave it. The leading blanks are dropped when the line
    // is painted.
    EXPECT_EQ(page->GetGeneralStatusText(), "   Running gradient");

    // A refresh from a record leaves the line as the block gave it.
    Refresh(CCorvanMirelStatus());
    EXPECT_THAT(StatusLine(), ElementsAre("Running gradient"));

    // An empty text brings the placeholder back and does not leave the last message standing.
    ASSERT_TRUE(block.SetText(GlobalStatusInletLayout::GeneralStatusText, ""));
    session.Advance(1000);
    session.DispatchPending();
    EXPECT_THAT(StatusLine(), ElementsAre("Status Unknown"));
}

TEST_F(SolventStatusPageTest, TheGeneralStatusLineIsPaintedLeftOnTheButtonFace) {
    GlobalStatusInletWriter block;
    ASSERT_TRUE(block.SetText(GlobalStatusInletLayout::GeneralStatusText, "  Idle"));
    Open(3);
    // The text was in the block before the page opened, but the wait is still needed because the
    // line is refreshed by the one-second timer.
    session.Advance(1000);
    session.DispatchPending();

    const CWnd* line = Control(IDC_SOLVENT_GENERAL_STATUS);
    ASSERT_NE(line, nullptr);
    CRect client;
    line->GetClientRect(&client);
    const DisplayList& painted = line->GetDisplayList();
    const auto fills = painted.OfKind(DisplayItemKind::FillRect);
    ASSERT_FALSE(fills.empty());
    // The background fill covers the whole line, so a shorter text leaves nothing of a longer one
    // behind.
    EXPECT_EQ(fills.front()->rect, client);
    EXPECT_EQ(fills.front()->colour, GetSysColor(COLOR_BTNFACE));
    const DisplayItem* text = painted.FindText("Idle");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textColour, GetSysColor(COLOR_MENUTEXT));
    EXPECT_EQ(text->bkColour, GetSysColor(COLOR_BTNFACE));
    // The general status is aligned left, where the detector page centres its fields.
    EXPECT_EQ(text->format, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // The text gets the full client rectangle, within which DT_VCENTER finds the middle.
    EXPECT_EQ(text->rect, client);
}

TEST_F(SolventStatusPageTest, EachLayoutPaintsItsOwnPictures) {
    // Seven pictures are common to the layouts, and the ternary one adds one more. Mode 4 reaches
    // nine, the length of the list below, so it has all of them, IDC_SOLVENT_C_PICTURE included,
    // although it has no percentage of C.
    const struct {
        int mode;
        const char* templateName;
        std::size_t pictures;
    } layouts[] = {{2, kBinary, 7}, {3, kTernary, 8}, {4, kAuxiliary, 9}};
    const UINT pictureIds[] = {
        IDC_SOLVENT_TIME_PICTURE,   IDC_SOLVENT_FLOW_PICTURE, IDC_SOLVENT_PRESSURE_PICTURE,
        IDC_SOLVENT_A_PICTURE,      IDC_SOLVENT_B_PICTURE,    IDC_SOLVENT_COLUMN_PICTURE,
        IDC_SOLVENT_SAMPLE_PICTURE, IDC_SOLVENT_C_PICTURE,    IDC_SOLVENT_AUX_PRESSURE_PICTURE,
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.templateName);
        Open(layout.mode);
        std::size_t painted = 0;
        for (UINT id : pictureIds) {
            const CWnd* picture = Control(id);
            // A picture the layout lacks is passed over here. The total at the end catches one
            // that is missing where it should exist.
            if (picture == nullptr)
                continue;
            const auto items = picture->GetDisplayList().OfKind(DisplayItemKind::Picture);
            // Exactly one painted picture per control makes the number of controls equal to the
            // number of pictures, which the total relies on.
            ASSERT_EQ(items.size(), 1u) << id;
            EXPECT_EQ(items.front()->rect.TopLeft(), CPoint(0, 0)) << id;
            ++painted;
        }
        EXPECT_EQ(painted, layout.pictures);
    }
}

} // namespace
