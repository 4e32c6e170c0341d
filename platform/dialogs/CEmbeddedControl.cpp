/*
 * The calling side of an embedded control: typed helpers pack a request into a DispatchCall and
 * send it to the control's window. All of them go through InvokeHelper, which therefore holds the
 * one check for a missing window.
 */
#include "platform/dialogs/CEmbeddedControl.h"

#include "platform/dialogs/EmbeddedControlFactory.h"

const CRuntimeClass CEmbeddedControl::runtimeClass =
    RuntimeClassFor<CEmbeddedControl, CWnd>("CEmbeddedControl");

BOOL CEmbeddedControl::CreateControl(const std::string& classId, LPCTSTR windowName, DWORD style,
                                     const RECT& rect, CWnd* parent, UINT id,
                                     const InitialProperties& properties) {
    // The window class must exist before Create can name it, and the properties come last because
    // Initialize needs the window handle.
    if (!EmbeddedControlFactory::EnsureWindowClass(classId))
        return FALSE;
    if (!Create(classId.c_str(), windowName, style, rect, parent, id))
        return FALSE;
    EmbeddedControlFactory::Initialize(m_hWnd, properties);
    return TRUE;
}

DispatchValue CEmbeddedControl::InvokeHelper(DISPID dispid, WORD kind, const DispatchArguments& arguments) {
    if (m_hWnd == nullptr)
        return {};
    DispatchCall call{dispid, kind, arguments, {}};
    SendMessage(WM_EMBEDDED_INVOKE, 0, reinterpret_cast<LPARAM>(&call));
    // The message's own answer is dropped, so an unknown id shows only as the empty result the
    // call started with.
    return call.result;
}

void CEmbeddedControl::SetProperty(DISPID dispid, const DispatchValue& value) {
    InvokeHelper(dispid, DISPATCH_PROPERTYPUT, {value});
}

DispatchValue CEmbeddedControl::GetProperty(DISPID dispid) {
    return InvokeHelper(dispid, DISPATCH_PROPERTYGET);
}

DispatchValue CEmbeddedControl::InvokeMethod(DISPID dispid, const DispatchArguments& arguments) {
    return InvokeHelper(dispid, DISPATCH_METHOD, arguments);
}
