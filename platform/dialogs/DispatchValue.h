#pragma once
// A value passed to or returned by an embedded control's property or method: empty, a 16-bit or
// 32-bit integer, a flag or a text, tagged with its classic variant type.

#include "platform/base/Types.h"
#include "platform/resources/InitialProperty.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

using DISPID = std::int32_t;
using VARTYPE = WORD;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_BOOL = 11;

// What an invocation does.
inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 0x4;

// Standard dispatch ids of control properties and events.
inline constexpr DISPID DISPID_BACKCOLOR = -501;
inline constexpr DISPID DISPID_FONT = -512;
inline constexpr DISPID DISPID_FORECOLOR = -513;
inline constexpr DISPID DISPID_ENABLED = -514;
inline constexpr DISPID DISPID_TEXT = -517;
inline constexpr DISPID DISPID_CAPTION = -518;
inline constexpr DISPID DISPID_APPEARANCE = -520;
inline constexpr DISPID DISPID_CLICK = -600;
inline constexpr DISPID DISPID_DBLCLICK = -601;

class DispatchValue {
public:
    DispatchValue() = default;
    static DispatchValue I2(std::int16_t value);
    static DispatchValue I4(std::int32_t value);
    static DispatchValue Bool(bool value);
    static DispatchValue Text(std::string value);
    // An initial property of a template, with its own type.
    static DispatchValue FromProperty(const PropertyValue& value);

    VARTYPE Type() const;
    bool IsEmpty() const { return Type() == VT_EMPTY; }

    // Conversions as a control reading an argument makes them: integers and flags widen or narrow,
    // a text gives its leading number; an empty value gives 0 or "".
    std::int32_t ToInt32() const;
    std::int16_t ToInt16() const { return static_cast<std::int16_t>(ToInt32()); }
    bool ToBool() const { return ToInt32() != 0; }
    std::string ToText() const;

    bool operator==(const DispatchValue&) const = default;

private:
    using Value = std::variant<std::monostate, std::int16_t, std::int32_t, bool, std::string>;
    explicit DispatchValue(Value value)
        : m_value(std::move(value)) {}

    Value m_value;
};

using DispatchArguments = std::vector<DispatchValue>;
