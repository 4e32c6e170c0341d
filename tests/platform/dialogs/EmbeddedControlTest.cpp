/*
 * Exercises embedded controls from both sides: the CEmbeddedControl wrapper that a dialog owns,
 * and the events that come back to the dialog. Properties and methods travel from the wrapper by
 * dispatch id to FakeLamp, which stores them in typed fields, so reading a value back also proves
 * its type. Events travel the other way, as a message to the dialog that is looked up in its event
 * table by control id and dispatch id. The factory that makes controls from class identifiers is
 * tested last, with registrations bound to a scope.
 */
#include "DialogTestHelpers.h"
#include "EveryControlDialogTest.h"
#include "FakeLamp.h"
#include "data/dialog_ids.h"
#include "platform/dialogs/EmbeddedControlFactory.h"
#include "platform/dialogs/EmbeddedControlRegistration.h"
#include "platform/testing/TestSession.h"

#include <gtest/gtest.h>

namespace {

using EmbeddedControlTest = EveryControlDialogTest;

TEST_F(EmbeddedControlTest, TheTemplateControlIsMadeByItsFactoryWithItsInitialProperties) {
    ASSERT_NE(dialog.GetDlgItem(IDC_LAMP), nullptr);
    EXPECT_TRUE(dialog.GetCreationProblems().empty());
    // m_lamp is bound to the template's control by DDX_Control in DoDataExchange, so the wrapper
    // is usable as soon as the dialog is initialised.
    CEmbeddedControl& lamp = dialog.m_lamp;
    EXPECT_EQ(lamp.GetProperty(DISPID_CAPTION), DispatchValue::Text("Running"));
    EXPECT_EQ(lamp.GetProperty(DISPID_APPEARANCE), DispatchValue::I2(1));
    // The font name can only have come in through SetNamedProperty, since FakeLamp's SetProperty
    // has no case for this id.
    EXPECT_EQ(lamp.GetProperty(FAKE_LAMP_FONT_NAME), DispatchValue::Text("MS Sans Serif"));
}

TEST_F(EmbeddedControlTest, PropertiesAndMethodsGoByDispatchIdWithTheirTypes) {
    CEmbeddedControl& lamp = dialog.m_lamp;
    lamp.SetProperty(DISPID_FORECOLOR, DispatchValue::I4(RGB(255, 0, 0)));
    lamp.SetProperty(DISPID_APPEARANCE, DispatchValue::I2(2));
    lamp.InvokeHelper(DISPID_CAPTION, DISPATCH_PROPERTYPUT, {DispatchValue::Text("Pump On")});
    // The method and the font name property share the number 1 without clashing, because methods
    // and properties go through separate functions of the control. The argument is read back below
    // as property 2.
    lamp.InvokeMethod(FAKE_LAMP_METHOD, {DispatchValue::I2(2)});

    const DispatchValue colour = lamp.GetProperty(DISPID_FORECOLOR);
    EXPECT_EQ(colour.Type(), VT_I4);
    // RGB puts red in the lowest byte, so this colour is the number 255.
    EXPECT_EQ(colour.ToInt32(), static_cast<std::int32_t>(RGB(255, 0, 0)));
    EXPECT_EQ(lamp.GetProperty(DISPID_APPEARANCE).Type(), VT_I2);
    EXPECT_EQ(lamp.InvokeHelper(DISPID_CAPTION, DISPATCH_PROPERTYGET), DispatchValue::Text("Pump On"));
    EXPECT_EQ(lamp.GetProperty(FAKE_LAMP_METHOD_ARGUMENT), DispatchValue::I2(2));
}

TEST_F(EmbeddedControlTest, UnknownDispatchIdsAndUnboundWrappersGiveNothing) {
    // FakeLamp returns FALSE for an id it doesn't know, which the wrapper turns into an empty
    // value.
    EXPECT_TRUE(dialog.m_lamp.GetProperty(12345).IsEmpty());
    CEmbeddedControl unbound;
    unbound.SetProperty(DISPID_CAPTION, DispatchValue::Text("nobody"));
    EXPECT_TRUE(unbound.GetProperty(DISPID_CAPTION).IsEmpty());
}

TEST_F(EmbeddedControlTest, AClickReachesTheEventTableEntryOfItsControlId) {
    // Releasing the mouse makes FakeLamp fire DISPID_CLICK, which the dialog's table maps to
    // OnLampClicked.
    ClickItem(dialog, IDC_LAMP);
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"lamp clicked"}));
}

class CDerivedEventDialog : public CEveryControlDialog {
public:
    static const EventTable& GetThisEventMap() {
        // The first member links to the base class table, so events without an entry here are
        // looked up there.
        static const EventTable table{
            &CEveryControlDialog::GetThisEventMap(),
            {
                OnEvent(IDC_LAMP, DISPID_DBLCLICK, &CDerivedEventDialog::OnLampEvent),
            }};
        return table;
    }
    const EventTable& GetEventMap() const override { return GetThisEventMap(); }

    // Takes the event's arguments, unlike OnLampClicked in the base class; OnEvent accepts both
    // forms of handler.
    void OnLampEvent(const DispatchArguments& arguments) {
        m_log.push_back("double click with " + std::to_string(arguments.size()) + " argument(s)");
    }
};

// Fires an event as the control in the dialog would.
void FireFromLamp(CDialog& dialog, DISPID dispid, DispatchArguments arguments) {
    const HWND lamp = dialog.GetDlgItem(IDC_LAMP)->m_hWnd;
    // The event lives on this stack frame and only its address is sent. That works because
    // SendMessage returns after handling; a posted message would arrive with a dangling pointer.
    EmbeddedEvent event{lamp, static_cast<UINT>(IDC_LAMP), dispid, std::move(arguments)};
    dialog.SendMessage(WM_EMBEDDED_EVENT, IDC_LAMP, reinterpret_cast<LPARAM>(&event));
}

TEST(EmbeddedEventTableTest, EntriesOfTheBaseClassTableStillApply) {
    TestSession session;
    CDerivedEventDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_EVERY_CONTROL));
    FireFromLamp(dialog, DISPID_DBLCLICK, {DispatchValue::I2(1)});
    FireFromLamp(dialog, DISPID_CLICK, {});
    // No table in the chain has an entry for 77, so the event is dropped and leaves no line in the
    // log.
    FireFromLamp(dialog, 77, {});
    EXPECT_EQ(dialog.m_log, (std::vector<std::string>{"double click with 1 argument(s)", "lamp clicked"}));
}

TEST_F(EmbeddedControlTest, AWrapperCanMakeItsControlWithoutATemplate) {
    CEmbeddedControl lamp;
    // The initial property is given by id with its name left empty, and it has already taken
    // effect when CreateControl returns.
    ASSERT_TRUE(lamp.CreateControl(FakeLamp::classId, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 10), &dialog,
                                   3000, {InitialProperty{DISPID_CAPTION, "", std::string("Ready")}}));
    EXPECT_EQ(lamp.GetProperty(DISPID_CAPTION), DispatchValue::Text("Ready"));
    CEmbeddedControl unknown;
    EXPECT_FALSE(unknown.CreateControl("{NOT-REGISTERED}", "", WS_CHILD, CRect(), &dialog, 3001));
}

TEST(EmbeddedControlFactoryTest, ClassIdentifiersMatchWithoutRegardToCaseAndLeaveWithTheirRegistration) {
    const std::string classId = "{ABCDEF00-1111-2222-3333-444444444444}";
    {
        EmbeddedControlRegistration registration(classId, [] { return new FakeLamp; });
        EXPECT_TRUE(registration.IsRegistered());
        EXPECT_TRUE(EmbeddedControlFactory::IsRegistered("{abcdef00-1111-2222-3333-444444444444}"));
        // A second registration of an identifier in use is refused, and its object says so through
        // IsRegistered.
        EmbeddedControlRegistration twice(classId, [] { return new FakeLamp; });
        EXPECT_FALSE(twice.IsRegistered());
    }
    // The block above ended the registrations' lifetime, so the identifier is unknown again.
    EXPECT_FALSE(EmbeddedControlFactory::IsRegistered(classId));
}

} // namespace
