/*
 * Receiving end of dispatch calls inside an embedded control's own window. Requests arrive as
 * window messages whose LPARAM points at the sender's data, and the handlers pass them to virtual
 * methods that a concrete control overrides. Events go the other way, as a message sent to the
 * parent window.
 */
#include "platform/dialogs/CDispatchControl.h"

const CRuntimeClass CDispatchControl::runtimeClass =
    RuntimeClassFor<CDispatchControl, CWnd>("CDispatchControl");

const MessageTable& CDispatchControl::GetThisMessageMap() {
    static const MessageTable table{&CWnd::GetThisMessageMap(),
                                    {
                                        OnMessage(WM_EMBEDDED_INVOKE, &CDispatchControl::OnInvoke),
                                        OnMessage(WM_EMBEDDED_INITIALIZE, &CDispatchControl::OnInitialize),
                                    }};
    return table;
}

// The base refuses everything, so an override can hand on the ids it does not handle and still
// answer FALSE.
BOOL CDispatchControl::GetProperty(DISPID, DispatchValue&) {
    return FALSE;
}

BOOL CDispatchControl::SetProperty(DISPID, const DispatchValue&) {
    return FALSE;
}

BOOL CDispatchControl::InvokeMethod(DISPID, const DispatchArguments&, DispatchValue&) {
    return FALSE;
}

void CDispatchControl::SetNamedProperty(const std::string&, const DispatchValue&) {}

void CDispatchControl::FireEvent(DISPID dispid, DispatchArguments arguments) {
    CWnd* container = GetParent();
    if (container == nullptr)
        return;
    // The event lives on this stack frame. SendMessage returns only after the container has
    // handled it, so the pointer holds for the handler but must not be kept, and posting the
    // message instead would leave it dangling.
    EmbeddedEvent event{m_hWnd, static_cast<UINT>(GetDlgCtrlID()), dispid, std::move(arguments)};
    container->SendMessage(WM_EMBEDDED_EVENT, event.controlId, reinterpret_cast<LPARAM>(&event));
}

LRESULT CDispatchControl::OnInvoke(WPARAM, LPARAM callParam) {
    // A reference, not a copy: the getter or method writes into the caller's own call.result.
    auto& call = *reinterpret_cast<DispatchCall*>(callParam);
    switch (call.kind) {
    case DISPATCH_PROPERTYGET:
        return GetProperty(call.dispid, call.result);
    case DISPATCH_PROPERTYPUT:
        // Checking for an argument first keeps front() off an empty list; a put without a value
        // answers FALSE.
        return !call.arguments.empty() && SetProperty(call.dispid, call.arguments.front());
    default:
        return InvokeMethod(call.dispid, call.arguments, call.result);
    }
}

LRESULT CDispatchControl::OnInitialize(WPARAM, LPARAM propertiesParam) {
    const auto& properties = *reinterpret_cast<const InitialProperties*>(propertiesParam);
    for (const InitialProperty& property : properties) {
        const DispatchValue value = DispatchValue::FromProperty(property.value);
        // The dispatch id is optional; a property that has one is never also set by name.
        if (property.dispatchId)
            SetProperty(*property.dispatchId, value);
        else
            SetNamedProperty(property.name, value);
    }
    return TRUE;
}
