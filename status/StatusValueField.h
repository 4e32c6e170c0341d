#pragma once
// Shared by the status pages (solvent, valve, detector): their value fields are owner-drawn, disabled
// push buttons that show one line of text, and each refresh asks the fields to repaint
// (StatusFieldSet).

#include "platform/base/CString.h"
#include "platform/window/CWnd.h"

class StatusValueField {
public:
    // Paints `text` on one line, vertically centred and placed by `horizontalFormat` (DT_LEFT,
    // DT_CENTER), in the menu-text colour on a button-face background that fills the item.
    static void Draw(const DRAWITEMSTRUCT& item, const CString& text, UINT horizontalFormat);
    // The same in the colours given.
    static void Draw(const DRAWITEMSTRUCT& item, const CString& text, UINT horizontalFormat,
                     COLORREF background, COLORREF textColour);
    // `text` without its leading blanks.
    static CString WithoutLeadingBlanks(CString text);
};
