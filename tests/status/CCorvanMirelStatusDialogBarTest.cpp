// The status dialog bar in a frame, polled on its one-second timer from the status block and the
// shared-status items: what its value fields paint, which template the host's settings choose, what
// its lamps show and what a click on them explains.

#include "status/CCorvanMirelStatusDialogBar.h"

#include "config/ConfigurationStore.h"
#include "host/controls/IndicatorLampControl.h"
#include "host/sharedstatus/GlobalStatusInletWriter.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "host/utility/HostSettingsFile.h"
#include "platform/controls/StandardControl.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/gdi/DisplayList.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowInput.h"
#include "resources/dialogs/StatusDialogBarIds.h"
#include "tests/module/StartedModule.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

using ::testing::ElementsAre;
using Item = GlobalStatusInletLayout::Item;

// The host's settings file of the test, named by ORVANTIS_INI while it lives.
class HostSettings {
public:
    // Creates a uniquely named file, fills it and only then points the variable at it, so a reader
    // never finds the name without its content.
    explicit HostSettings(const std::string& externalProgram) {
        // Must be a writable array ending in six X characters, because mkstemp writes the real
        // name over them.
        char name[] = "/tmp/corvan-bar-XXXXXX";
        const int file = mkstemp(name);
        // Only the name is wanted. The stream below opens the file again by that name.
        close(file);
        m_path = name;
        // The stream is a temporary, so the text is flushed and the file closed at the end of this
        // statement.
        std::ofstream(m_path) << "[Acquisition]\nExternalProgram=" << externalProgram << "\n";
        if (const char* previous = std::getenv("ORVANTIS_INI"))
            m_previous = previous;
        setenv("ORVANTIS_INI", m_path.c_str(), 1);
    }
    // Puts the environment back as it was found, which includes removing the variable if it was
    // not set, so later tests in the process see no trace of this one.
    ~HostSettings() {
        if (m_previous)
            setenv("ORVANTIS_INI", m_previous->c_str(), 1);
        else
            unsetenv("ORVANTIS_INI");
        std::remove(m_path.c_str());
    }

private:
    std::string m_path;
    // Empty when the variable was not set at all, which is different from being set to an empty
    // string.
    std::optional<std::string> m_previous;
};

// Sets up a frame window, a started module and a writer for the status block, but no bar. A test
// calls Open to get one, publishes values and calls Poll to let the bar pick them up.
class StatusDialogBarTest : public ::testing::Test {
protected:
    StatusDialogBarTest() {
        frame->Create(nullptr, "Orvantis", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 600));
        // Kept apart from the frame because a frame window deletes its object when it is
        // destroyed. The destructor can then ask about the handle without touching an object that
        // may be gone.
        frameWindow = frame->GetSafeHwnd();
    }
    ~StatusDialogBarTest() override {
        // The bar goes before the frame that is its parent. The frame is then destroyed through
        // its window and not deleted, as it frees itself.
        bar.reset();
        if (IsWindow(frameWindow))
            frame->DestroyWindow();
    }

    // The mode and the settings file are in place before the bar is constructed, because they
    // decide its template. The settings last only until this method returns, so the bar has to
    // read them by then. Calling it again replaces the previous bar, whose object is deleted
    // before the new one's window is created.
    CCorvanMirelStatusDialogBar& Open(int mode, const std::string& externalProgram = "Acquire.exe") {
        SetGradientMode(mode);
        HostSettings settings(externalProgram);
        bar = std::make_unique<CCorvanMirelStatusDialogBar>();
        EXPECT_TRUE(bar->Create(frame, 0xE805, 0, CPoint()));
        session.DispatchPending();
        return *bar;
    }

    // Moves the clock by exactly one poll period, so the bar's timer comes due, and then handles
    // what is queued, so the fields are repainted before a test looks at them.
    void Poll() {
        session.Advance(CCorvanMirelStatusDialogBar::kPollPeriod);
        session.DispatchPending();
    }

    // A control the template lacks gives a marker text instead of a failure, so one table can hold
    // the expected result for templates with and without the field. A bar must be open.
    std::vector<std::string> Painted(UINT id) const {
        const CWnd* field = bar->GetDlgItem(static_cast<int>(id));
        return field == nullptr ? std::vector<std::string>{"<no control>"} : field->GetDisplayList().Texts();
    }

    // Only for lamps that the open template contains, since the control is used without a check
    // for null.
    const IndicatorLampControl& Lamp(UINT id) const {
        const auto* lamp =
            ControlBehaviour<IndicatorLampControl>(bar->GetDlgItem(static_cast<int>(id))->GetSafeHwnd());
        EXPECT_NE(lamp, nullptr);
        return *lamp;
    }

    TestSession session;
    StartedModule module;
    // Publishes the values and states that the bar reads at its next poll.
    GlobalStatusInletWriter block;
    CFrameWnd* frame = new CFrameWnd;
    HWND frameWindow = nullptr;
    std::unique_ptr<CCorvanMirelStatusDialogBar> bar;
};

TEST_F(StatusDialogBarTest, ValueFieldsShowTheirFixedFormatsWithoutLeadingBlanks) {
    Open(3);
    EXPECT_THAT(Painted(IDC_BAR_RUN_TIME), ElementsAre("0.00")) << "zeros before the first poll";
    // The number of decimals follows from the value before rounding. 99.999 is below 100, so it
    // keeps two decimals and rounds to 100.00, while 100.0 itself gets one. The run time stops at
    // 1000, so 12345 shows 1000. Likewise 99.96 percent gives 100.0 but exactly 100 gives 100.
    const struct {
        int item;
        float value;
        UINT field;
        const char* shown;
    } cases[] = {
        {Item::RunTime, 99.999f, IDC_BAR_RUN_TIME, "100.00"},
        {Item::RunTime, 100.0f, IDC_BAR_RUN_TIME, "100.0"},
        {Item::RunTime, 999.9f, IDC_BAR_RUN_TIME, "999.9"},
        {Item::RunTime, 1000.0f, IDC_BAR_RUN_TIME, "1000"},
        {Item::RunTime, 12345.0f, IDC_BAR_RUN_TIME, "1000"},
        {Item::PercentA, 100.0f, IDC_BAR_PERCENT_A, "100"},
        {Item::PercentA, 99.96f, IDC_BAR_PERCENT_A, "100.0"},
        {Item::PercentC, 12.34f, IDC_BAR_PERCENT_C, "12.3"},
        {Item::PumpPressure, 0.4f, IDC_BAR_PRESSURE, "0"},
        {Item::PumpFlow, 0.005f, IDC_BAR_FLOW, "0.005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " = " << c.value);
        block.SetFloat(c.item, c.value);
        Poll();
        EXPECT_THAT(Painted(c.field), ElementsAre(c.shown));
    }
    // The retention time comes from the shared-status items and not from the block, so it is
    // published through the other interface.
    OrvStatusSetFloat(OrvStatusItems::RetentionTime, 3.456f);
    Poll();
    EXPECT_THAT(Painted(IDC_BAR_RETENTION_TIME), ElementsAre("3.46"));
}

TEST_F(StatusDialogBarTest, PercentBAndTheAuxiliaryPumpShowTheirOwnItemsWhereTheTemplateHasThem) {
    // Only mode 4 has the auxiliary pump's fields. The program name does not matter to them, nor
    // to percent B.
    const struct {
        int mode;
        const char* program;
        bool auxiliary;
    } cases[] = {
        {2, "Acquire.exe", false}, {3, "Acquire.exe", false}, {4, "Acquire.exe", true},
        {2, "DummyMS", false},     {3, "DummyMS", false},     {4, "DummyMS", true},
    };
    // Every neighbour a value of its own, so that a field showing another item's value shows it.
    const std::pair<int, float> published[] = {
        {Item::PumpFlow, 0.1f},        {Item::AuxiliaryPumpFlow, 0.25f},
        {Item::PumpPressure, 1200.0f}, {Item::AuxiliaryPumpPressure, 3456.4f},
        {Item::PercentA, 30.0f},       {Item::PercentB, 45.67f},
        {Item::PercentC, 24.33f},
    };
    // Published once, before a bar exists. The block keeps the values, so every bar opened below
    // reads the same ones.
    for (const auto& [item, value] : published)
        block.SetFloat(item, value);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.program);
        Open(c.mode, c.program);
        // Without a poll the fields would still show their starting zeros.
        Poll();
        EXPECT_THAT(Painted(IDC_BAR_PERCENT_B), ElementsAre("45.7"));
        EXPECT_THAT(Painted(IDC_BAR_AUX_FLOW), ElementsAre(c.auxiliary ? "0.250" : "<no control>"));
        EXPECT_THAT(Painted(IDC_BAR_AUX_PRESSURE), ElementsAre(c.auxiliary ? "3456" : "<no control>"));
    }
}

TEST_F(StatusDialogBarTest, TheHostsSettingsAndTheGradientModeChooseTheTemplate) {
    // The mode picks the binary, ternary or auxiliary layout, with mode 1 sharing the binary one.
    // The program name picks the variant: DummyMS is also recognised inside a full path, but the
    // lower-case spelling is not, so the comparison respects case.
    const struct {
        int mode;
        const char* program;
        const char* shownTemplate;
        bool lcOnly;
    } cases[] = {
        {2, "Acquire.exe", "CORVANMIREL_STATUSDLGBAR_BINARY", false},
        {1, "DummyMS", "CORVANMIREL_STATUSDLGBAR_BINARY_LCONLY", true},
        {3, "C:\\Progs\\DummyMS.exe", "CORVANMIREL_STATUSDLGBAR_TERNARY_LCONLY", true},
        {3, "dummyms", "CORVANMIREL_STATUSDLGBAR_TERNARY", false},
        {4, "Acquire.exe", "CORVANMIREL_STATUSDLGBAR_AUXC", false},
        {4, "DummyMS", "CORVANMIREL_STATUSDLGBAR_AUXC_LCONLY", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownTemplate);
        CCorvanMirelStatusDialogBar& opened = Open(c.mode, c.program);
        EXPECT_EQ(opened.GetTemplateId(), ResourceId(c.shownTemplate));
        EXPECT_EQ(opened.IsLcOnly() != FALSE, c.lcOnly);
        // The variants for DummyMS leave out the operate lamp and everything belonging to the
        // retention time.
        EXPECT_EQ(opened.GetDlgItem(IDC_BAR_OPERATE_LAMP) == nullptr, c.lcOnly);
        EXPECT_EQ(opened.GetDlgItem(IDC_BAR_RETENTION_TIME) == nullptr, c.lcOnly);
        EXPECT_EQ(opened.GetPicture(0) == nullptr, c.lcOnly) << "the retention time's picture";
        // All the templates share one width. It follows the Windows rule for horizontal dialog
        // units, units times the font's average width divided by 4, here 516 / 4 = 129 pixels.
        EXPECT_EQ(opened.m_sizeDefault.cx, 86 * 6 / 4);
        CString text;
        opened.GetWindowText(text);
        EXPECT_EQ(text, "Status");
        // Ends the test if the picture is missing, because the next lines use it directly.
        ASSERT_NE(opened.GetPicture(2), nullptr);
        EXPECT_EQ(opened.GetPicture(2)->GetCaption(), "Flow Rate");
        EXPECT_EQ(opened.GetPicture(2)->GetBackgroundColour(), RGB(255, 255, 255));
        // A picture keeps its index in every template. One that a template lacks is null and does
        // not shift the others, which is why the flow rate is at 2 even when 0 is absent.
        EXPECT_EQ(opened.GetPicture(6) != nullptr, c.mode == 3) << "solvent C";
        EXPECT_EQ(opened.GetPicture(8) != nullptr, c.mode == 4) << "auxiliary pressure";
    }
}

TEST_F(StatusDialogBarTest, TheOperateLampSaysOperateInEveryTemplateThatHasOne) {
    const struct {
        int mode;
        const char* program;
        const char* caption;
    } cases[] = {
        {2, "Acquire.exe", "Operate"},  {3, "Acquire.exe", "Operate"},  {4, "Acquire.exe", "Operate"},
        {2, "DummyMS", "<no control>"}, {3, "DummyMS", "<no control>"}, {4, "DummyMS", "<no control>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.program);
        // No poll is needed, since the caption is painted when the bar first appears and does not
        // depend on published values.
        Open(c.mode, c.program);
        EXPECT_THAT(Painted(IDC_BAR_OPERATE_LAMP), ElementsAre(c.caption));
    }
}

TEST_F(StatusDialogBarTest, AFaultLampExplainsItselfAndOtherStatesDoNothing) {
    Open(2);
    // State 1 is good, so a click on this lamp must stay silent although a text is present. The
    // other lamp is in state 2, a fault, and has something to explain.
    block.SetInteger(Item::ErrorState, 1);
    block.SetText(Item::ErrorText, "ignored while good");
    block.SetInteger(Item::NotReadyState, 2);
    block.SetText(Item::NotReadyText, "Column temperature not reached");
    Poll();
    WindowInput::Click(bar->GetDlgItem(IDC_BAR_ERROR_LAMP)->GetSafeHwnd());
    EXPECT_TRUE(session.MessageBoxes().Shown().empty());

    // The expected box and its answer are registered before the click, because the click itself
    // brings the box up.
    session.ExpectMessageBox("Column temperature not reached", MB_OK | MB_ICONEXCLAMATION, IDOK);
    WindowInput::Click(bar->GetDlgItem(IDC_BAR_READY_LAMP)->GetSafeHwnd());

    block.SetInteger(Item::ErrorState, 2);
    // A fault with no text still gets an answer, the fixed sentence expected below.
    block.SetText(Item::ErrorText, "");
    Poll();
    session.ExpectMessageBox("No information currently available", MB_OK | MB_ICONEXCLAMATION, IDOK);
    WindowInput::Click(bar->GetDlgItem(IDC_BAR_ERROR_LAMP)->GetSafeHwnd());
    // The list holds every box since the start of the test, so the second one is at index 1. The
    // assertion protects that index.
    ASSERT_EQ(session.MessageBoxes().Shown().size(), 2u);
    EXPECT_EQ(session.MessageBoxes().Shown()[1].caption, "Orvantis");
    EXPECT_EQ(session.MessageBoxes().Shown()[1].owner, frameWindow) << "over the frame the bar is in";
}

TEST_F(StatusDialogBarTest, LampsShowTheirStateColoursAndGreyOutsideTheTable) {
    Open(2);
    // 0, 1, 2 and 10 have colours of their own: grey, green, red and blue. 11 and -1 lie outside
    // the table and fall back to the same grey as 0.
    const struct {
        int state;
        COLORREF colour;
    } cases[] = {{0, RGB(128, 128, 128)}, {1, RGB(0, 255, 0)},      {2, RGB(255, 0, 0)},
                 {10, RGB(0, 0, 255)},    {11, RGB(128, 128, 128)}, {-1, RGB(128, 128, 128)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        block.SetInteger(Item::ErrorState, c.state);
        block.SetInteger(Item::NotReadyState, c.state);
        // The operate lamp is fed from the shared-status items, the other two from the block, so
        // each state is published in both places.
        OrvStatusSetInt(OrvStatusItems::OperateColour, c.state);
        Poll();
        for (UINT lamp : {IDC_BAR_ERROR_LAMP, IDC_BAR_READY_LAMP, IDC_BAR_OPERATE_LAMP}) {
            EXPECT_EQ(Lamp(lamp).Colour(), c.colour) << lamp;
            // An unknown state changes only the colour. The lamp keeps the number it was given, so
            // -1 can still be told from 0.
            EXPECT_EQ(Lamp(lamp).State(), c.state) << lamp;
        }
    }
}

TEST_F(StatusDialogBarTest, AChangedGradientModeIsReportedFromThenOn) {
    CCorvanMirelStatusDialogBar& opened = Open(2);
    EXPECT_FALSE(opened.HasConfigChanged());
    SetGradientMode(3);
    // The bar compares the present mode with the one it was opened in. Asking does not reset the
    // answer, and going back to the first mode withdraws it.
    EXPECT_TRUE(opened.HasConfigChanged());
    EXPECT_TRUE(opened.HasConfigChanged());
    SetGradientMode(2);
    EXPECT_FALSE(opened.HasConfigChanged());
}

TEST_F(StatusDialogBarTest, OfferedRectanglesAskForARedrawAsTheReferenceAllows) {
    CCorvanMirelStatusDialogBar& opened = Open(2);
    // The reference is set by hand so that the sizes below have known relations to it: 100 wide
    // and 300 high.
    opened.m_rectReference = CRect(0, 0, 100, 300);
    CRect wider(0, 0, 200, 200);
    // 200 is beyond the reference width of 100 while 200 is within its height of 300, and that
    // counts as exceeded. The rectangle offered next is as wide but 400 high, beyond both, and
    // does not.
    opened.SetStatusDlgRedraw(&wider);
    EXPECT_TRUE(opened.IsRectangleExceeded());
    EXPECT_TRUE(opened.IsRedrawWanted()) << "the last rectangle was lower";
    EXPECT_EQ(opened.m_rectLast, wider);

    // This overload takes a flag and withdraws the wish for a redraw, so the next answer can come
    // only from the next rectangle.
    opened.SetStatusDlgRedraw(FALSE);
    CRect higher(0, 0, 200, 400);
    opened.SetStatusDlgRedraw(&higher);
    EXPECT_TRUE(opened.IsRedrawWanted());
    EXPECT_FALSE(opened.IsRectangleExceeded());

    opened.SetStatusDlgRedraw(FALSE);
    // The same rectangle again is no higher than the last one, so nothing asks for a redraw.
    opened.SetStatusDlgRedraw(&higher);
    EXPECT_FALSE(opened.IsRedrawWanted());
    // A null rectangle is ignored and the last one is kept. The cast names the rectangle overload
    // rather than the flag.
    opened.SetStatusDlgRedraw(static_cast<CRect*>(nullptr));
    EXPECT_EQ(opened.m_rectLast, higher);
}

TEST_F(StatusDialogBarTest, IsCreatableByItsRunTimeClass) {
    const CRuntimeClass* made = CRuntimeClass::FromName("CCorvanMirelStatusDialogBar");
    ASSERT_NE(made, nullptr);
    // 0xFFFF is the schema MFC gives to classes that can be created by name but not serialized.
    EXPECT_EQ(made->m_wSchema, 0xFFFFu);
    EXPECT_EQ(made->m_pBaseClass, RuntimeClassOf<CDialogBar>());
    // CreateObject hands over a heap object that the caller must delete, hence the owning pointer.
    // No window is made for it.
    std::unique_ptr<CObject> object(made->CreateObject());
    EXPECT_NE(dynamic_cast<CCorvanMirelStatusDialogBar*>(object.get()), nullptr);
}

} // namespace
