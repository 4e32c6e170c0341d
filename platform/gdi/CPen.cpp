#include "platform/gdi/CPen.h"

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    GdiObjectTable::Record record;
    record.kind = GdiObjectTable::Kind::Pen;
    record.color = color;
    record.penStyle = style;
    record.penWidth = width < 1 ? 1 : width;
    return CreateFromRecord(record);
}
