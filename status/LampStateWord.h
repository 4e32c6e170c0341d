#pragma once
// The state words the instrument reports for its lamps (0 unknown, 1 good, 2 fault): a lamp shows
// the low 16 bits of one, and a click on a fault lamp explains it.

#include <cstdint>

class LampStateWord {
public:
    static constexpr int fault = 2;
    // Shown for a clicked fault lamp when the instrument gave no reason.
    static constexpr const char* noInformation = "No information currently available";

    static constexpr std::int16_t LowWord(int value) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
    }
};
