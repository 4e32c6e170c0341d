#include "status/StatusValueField.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/SystemColors.h"

void StatusValueField::InvalidateAll(CWnd& page, std::initializer_list<UINT> ids) {
    for (const UINT id : ids) {
        if (CWnd* field = page.GetDlgItem(static_cast<int>(id)))
            field->Invalidate();
    }
}

void StatusValueField::Draw(const DRAWITEMSTRUCT& item, const CString& text, UINT horizontalFormat) {
    CDC* dc = CDC::FromHandle(item.hDC);
    if (dc == nullptr)
        return;
    CRect area(item.rcItem);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    dc->FillSolidRect(&area, face);
    dc->SetBkColor(face);
    dc->SetTextColor(GetSysColor(COLOR_MENUTEXT));
    dc->DrawText(text, &area, horizontalFormat | DT_VCENTER | DT_SINGLELINE);
}

CString StatusValueField::WithoutLeadingBlanks(CString text) {
    text.TrimLeft(' ');
    return text;
}
