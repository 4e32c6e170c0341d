#pragma once
// Case-insensitive comparison of ASCII names; resource and module names match without regard to case.

#include <string_view>

class TextCase {
public:
    static bool EqualNoCase(std::string_view a, std::string_view b);
};
