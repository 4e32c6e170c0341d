#pragma once
// One initial property of an embedded control, from the dialog's initialisation block: keyed by
// dispatch id or by name, with a typed value (16-bit or 32-bit integer, flag or text).

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

using PropertyValue = std::variant<std::int16_t, std::int32_t, bool, std::string>;

struct InitialProperty {
    std::optional<int> dispatchId; // set when keyed by dispatch id
    std::string name;              // set when keyed by name
    PropertyValue value;

    bool operator==(const InitialProperty&) const = default;
};
