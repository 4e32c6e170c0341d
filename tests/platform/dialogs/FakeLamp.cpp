/*
 * Implements the lamp control that the dialog tests embed, and registers it so that templates can
 * create it by class identifier. Property and method calls arrive by dispatch id and simply store
 * or return typed fields; a released mouse button goes back out as a click event.
 */
#include "FakeLamp.h"

#include "platform/dialogs/EmbeddedControlRegistration.h"

namespace {
// Built during static initialisation, so the class is known before a test creates a dialog.
const EmbeddedControlRegistration registration(FakeLamp::classId, [] { return new FakeLamp; });
}

const MessageTable& FakeLamp::GetThisMessageMap() {
    static const MessageTable table{&CDispatchControl::GetThisMessageMap(),
                                    {
                                        On<WM_LBUTTONUP>(&FakeLamp::OnLButtonUp),
                                    }};
    return table;
}

BOOL FakeLamp::GetProperty(DISPID dispid, DispatchValue& value) {
    switch (dispid) {
    case DISPID_FORECOLOR:
        value = DispatchValue::I4(m_colour);
        return TRUE;
    case DISPID_APPEARANCE:
        value = DispatchValue::I2(m_state);
        return TRUE;
    case DISPID_CAPTION:
        value = DispatchValue::Text(m_caption);
        return TRUE;
    case FAKE_LAMP_FONT_NAME:
        value = DispatchValue::Text(m_fontName);
        return TRUE;
    case FAKE_LAMP_METHOD_ARGUMENT:
        value = DispatchValue::I2(m_methodArgument);
        return TRUE;
    default:
        // The caller's value stays untouched for an unknown id.
        return FALSE;
    }
}

BOOL FakeLamp::SetProperty(DISPID dispid, const DispatchValue& value) {
    switch (dispid) {
    case DISPID_FORECOLOR:
        m_colour = value.ToInt32();
        return TRUE;
    case DISPID_APPEARANCE:
        m_state = value.ToInt16();
        return TRUE;
    case DISPID_CAPTION:
        m_caption = value.ToText();
        return TRUE;
    // The font name and the last method argument end up here too, which makes them read-only by
    // id.
    default:
        return FALSE;
    }
}

BOOL FakeLamp::InvokeMethod(DISPID dispid, const DispatchArguments& arguments, DispatchValue&) {
    // The count is checked before front() is called, which needs a non-empty list.
    if (dispid != FAKE_LAMP_METHOD || arguments.size() != 1)
        return FALSE;
    m_methodArgument = arguments.front().ToInt16();
    return TRUE;
}

void FakeLamp::SetNamedProperty(const std::string& name, const DispatchValue& value) {
    // The comparison is case-sensitive, and other names are silently ignored.
    if (name == "FontName")
        m_fontName = value.ToText();
}

void FakeLamp::OnLButtonUp(UINT, CPoint) {
    FireEvent(DISPID_CLICK);
}
