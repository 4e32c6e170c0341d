/*
 * Paints an owner-drawn field by filling its rectangle and then drawing one line of text over it.
 * The shorter Draw supplies system colours to the longer one.
 */
#include "status/StatusValueField.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/SystemColours.h"

void StatusValueField::Draw(const DRAWITEMSTRUCT& item, const CString& text, UINT horizontalFormat) {
    Draw(item, text, horizontalFormat, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_MENUTEXT));
}

void StatusValueField::Draw(const DRAWITEMSTRUCT& item, const CString& text, UINT horizontalFormat,
                            COLORREF background, COLORREF textColour) {
    CDC* dc = CDC::FromHandle(item.hDC);
    if (dc == nullptr)
        return;
    CRect area(item.rcItem);
    dc->FillSolidRect(&area, background);
    // Matches the fill, so text drawn opaquely shows no box of another colour.
    dc->SetBkColor(background);
    dc->SetTextColor(textColour);
    dc->DrawText(text, &area, horizontalFormat | DT_VCENTER | DT_SINGLELINE);
}

// Trims its own by-value copy, leaving the caller's string alone.
CString StatusValueField::WithoutLeadingBlanks(CString text) {
    text.TrimLeft(' ');
    return text;
}
