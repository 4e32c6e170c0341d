/*
 * Serves system colours from a constant table and brushes from a parallel array of handles, both
 * indexed by the COLOR_ constants. The brushes are registered in GdiObjectTable as stock records
 * the first time a brush is asked for, and the same handles are returned from then on.
 */
#include "platform/gdi/SystemColours.h"

#include "platform/gdi/GdiObjectTable.h"

#include <array>

namespace {

// The position is the index, so the order must match the COLOR_ constants: COLOR_3DLIGHT is 22 and
// picks the 23rd entry, RGB(223, 223, 223).
constexpr std::array<COLORREF, 25> classicPalette{
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(0, 128, 128),   // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(128, 128, 128), // COLOR_INACTIVECAPTION
    RGB(192, 192, 192), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(128, 128, 128), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(192, 192, 192), // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),       // COLOR_3DDKSHADOW
    RGB(223, 223, 223), // COLOR_3DLIGHT
    RGB(0, 0, 0),       // COLOR_INFOTEXT
    RGB(255, 255, 225), // COLOR_INFOBK
};

// The sign is tested first because a negative index would become a huge number in the cast.
bool IsKnown(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < classicPalette.size();
}

std::array<HBRUSH, classicPalette.size()> MakeStockBrushes() {
    std::array<HBRUSH, classicPalette.size()> brushes{};
    for (std::size_t i = 0; i < classicPalette.size(); ++i) {
        GdiObjectTable::Record record;
        record.kind = GdiObjectTable::Kind::Brush;
        record.colour = classicPalette[i];
        // The stock flag makes Delete refuse the brush and keeps it out of LiveCount.
        record.stock = true;
        brushes[i] = reinterpret_cast<HBRUSH>(GdiObjectTable::Instance().Add(record));
    }
    return brushes;
}

} // namespace

COLORREF GetSysColor(int index) {
    return IsKnown(index) ? classicPalette[static_cast<std::size_t>(index)] : RGB(0, 0, 0);
}

HBRUSH GetSysColorBrush(int index) {
    // Initialised once, on the first call, even if that call's index is unknown; later calls add
    // no further records.
    static const std::array<HBRUSH, classicPalette.size()> brushes = MakeStockBrushes();
    return IsKnown(index) ? brushes[static_cast<std::size_t>(index)] : nullptr;
}
