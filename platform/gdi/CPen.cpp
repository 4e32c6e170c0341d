/*
 * Turns style, width and colour into a pen record for CreateFromRecord; widths below 1 become 1.
 */
#include "platform/gdi/CPen.h"

BOOL CPen::CreatePen(int style, int width, COLORREF colour) {
    GdiObjectTable::Record record;
    record.kind = GdiObjectTable::Kind::Pen;
    record.colour = colour;
    record.penStyle = style;
    record.penWidth = width < 1 ? 1 : width;
    return CreateFromRecord(record);
}
