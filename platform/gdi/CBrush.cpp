/*
 * Stores a brush as a colour record in the shared GDI object table and reads the colour back from
 * there; a system colour is resolved once, at creation.
 */
#include "platform/gdi/CBrush.h"

#include "platform/gdi/SystemColours.h"

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
    GdiObjectTable::Record record;
    record.kind = GdiObjectTable::Kind::Brush;
    record.colour = colour;
    return CreateFromRecord(record);
}

BOOL CBrush::CreateSysColorBrush(int index) {
    return CreateSolidBrush(GetSysColor(index));
}

std::optional<COLORREF> CBrush::GetColour() const {
    return GdiObjectTable::Instance().BrushColour(*this);
}
