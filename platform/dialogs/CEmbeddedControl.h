#pragma once
// Base of the C++ wrapper of an embedded control: attached to the control's window (from a dialog
// template through DDX_Control, or made here with CreateControl), it sets and reads properties and
// calls methods by dispatch id. Calls on a wrapper without a window, or with a dispatch id the
// control does not know, do nothing and give an empty value.

#include "platform/dialogs/EmbeddedControlTypes.h"
#include "platform/window/CWnd.h"

#include <string>

class CEmbeddedControl : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Makes the embedded control registered under `classId` as a child of `parent` and attaches
    // this wrapper to it (the wrapper destroys it with itself). FALSE for an unknown class id.
    BOOL CreateControl(const std::string& classId, LPCTSTR windowName, DWORD style, const RECT& rect,
                       CWnd* parent, UINT id, const InitialProperties& properties = {});

    // kind is DISPATCH_METHOD, DISPATCH_PROPERTYGET or DISPATCH_PROPERTYPUT (the new value is the
    // one argument). Answers the method's result or the property's value.
    DispatchValue InvokeHelper(DISPID dispid, WORD kind, const DispatchArguments& arguments = {});
    void SetProperty(DISPID dispid, const DispatchValue& value);
    DispatchValue GetProperty(DISPID dispid);
    DispatchValue InvokeMethod(DISPID dispid, const DispatchArguments& arguments = {});
};
