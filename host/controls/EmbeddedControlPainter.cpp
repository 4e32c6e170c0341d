/*
 * Prepares a device context for one painting and puts its state back at the end, so the context
 * must outlive the painter.
 */
#include "host/controls/EmbeddedControlPainter.h"

#include "platform/gdi/SystemColours.h"
#include "platform/window/CWnd.h"

EmbeddedControlPainter::EmbeddedControlPainter(CDC& dc, const CWnd& control, CFont& font)
    : m_dc(dc)
    , m_saved(dc.SaveDC()) {
    CRect client;
    control.GetClientRect(&client);
    m_dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    m_dc.SelectObject(&font);
    m_dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    m_dc.SetBkMode(TRANSPARENT);
}

EmbeddedControlPainter::~EmbeddedControlPainter() {
    // Also takes the control's font out of the context, so the font can be deleted later.
    m_dc.RestoreDC(m_saved);
}

void EmbeddedControlPainter::DrawCaption(const std::string& caption, CRect rect, UINT alignment) {
    if (!caption.empty())
        m_dc.DrawText(CString(caption.c_str()), &rect, alignment | DT_VCENTER | DT_SINGLELINE);
}
