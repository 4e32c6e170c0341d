/*
 * Checks the wrapper classes through which status pages drive their embedded lamp and text
 * controls. A wrapper call becomes a WM_EMBEDDED_INVOKE message carrying a DispatchCall, and
 * DispatchSpy subclasses the control's window to record these calls before passing them on. One
 * test compares the recorded calls with the expected ids, kinds and arguments, while another reads
 * the resulting state from the control itself. The rest create wrappers by class name and use
 * wrappers that have no window yet. A spy has to be unsubclassed before it is destroyed.
 */
#include "host/controls/ExtendedStaticTextControl.h"
#include "host/controls/IndicatorLampControl.h"
#include "platform/base/CRuntimeClass.h"
#include "platform/controls/StandardControl.h"
#include "platform/dialogs/EmbeddedControlTypes.h"
#include "status/IndicatorColours.h"
#include "tests/status/StatusControlsDialog.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sits in front of an embedded control's window and keeps every call its wrapper makes.
class DispatchSpy : public CWnd {
public:
    static const MessageTable& GetThisMessageMap() {
        static const MessageTable table{&CWnd::GetThisMessageMap(),
                                        {
                                            OnMessage(WM_EMBEDDED_INVOKE, &DispatchSpy::OnInvoke),
                                        }};
        return table;
    }
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    LRESULT OnInvoke(WPARAM, LPARAM call) {
        // The message carries just a pointer to the sender's call, so the call is copied to be
        // examined after the message has returned. Default then lets the control carry it out,
        // which keeps the spy from changing behaviour.
        calls.push_back(*reinterpret_cast<const DispatchCall*>(call));
        return Default();
    }

    std::vector<DispatchCall> calls;
};

class EmbeddedWrappersTest : public StatusControlsTest {};

TEST_F(EmbeddedWrappersTest, EachOperationSendsItsDispatchIdAndArgumentKind) {
    struct Case {
        std::string what;
        int control;
        std::function<void(CStatusControlsDialog&)> call;
        DISPID dispid;
        WORD kind;
        DispatchValue argument;
    };
    // Colours travel as 32-bit integers: RGB(255, 150, 0) has red in the low byte, giving 255 +
    // 150 * 256 = 38655. States and the method argument are 16-bit, and the caption keeps its
    // leading spaces.
    const Case cases[] = {
        {"SetColour", IDC_TEST_LAMP, [](CStatusControlsDialog& d) { d.m_lamp.SetColour(RGB(255, 150, 0)); },
         -513, DISPATCH_PROPERTYPUT, DispatchValue::I4(static_cast<std::int32_t>(RGB(255, 150, 0)))},
        {"SetState", IDC_TEST_LAMP, [](CStatusControlsDialog& d) { d.m_lamp.SetState(2); }, -520,
         DISPATCH_PROPERTYPUT, DispatchValue::I2(2)},
        {"SetCaption", IDC_TEST_TEXT, [](CStatusControlsDialog& d) { d.m_text.SetCaption("  12.50"); }, -518,
         DISPATCH_PROPERTYPUT, DispatchValue::Text("  12.50")},
        {"InvokeMethod1", IDC_TEST_TEXT, [](CStatusControlsDialog& d) { d.m_text.InvokeMethod1(2); }, 1,
         DISPATCH_METHOD, DispatchValue::I2(2)},
    };
    for (const Case& c : cases) {
        // A new spy for each case, so the count of one below belongs to this operation alone.
        DispatchSpy spy;
        ASSERT_TRUE(spy.SubclassWindow(Item(c.control)));
        c.call(dialog);
        ASSERT_EQ(spy.calls.size(), 1U) << c.what;
        EXPECT_EQ(spy.calls[0].dispid, c.dispid) << c.what;
        EXPECT_EQ(spy.calls[0].kind, c.kind) << c.what;
        ASSERT_EQ(spy.calls[0].arguments.size(), 1U) << c.what;
        EXPECT_EQ(spy.calls[0].arguments[0], c.argument) << c.what;
        // The variant type is part of what the control receives, so it is checked apart from the
        // value: a 16-bit and a 32-bit 2 are different arguments.
        EXPECT_EQ(spy.calls[0].arguments[0].Type(), c.argument.Type()) << c.what;
        // Has to come before the spy leaves scope; otherwise the window would go on sending
        // messages to a destroyed object, and the next case on the same control subclasses it
        // again.
        spy.UnsubclassWindow();
    }
}

TEST_F(EmbeddedWrappersTest, TheTemplateControlsTakeWhatTheWrappersSet) {
    const IndicatorLampControl* lamp = ControlBehaviour<IndicatorLampControl>(Item(IDC_TEST_LAMP));
    const auto* text = ControlBehaviour<ExtendedStaticTextControl>(Item(IDC_TEST_TEXT));
    ASSERT_NE(lamp, nullptr);
    ASSERT_NE(text, nullptr);
    // The captions from the dialog template, read before any wrapper call changes them.
    EXPECT_EQ(lamp->Caption(), "Running");
    EXPECT_EQ(text->Caption(), "         0.0");

    // A state word: its colour, then the word as the state.
    for (const int word : {0, 1, 2, 11}) {
        dialog.m_lamp.SetColour(IndicatorColours::At(word));
        dialog.m_lamp.SetState(static_cast<std::int16_t>(word));
        EXPECT_EQ(lamp->Colour(), IndicatorColours::At(word)) << "word " << word;
        // The state is kept as given even where the colour falls back: word 11 is one past the
        // last colour, so the lamp turns grey but still reports 11.
        EXPECT_EQ(lamp->State(), word) << "word " << word;
    }
    EXPECT_EQ(lamp->Colour(), RGB(128, 128, 128)) << "a word outside the table shows grey";

    dialog.m_text.SetCaption("  12.50");
    dialog.m_text.InvokeMethod1(2);
    EXPECT_EQ(text->Caption(), "  12.50");
    EXPECT_EQ(text->TextAlignment(), ExtendedStaticTextControl::Alignment::Right);
}

TEST_F(EmbeddedWrappersTest, WrappersAreCreatedByTheirRunTimeClassAndMakeTheirControls) {
    struct Case {
        const char* className;
        std::function<bool(HWND)> isTheControl;
    };
    const Case cases[] = {
        {"CIndicator", [](HWND h) { return ControlBehaviour<IndicatorLampControl>(h) != nullptr; }},
        {"CStaticTextEx", [](HWND h) { return ControlBehaviour<ExtendedStaticTextControl>(h) != nullptr; }},
    };
    UINT id = 6000;
    for (const Case& c : cases) {
        std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(c.className));
        auto* wrapper = DynamicDowncast<CEmbeddedControl>(object.get());
        ASSERT_NE(wrapper, nullptr) << c.className;
        EXPECT_STREQ(wrapper->GetRuntimeClass()->m_lpszClassName, c.className);

        BOOL made = FALSE;
        // The created class decides which Create is called. The id is raised first, so the lamp
        // gets 6001 and the text 6002, and the lookup after the branch uses the id just taken.
        if (auto* lamp = DynamicDowncast<CIndicator>(object.get()))
            made = lamp->Create("Ready", WS_CHILD | WS_VISIBLE, CRect(4, 100, 84, 112), &dialog, ++id);
        else if (auto* text = DynamicDowncast<CStaticTextEx>(object.get()))
            made = text->Create("", WS_CHILD | WS_VISIBLE, CRect(4, 120, 84, 132), &dialog, ++id);
        ASSERT_TRUE(made) << c.className;
        EXPECT_TRUE(c.isTheControl(wrapper->m_hWnd)) << c.className;
        // Finding the same window through the dialog shows that the new control is a child of it
        // under the given id.
        EXPECT_EQ(dialog.GetDlgItem(static_cast<int>(id))->m_hWnd, wrapper->m_hWnd);
    }
}

TEST_F(EmbeddedWrappersTest, CallsOnAnUnboundWrapperDoNothing) {
    // Nothing reaches the dialog's own lamp and text either.
    DispatchSpy lampSpy;
    // Both spies watch the dialog's bound controls, while the calls below go to separate wrappers
    // without a window.
    DispatchSpy textSpy;
    ASSERT_TRUE(lampSpy.SubclassWindow(Item(IDC_TEST_LAMP)));
    ASSERT_TRUE(textSpy.SubclassWindow(Item(IDC_TEST_TEXT)));
    CIndicator lamp;
    CStaticTextEx text;
    lamp.SetColour(RGB(1, 2, 3));
    lamp.SetState(1);
    text.SetCaption("x");
    // A null caption must be harmless too when there is no control to receive it.
    text.SetCaption(nullptr);
    text.InvokeMethod1(2);
    EXPECT_EQ(lamp.m_hWnd, nullptr);
    EXPECT_EQ(text.m_hWnd, nullptr);
    EXPECT_TRUE(lampSpy.calls.empty());
    EXPECT_TRUE(textSpy.calls.empty());
    // The spies are taken off before the second half, where the wrappers create further controls
    // in the same dialog.
    lampSpy.UnsubclassWindow();
    textSpy.UnsubclassWindow();

    // Nothing was taken as sent: once the wrappers have controls, the same values reach them.
    ASSERT_TRUE(lamp.Create("", WS_CHILD | WS_VISIBLE, CRect(4, 100, 84, 112), &dialog, 6101));
    ASSERT_TRUE(text.Create("", WS_CHILD | WS_VISIBLE, CRect(4, 120, 84, 132), &dialog, 6102));
    const IndicatorLampControl* lampControl = ControlBehaviour<IndicatorLampControl>(lamp.m_hWnd);
    const auto* textControl = ControlBehaviour<ExtendedStaticTextControl>(text.m_hWnd);
    ASSERT_NE(lampControl, nullptr);
    ASSERT_NE(textControl, nullptr);
    lamp.SetColour(RGB(1, 2, 3));
    lamp.SetState(1);
    text.SetCaption("x");
    EXPECT_EQ(lampControl->Colour(), RGB(1, 2, 3));
    EXPECT_EQ(lampControl->State(), 1);
    EXPECT_EQ(textControl->Caption(), "x");
}

} // namespace
