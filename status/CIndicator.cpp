/*
 * Sends the lamp's colour and state to the embedded control as properties, each behind a
 * remembered value.
 */
#include "status/CIndicator.h"

#include "host/controls/EmbeddedControlIds.h"

const CRuntimeClass CIndicator::runtimeClass = RuntimeClassFor<CIndicator, CEmbeddedControl>("CIndicator");

BOOL CIndicator::Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(INDICATOR_LAMP_CLASS_ID, windowName, style, rect, parent, id);
}

void CIndicator::SetColour(COLORREF colour) {
    // The window handle is part of the test along with the colour, and SetProperty is skipped when
    // nothing needs sending.
    if (m_sentColour.NeedsSending(GetSafeHwnd(), colour))
        SetProperty(colourDispid, DispatchValue::I4(static_cast<std::int32_t>(colour)));
}

void CIndicator::SetState(std::int16_t value) {
    if (m_sentState.NeedsSending(GetSafeHwnd(), value))
        SetProperty(stateDispid, DispatchValue::I2(value));
}
