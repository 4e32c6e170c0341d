#include "platform/gdi/CBrush.h"

#include "platform/gdi/SystemColors.h"

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    GdiObjectTable::Record record;
    record.kind = GdiObjectTable::Kind::Brush;
    record.color = color;
    return CreateFromRecord(record);
}

BOOL CBrush::CreateSysColorBrush(int index) {
    return CreateSolidBrush(GetSysColor(index));
}

std::optional<COLORREF> CBrush::GetColor() const {
    return GdiObjectTable::Instance().BrushColor(*this);
}
