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
    FillRect,  // rect filled with color
    FrameRect, // one-pixel frame of rect in color
    Edge3d,    // rect's top and left in color, bottom and right in secondColor
    Text,      // text laid out in rect by format, in textColor over bkColor when bkMode is OPAQUE
    Line,      // from to (the end point excluded) with the pen's color, penWidth and penStyle
    Picture,   // part `source` of picture drawn at rect, transparent colour left undrawn
};

struct DisplayItem {
    DisplayItemKind kind = DisplayItemKind::FillRect;
    CRect rect;
    COLORREF color = 0;
    COLORREF secondColor = 0;

    std::string text;
    UINT format = 0;
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    int bkMode = OPAQUE;
    FontDescription font;

    CPoint from;
    CPoint to;
    int penWidth = 1;
    int penStyle = PS_SOLID;

    std::shared_ptr<const Bitmap> picture;
    CRect source;
    std::optional<COLORREF> transparentColor;
};
