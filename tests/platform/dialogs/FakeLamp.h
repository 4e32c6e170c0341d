#pragma once
// A small embedded control for the tests: a colour (-513, 32-bit), a state (-520, 16-bit), a
// caption (-518, text), a font name given by name, method 1 with one 16-bit argument, and the click
// event (-600) when the mouse is released over it.

#include "platform/dialogs/CDispatchControl.h"

#include <string>

class FakeLamp : public CDispatchControl {
public:
    static constexpr const char* classId = "{5E1F2A30-0D1A-4C2B-9F00-00000000E5E5}";
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    BOOL GetProperty(DISPID dispid, DispatchValue& value) override;
    BOOL SetProperty(DISPID dispid, const DispatchValue& value) override;
    BOOL InvokeMethod(DISPID dispid, const DispatchArguments& arguments, DispatchValue& result) override;
    void SetNamedProperty(const std::string& name, const DispatchValue& value) override;

private:
    void OnLButtonUp(UINT flags, CPoint point);

    std::int32_t m_colour = 0;
    std::int16_t m_state = 0;
    std::string m_caption;
    std::string m_fontName;
    std::int16_t m_methodArgument = 0;
};

// Property 1 (read only) gives the font name the control was given by name; property 2 the
// argument method 1 last had.
inline constexpr DISPID FAKE_LAMP_FONT_NAME = 1;
inline constexpr DISPID FAKE_LAMP_METHOD_ARGUMENT = 2;
inline constexpr DISPID FAKE_LAMP_METHOD = 1;
