#pragma once
// The wrapper of the embedded indicator lamp. The lamp shows its colour while its state is nonzero
// and looks unlit while the state is 0; its click event (DISPID_CLICK) goes to the window holding it.
// Bind it to a template's lamp with DDX_Control, or make one with Create.

#include "platform/dialogs/CEmbeddedControl.h"
#include "status/SentValue.h"

#include <cstdint>

class CIndicator : public CEmbeddedControl {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr DISPID colourDispid = -513;
    static constexpr DISPID stateDispid = -520;
    static constexpr DISPID clickDispid = -600;

    using CEmbeddedControl::Create;
    BOOL Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // A 32-bit integer holding the colour.
    void SetColour(COLORREF colour);
    // A 16-bit integer; callers pass the low 16 bits of their state value.
    void SetState(std::int16_t value);

private:
    SentValue<COLORREF> m_sentColour;
    SentValue<std::int16_t> m_sentState;
};
