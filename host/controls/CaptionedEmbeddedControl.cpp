/*
 * Keeps a control's caption and font and reports real changes. An initial caption goes through
 * SetProperty, which ignores a repeated text; a changed caption or font ends in Changed, which
 * repaints and notifies.
 */
#include "host/controls/CaptionedEmbeddedControl.h"

#include "platform/window/CWindowSession.h"

#include <string>
#include <utility>

BOOL CaptionedEmbeddedControl::GetProperty(DISPID dispid, DispatchValue& value) {
    if (dispid != DISPID_CAPTION)
        return FALSE;
    value = DispatchValue::Text(m_caption);
    return TRUE;
}

BOOL CaptionedEmbeddedControl::SetProperty(DISPID dispid, const DispatchValue& value) {
    if (dispid != DISPID_CAPTION)
        return FALSE;
    // The status pages set every caption at every report: only a new one is painted again.
    std::string caption = value.ToText();
    if (caption == m_caption)
        return TRUE;
    m_caption = std::move(caption);
    Changed(EmbeddedControlAspect::Caption);
    return TRUE;
}

void CaptionedEmbeddedControl::SetNamedProperty(const std::string& name, const DispatchValue& value) {
    if (name == "Caption") {
        SetProperty(DISPID_CAPTION, value);
    } else if (name == "FontName" && !value.ToText().empty()) {
        m_font.face = value.ToText();
        // Dropping the font makes the next PaintFont build one from the new face; otherwise the
        // control would go on painting in the old one.
        m_paintFont.DeleteObject();
        Changed(EmbeddedControlAspect::Font);
    }
}

CFont& CaptionedEmbeddedControl::PaintFont() {
    if (m_paintFont.GetSafeHandle() == nullptr)
        m_paintFont.CreateFromDescription(m_font);
    return m_paintFont;
}

void CaptionedEmbeddedControl::Changed(EmbeddedControlAspect aspect) {
    // Properties set before the window exists are just stored, as there is nothing to repaint or
    // report yet.
    if (m_hWnd == nullptr)
        return;
    Invalidate();
    CWindowSession::Current().Observers().NotifyStateChanged(m_hWnd, AspectCode(aspect));
}
