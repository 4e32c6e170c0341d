#include "host/controls/EmbeddedControlAspect.h"
#include "host/controls/EmbeddedControlIds.h"
#include "host/controls/ExtendedStaticTextControl.h"
#include "host/controls/HostEmbeddedControls.h"
#include "host/controls/IndicatorLampControl.h"
#include "platform/controls/StandardControl.h"
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/CEmbeddedControl.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowInput.h"
#include "platform/window/WindowObserver.h"
#include "tests/host/controls/data/controls_test_ids.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// A container that binds both controls and logs the lamp's clicks from its event table.
class CLampAndTextDialog : public CDialog {
public:
    static const EventTable& GetThisEventMap() {
        // Built once, on the first call, and linked to CDialog's own table through its first
        // entry. The handler is bound to the control id, so a click from another control does not
        // reach OnClickLamp.
        static const EventTable table{
            &CDialog::GetThisEventMap(),
            {
                OnEvent(IDC_TEST_LAMP, DISPID_CLICK, &CLampAndTextDialog::OnClickLamp),
            }};
        return table;
    }
    const EventTable& GetEventMap() const override { return GetThisEventMap(); }

    CLampAndTextDialog()
        : CDialog(IDD_LAMP_AND_TEXT) {}

    void DoDataExchange(CDataExchange* exchange) override {
        CDialog::DoDataExchange(exchange);
        // Ties each wrapper member to the template control with that id. The tests use m_lamp and
        // m_text as soon as SetUp is done, so the exchange has to run while the dialog is being
        // created.
        DDX_Control(exchange, IDC_TEST_LAMP, m_lamp);
        DDX_Control(exchange, IDC_TEST_TEXT, m_text);
    }

    void OnClickLamp() { ++m_clicks; }

    CEmbeddedControl m_lamp;
    CEmbeddedControl m_text;
    int m_clicks = 0;
};

// Keeps each notification as a pair of window and aspect code, in order of arrival and with
// repeats, so a test can check both the sequence and the absence of extra notifications. The
// session is given this object's address, so it must be removed before the object goes out of
// scope.
class StateRecorder : public WindowObserver {
public:
    void WindowStateChanged(HWND window, int aspect) override { changes.emplace_back(window, aspect); }
    std::vector<std::pair<HWND, int>> changes;
};

class EmbeddedControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_LAMP_AND_TEXT));
        // A successful Create is not taken as enough: the list of creation problems must be empty
        // too. A fatal failure in SetUp makes the test framework skip the test body, so the tests
        // can rely on both controls being there.
        ASSERT_TRUE(dialog.GetCreationProblems().empty());
        dialog.ShowWindow(SW_SHOW);
    }

    HWND Item(int id) const { return dialog.GetDlgItem(id)->m_hWnd; }
    IndicatorLampControl& Lamp() const {
        return *ControlBehaviour<IndicatorLampControl>(Item(IDC_TEST_LAMP));
    }
    ExtendedStaticTextControl& Text() const {
        return *ControlBehaviour<ExtendedStaticTextControl>(Item(IDC_TEST_TEXT));
    }
    // Asks for pending painting first, so the list shows the effect of the property changes made
    // just before. The result is a reference to the list and not a copy, so items found in it
    // should be used before the window is painted again.
    static const DisplayList& Painted(HWND window) {
        ::UpdateWindow(window);
        return CWnd::FromHandle(window)->GetDisplayList();
    }
    // The colour the lamp's own square was filled with in its latest painting.
    COLORREF PaintedLampColour() const {
        const CRect lamp = Lamp().LampRect();
        // Picks the first fill whose rectangle equals the lamp's square exactly; fills of another
        // size are passed over. If none matches, the recorded failure is what counts, because the
        // returned 0 is also the value of RGB(0, 0, 0).
        for (const DisplayItem* fill : Painted(Item(IDC_TEST_LAMP)).OfKind(DisplayItemKind::FillRect)) {
            if (fill->rect == lamp)
                return fill->colour;
        }
        ADD_FAILURE() << "the lamp was not painted";
        return 0;
    }

    // The session is declared before the dialog, so it is constructed first and destroyed last,
    // and it exists for the dialog's whole life.
    TestSession session;
    CLampAndTextDialog dialog;
};

TEST_F(EmbeddedControlsTest, TemplateControlsAreMadeByClassIdWithTheirInitialCaptionsAndFonts) {
    ASSERT_TRUE(HostEmbeddedControls::AreRegistered());
    ASSERT_NE(ControlBehaviour<IndicatorLampControl>(Item(IDC_TEST_LAMP)), nullptr);
    ASSERT_NE(ControlBehaviour<ExtendedStaticTextControl>(Item(IDC_TEST_TEXT)), nullptr);
    EXPECT_EQ(dialog.m_lamp.GetProperty(DISPID_CAPTION), DispatchValue::Text("Running"));
    // The leading spaces belong to the caption and must survive both the property and the
    // painting; the painted text is searched for with the same spaces further down.
    EXPECT_EQ(dialog.m_text.GetProperty(DISPID_CAPTION), DispatchValue::Text("         0.0"));

    const DisplayItem* caption = Painted(Item(IDC_TEST_LAMP)).FindText("Running");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->font.face, "MS Sans Serif");
    EXPECT_GE(caption->rect.left, Lamp().LampRect().right) << "the caption stands beside the lamp";
    const DisplayItem* number = Painted(Item(IDC_TEST_TEXT)).FindText("         0.0");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->font.face, "Arial");
}

TEST_F(EmbeddedControlsTest, TheLampShowsItsColourOnlyWhileItsStateIsNonzero) {
    struct Case {
        COLORREF colour;
        std::int16_t state;
        COLORREF shown;
    };
    // Any nonzero state lights the lamp, including 77 and -1. With state 0 the stored red or
    // yellow is ignored and unlitColour is drawn.
    const Case cases[] = {
        {RGB(0, 255, 0), 1, RGB(0, 255, 0)},
        {RGB(255, 0, 0), 2, RGB(255, 0, 0)},
        {RGB(255, 0, 0), 0, IndicatorLampControl::unlitColour},
        {RGB(255, 255, 0), 0, IndicatorLampControl::unlitColour},
        {RGB(12, 34, 56), 77, RGB(12, 34, 56)}, // a colour from outside the table is drawn as given
        {RGB(0, 0, 255), -1, RGB(0, 0, 255)},
    };
    // One lamp serves all the cases, so both properties are set each time; otherwise a case would
    // inherit the state of the one before it.
    for (const Case& c : cases) {
        // COLORREF is unsigned while the property travels as a signed 32-bit value. RGB leaves the
        // top byte zero, so the cast keeps the number: RGB(0, 0, 255) is 16711680.
        dialog.m_lamp.SetProperty(DISPID_FORECOLOR, DispatchValue::I4(static_cast<std::int32_t>(c.colour)));
        dialog.m_lamp.SetProperty(DISPID_APPEARANCE, DispatchValue::I2(c.state));
        EXPECT_EQ(PaintedLampColour(), c.shown) << "colour " << c.colour << ", state " << c.state;
    }
}

TEST_F(EmbeddedControlsTest, PropertiesReadBackWithTheirTypes) {
    dialog.m_lamp.SetProperty(DISPID_FORECOLOR,
                              DispatchValue::I4(static_cast<std::int32_t>(RGB(255, 150, 0))));
    dialog.m_lamp.SetProperty(DISPID_APPEARANCE, DispatchValue::I2(3));
    EXPECT_EQ(dialog.m_lamp.GetProperty(DISPID_FORECOLOR), DispatchValue::I4(RGB(255, 150, 0)));
    EXPECT_EQ(dialog.m_lamp.GetProperty(DISPID_APPEARANCE), DispatchValue::I2(3));
    // Reading an id the control does not have gives an empty value. The same holds for a property
    // that only the other control has, such as the colour asked of the text.
    EXPECT_TRUE(dialog.m_lamp.GetProperty(12345).IsEmpty());
    EXPECT_TRUE(dialog.m_text.GetProperty(DISPID_FORECOLOR).IsEmpty());
}

TEST_F(EmbeddedControlsTest, ACaptionChangeIsPainted) {
    dialog.m_lamp.SetProperty(DISPID_CAPTION, DispatchValue::Text("Pump On"));
    dialog.m_text.SetProperty(DISPID_CAPTION, DispatchValue::Text("  12.5"));
    // ElementsAre allows exactly one text, so this also shows that the old caption is no longer
    // drawn.
    EXPECT_THAT(Painted(Item(IDC_TEST_LAMP)).Texts(), ::testing::ElementsAre("Pump On"));
    EXPECT_THAT(Painted(Item(IDC_TEST_TEXT)).Texts(), ::testing::ElementsAre("  12.5"));
}

TEST_F(EmbeddedControlsTest, AClickOnTheLampFiresItsClickEventToTheContainer) {
    WindowInput::Click(Item(IDC_TEST_LAMP));
    EXPECT_EQ(dialog.m_clicks, 1);
    WindowInput::Click(Item(IDC_TEST_TEXT));
    EXPECT_EQ(dialog.m_clicks, 1) << "the text control has no click event";
}

TEST_F(EmbeddedControlsTest, PressingOnTheLampAndReleasingElsewhereIsNoClick) {
    // Press and release go to different windows. A click needs both on the lamp, so the count
    // stays at 0.
    WindowInput::MouseDown(WindowInput::CenterOf(Item(IDC_TEST_LAMP)));
    WindowInput::MouseUp(WindowInput::CenterOf(Item(IDC_TEST_TEXT)));
    EXPECT_EQ(dialog.m_clicks, 0);
}

TEST_F(EmbeddedControlsTest, MethodOneAlignsTheText) {
    struct Case {
        std::int16_t argument;
        ExtendedStaticTextControl::Alignment alignment;
        UINT format;
    };
    using Alignment = ExtendedStaticTextControl::Alignment;
    // The order of the cases matters, because the control keeps its alignment from one to the
    // next. Argument 7 expects Centre only because the case before it set Centre; placed after
    // argument 2 it would have to expect Right.
    const Case cases[] = {
        {2, Alignment::Right, DT_RIGHT},
        {1, Alignment::Centre, DT_CENTER},
        {7, Alignment::Centre, DT_CENTER}, // unknown arguments leave it as it was
        {0, Alignment::Left, DT_LEFT},
    };
    for (const Case& c : cases) {
        dialog.m_text.InvokeMethod(EXTENDED_TEXT_SET_ALIGNMENT, {DispatchValue::I2(c.argument)});
        EXPECT_EQ(Text().TextAlignment(), c.alignment) << "argument " << c.argument;
        const DisplayItem* text = Painted(Item(IDC_TEST_TEXT)).FindText("         0.0");
        ASSERT_NE(text, nullptr);
        // DT_LEFT is 0 and cannot be tested as a bit, so the format is masked with the two other
        // flags. Left aligned text leaves 0, centred text DT_CENTER and right aligned text
        // DT_RIGHT.
        EXPECT_EQ(text->format & (DT_CENTER | DT_RIGHT), c.format) << "argument " << c.argument;
    }
}

TEST_F(EmbeddedControlsTest, EveryChangeIsToldToTheObserver) {
    StateRecorder recorder;
    session.Session().Observers().Add(&recorder);
    dialog.m_lamp.SetProperty(DISPID_FORECOLOR, DispatchValue::I4(RGB(0, 255, 0)));
    dialog.m_lamp.SetProperty(DISPID_APPEARANCE, DispatchValue::I2(1));
    dialog.m_text.SetProperty(DISPID_CAPTION, DispatchValue::Text("1.0"));
    dialog.m_text.InvokeMethod(EXTENDED_TEXT_SET_ALIGNMENT, {DispatchValue::I2(2)});
    session.Session().Observers().Remove(&recorder);

    using Change = std::pair<HWND, int>;
    EXPECT_THAT(
        recorder.changes,
        ::testing::ElementsAre(Change{Item(IDC_TEST_LAMP), AspectCode(EmbeddedControlAspect::Colour)},
                               Change{Item(IDC_TEST_LAMP), AspectCode(EmbeddedControlAspect::State)},
                               Change{Item(IDC_TEST_TEXT), AspectCode(EmbeddedControlAspect::Caption)},
                               Change{Item(IDC_TEST_TEXT), AspectCode(EmbeddedControlAspect::Alignment)}));
    EXPECT_EQ(Lamp().ShownColour(), RGB(0, 255, 0));
}

TEST_F(EmbeddedControlsTest, AWrapperCanMakeTheControlsByClassIdToo) {
    CEmbeddedControl lamp;
    // The lamp becomes a child of the dialog under an id that the template does not use. The
    // caption is passed as an initial property, so it is already set when CreateControl returns.
    ASSERT_TRUE(lamp.CreateControl(INDICATOR_LAMP_CLASS_ID, "", WS_CHILD | WS_VISIBLE, CRect(0, 70, 80, 82),
                                   &dialog, 4100,
                                   {InitialProperty{DISPID_CAPTION, "", std::string("Ready")}}));
    EXPECT_EQ(lamp.GetProperty(DISPID_CAPTION), DispatchValue::Text("Ready"));
    // No state was passed among the initial properties, so a new lamp must start unlit.
    EXPECT_FALSE(ControlBehaviour<IndicatorLampControl>(lamp.m_hWnd)->IsLit());
}

} // namespace
