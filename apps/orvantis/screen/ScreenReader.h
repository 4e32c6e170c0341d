#pragma once
// Reads what a person sees in a window's controls: the text a control shows (an extended static's
// caption, else what it painted last, else its window text) and the colour state of a lamp. Controls
// are found by id anywhere below the given window, the first in creation order.

#include "platform/base/Types.h"

#include <optional>
#include <string>

class ScreenReader {
public:
    static HWND FindControl(HWND root, UINT id);
    // Empty when there is no such control.
    static std::string ShownText(HWND root, UINT id);
    // The first number in the shown text, or nothing.
    static std::optional<double> ShownNumber(HWND root, UINT id);
    // A lamp's state: kLampGood (green), kLampFault (red); -1 when there is no such lamp.
    static int LampState(HWND root, UINT id);
    static constexpr int kLampGood = 1;
    static constexpr int kLampFault = 2;
};
