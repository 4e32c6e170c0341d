#pragma once
// Dialog units to pixels for the dialog font "MS Sans Serif" 8 pt, whose base units are 6 x 13:
// x = dlu * 6 / 4 and y = dlu * 13 / 8, rounded like MulDiv.

#include "platform/base/CRect.h"
#include "platform/base/Types.h"

class DialogUnits {
public:
    static constexpr int baseUnitX = 6;
    static constexpr int baseUnitY = 13;

    static constexpr int ToPixelsX(int dlu) { return MulDiv(dlu, baseUnitX, 4); }
    static constexpr int ToPixelsY(int dlu) { return MulDiv(dlu, baseUnitY, 8); }
    // Each edge converted on its own, as MapDialogRect does.
    static constexpr CRect ToPixels(const RECT& dlu) {
        return CRect(ToPixelsX(dlu.left), ToPixelsY(dlu.top), ToPixelsX(dlu.right), ToPixelsY(dlu.bottom));
    }
};
