#pragma once
// The names the editor's pages give the method's coded choices, by their stored index: shared by the
// printed report and whatever else shows a method's values as the pages show them.

#include <array>
#include <string>

struct MethodChoiceNames {
    static constexpr std::array<const char*, 3> solventsA{"A1", "A2", "A3"};
    static constexpr std::array<const char*, 4> methodTypes{"Normal Method", "Column Condition Method",
                                                            "Equilibrate Method", "Wet Prime"};
    static constexpr std::array<const char*, 3> drawSpeeds{"Slow", "Normal", "Fast"};
    static constexpr std::array<const char*, 4> injectionTypes{"Manual", "Full Loop", "Partial Loop",
                                                               "uL Pickup"};

    // One of names, or the code itself when it is outside them.
    template <std::size_t Size>
    static std::string ByIndex(const std::array<const char*, Size>& names, int index) {
        if (index >= 0 && index < static_cast<int>(Size))
            return names[index];
        return std::to_string(index);
    }
};
