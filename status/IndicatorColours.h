#pragma once
// The eleven lamp colours every status display shares, indexed by a state word (0 unknown, 1 good,
// 2 fault) or by a fixed index ("Inject Cycle" uses 3).

#include "platform/base/Types.h"

#include <array>
#include <cstddef>

class IndicatorColours {
public:
    static constexpr std::size_t count = 11;
    static constexpr COLORREF unknown = RGB(128, 128, 128);
    static constexpr COLORREF good = RGB(0, 255, 0);
    static constexpr COLORREF fault = RGB(255, 0, 0);

    static constexpr std::array<COLORREF, count> table{
        unknown,
        good,
        fault,
        RGB(255, 255, 0),
        RGB(255, 150, 0),
        RGB(255, 150, 100),
        RGB(0, 150, 100),
        RGB(50, 155, 155),
        RGB(155, 25, 180),
        RGB(90, 35, 180),
        RGB(0, 0, 255),
    };

    // The colour of entry `index`. State words arrive from another process, so an index outside
    // the table gives the grey of "unknown" rather than reading past it.
    static COLORREF At(int index);
};
