#pragma once
// The wrapper of the embedded extended static text. Bind it to a template's text control with
// DDX_Control, or make one with Create.

#include "platform/dialogs/CEmbeddedControl.h"
#include "status/SentValue.h"

#include <cstdint>
#include <string>

class CStaticTextEx : public CEmbeddedControl {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr DISPID captionDispid = -518;
    static constexpr DISPID method1Dispid = 1;

    using CEmbeddedControl::Create;
    BOOL Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetCaption(LPCTSTR text);
    // Method 1 with one 16-bit argument, no result (the solvent page passes 2: numbers to the right).
    void InvokeMethod1(std::int16_t value);

private:
    SentValue<std::string> m_sentCaption;
};
