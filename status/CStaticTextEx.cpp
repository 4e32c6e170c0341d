/*
 * Passes captions and method calls to the embedded control by dispatch id, sending a caption only
 * when its text or the control window differs from the last one sent.
 */
#include "status/CStaticTextEx.h"

#include "host/controls/EmbeddedControlIds.h"

const CRuntimeClass CStaticTextEx::runtimeClass =
    RuntimeClassFor<CStaticTextEx, CEmbeddedControl>("CStaticTextEx");

BOOL CStaticTextEx::Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(EXTENDED_STATIC_TEXT_CLASS_ID, windowName, style, rect, parent, id);
}

void CStaticTextEx::SetCaption(LPCTSTR text) {
    // A null text becomes an empty caption, since a std::string cannot be built from null.
    const std::string caption = text != nullptr ? text : "";
    if (m_sentCaption.NeedsSending(GetSafeHwnd(), caption))
        SetProperty(captionDispid, DispatchValue::Text(caption));
}

void CStaticTextEx::InvokeMethod1(std::int16_t value) {
    InvokeMethod(method1Dispid, {DispatchValue::I2(value)});
}
