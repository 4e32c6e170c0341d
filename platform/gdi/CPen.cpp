#include "platform/gdi/CPen.h"

#include "platform/gdi/GdiObjectTable.h"

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    if (m_hObject != nullptr)
        return FALSE;
    GdiObjectTable::Record record;
    record.kind = GdiObjectTable::Kind::Pen;
    record.color = color;
    record.penStyle = style;
    record.penWidth = width < 1 ? 1 : width;
    m_hObject = GdiObjectTable::Instance().Add(record);
    return TRUE;
}
