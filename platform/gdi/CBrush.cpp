#include "platform/gdi/CBrush.h"

#include "platform/gdi/GdiObjectTable.h"
#include "platform/gdi/SystemColors.h"

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    if (m_hObject != nullptr)
        return FALSE;
    GdiObjectTable::Record record;
    record.kind = GdiObjectTable::Kind::Brush;
    record.color = color;
    m_hObject = GdiObjectTable::Instance().Add(record);
    return TRUE;
}

BOOL CBrush::CreateSysColorBrush(int index) {
    return CreateSolidBrush(GetSysColor(index));
}

std::optional<COLORREF> CBrush::GetColor() const {
    return GdiObjectTable::Instance().BrushColor(*this);
}
