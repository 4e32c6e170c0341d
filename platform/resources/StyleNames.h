#pragma once
// The style constants of WindowStyles.h by name, for resource scripts that spell them out.

#include "platform/base/Types.h"

#include <optional>
#include <string_view>

class StyleNames {
public:
    // The value of a style constant such as "WS_CHILD" (names are case-sensitive), or nothing.
    static std::optional<DWORD> Find(std::string_view name);
};
