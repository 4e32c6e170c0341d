#pragma once
// Shared by the status pages (solvent, valve, detector): their value fields are owner-drawn, disabled
// push buttons that show one line of text, and each refresh asks the fields to repaint.

#include "platform/base/CString.h"
#include "platform/window/CWnd.h"

#include <initializer_list>

class StatusValueField {
public:
    // Invalidates each control of `page` named in `ids`; an id the page's layout lacks is skipped.
    static void InvalidateAll(CWnd& page, std::initializer_list<UINT> ids);
    // Paints `text` on one line, vertically centred and placed by `horizontalFormat` (DT_LEFT,
    // DT_CENTER), in the menu-text colour on a button-face background that fills the item.
    static void Draw(const DRAWITEMSTRUCT& item, const CString& text, UINT horizontalFormat);
    // The same in the colours given.
    static void Draw(const DRAWITEMSTRUCT& item, const CString& text, UINT horizontalFormat,
                     COLORREF background, COLORREF textColour);
    // `text` without its leading blanks.
    static CString WithoutLeadingBlanks(CString text);
};
