/*
 * Holds one value in a variant whose active alternative is also its type tag. The factories fix
 * that alternative, and number, flag and text reads share a single integer conversion, which text
 * and empty values bypass where text is wanted.
 */
#include "platform/dialogs/DispatchValue.h"

#include <charconv>

DispatchValue DispatchValue::I2(std::int16_t value) {
    return DispatchValue(Value(value));
}

DispatchValue DispatchValue::I4(std::int32_t value) {
    return DispatchValue(Value(value));
}

DispatchValue DispatchValue::Bool(bool value) {
    return DispatchValue(Value(value));
}

DispatchValue DispatchValue::Text(std::string value) {
    return DispatchValue(Value(std::move(value)));
}

DispatchValue DispatchValue::FromProperty(const PropertyValue& value) {
    return std::visit([](const auto& v) { return DispatchValue(Value(v)); }, value);
}

VARTYPE DispatchValue::Type() const {
    // Indexed by the position in Value, so both lists must keep the same order: a bool has index 3
    // and gives VT_BOOL. A new alternative needs an entry here.
    static constexpr VARTYPE types[] = {VT_EMPTY, VT_I2, VT_I4, VT_BOOL, VT_BSTR};
    return types[m_value.index()];
}

std::int32_t DispatchValue::ToInt32() const {
    if (const auto* text = std::get_if<std::string>(&m_value)) {
        std::int32_t number = 0;
        const char* first = text->data();
        // from_chars does not skip blanks itself. It leaves `number` at 0 when there are no digits
        // or they overflow: " 42px" gives 42, "abc" and "99999999999" give 0.
        while (first != text->data() + text->size() && *first == ' ')
            ++first;
        std::from_chars(first, text->data() + text->size(), number);
        return number;
    }
    if (const auto* i2 = std::get_if<std::int16_t>(&m_value))
        return *i2;
    if (const auto* i4 = std::get_if<std::int32_t>(&m_value))
        return *i4;
    if (const auto* flag = std::get_if<bool>(&m_value))
        return *flag ? 1 : 0;
    return 0;
}

std::string DispatchValue::ToText() const {
    if (const auto* text = std::get_if<std::string>(&m_value))
        return *text;
    if (IsEmpty())
        return {};
    // A flag comes out as "1" or "0".
    return std::to_string(ToInt32());
}
