#pragma once
// One recorded drawing operation. Coordinates are the painted window's client coordinates.

#include "platform/base/CPoint.h"
#include "platform/base/CRect.h"
#include "platform/gdi/GdiTypes.h"

#include <memory>
#include <optional>
#include <string>

class Bitmap;

enum class DisplayItemKind {
    FillRect,  // rect filled with colour
    FrameRect, // one-pixel frame of rect in colour
    Edge3d,    // rect's top and left in colour, bottom and right in secondColour
    Text,      // text laid out in rect by format, in textColour over bkColour when bkMode is OPAQUE
    Line,      // from to (the end point excluded) with the pen's colour, penWidth and penStyle
    Picture,   // part `source` of picture drawn at rect, transparent colour left undrawn
};

struct DisplayItem {
    DisplayItemKind kind = DisplayItemKind::FillRect;
    CRect rect;
    COLORREF colour = 0;
    COLORREF secondColour = 0;

    std::string text;
    UINT format = 0;
    COLORREF textColour = 0;
    COLORREF bkColour = 0;
    int bkMode = OPAQUE;
    FontDescription font;

    CPoint from;
    CPoint to;
    int penWidth = 1;
    int penStyle = PS_SOLID;

    std::shared_ptr<const Bitmap> picture;
    CRect source;
    std::optional<COLORREF> transparentColour;
};
