#pragma once
// Base of an embedded control itself (the object its factory makes, which owns the control's
// window): takes properties and methods by dispatch id and fires events by dispatch id to the
// window that holds it. Wrappers reach it through CEmbeddedControl.

#include "platform/dialogs/EmbeddedControlTypes.h"
#include "platform/window/CWnd.h"

#include <string>

class CDispatchControl : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    // Overridables; each answers FALSE for a dispatch id the control does not know.
    virtual BOOL GetProperty(DISPID dispid, DispatchValue& value);
    virtual BOOL SetProperty(DISPID dispid, const DispatchValue& value);
    virtual BOOL InvokeMethod(DISPID dispid, const DispatchArguments& arguments, DispatchValue& result);
    // An initial property given by name rather than dispatch id ("FontName", say); ignored unless
    // the control overrides it.
    virtual void SetNamedProperty(const std::string& name, const DispatchValue& value);

    // Tells the container (the parent window) of the event, keyed by this control's id.
    void FireEvent(DISPID dispid, DispatchArguments arguments = {});

protected:
    LRESULT OnInvoke(WPARAM, LPARAM call);
    LRESULT OnInitialize(WPARAM, LPARAM properties);
};
