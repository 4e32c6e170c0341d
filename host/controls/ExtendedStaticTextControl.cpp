/*
 * Paints the inherited caption across the whole client area, aligned as last set by the control's
 * one method of its own. A valid alignment is stored and reported through Changed, and the
 * painting that follows turns it into a DT_ flag.
 */
#include "host/controls/ExtendedStaticTextControl.h"

#include "host/controls/EmbeddedControlIds.h"
#include "host/controls/EmbeddedControlPainter.h"
#include "platform/window/CPaintDC.h"

const MessageTable& ExtendedStaticTextControl::GetThisMessageMap() {
    // Messages other than WM_PAINT go on to the base table.
    static const MessageTable table{&CDispatchControl::GetThisMessageMap(),
                                    {
                                        On<WM_PAINT>(&ExtendedStaticTextControl::OnPaint),
                                    }};
    return table;
}

UINT ExtendedStaticTextControl::AlignmentFormat() const {
    switch (m_alignment) {
    case Alignment::Centre:
        return DT_CENTER;
    case Alignment::Right:
        return DT_RIGHT;
    default:
        return DT_LEFT;
    }
}

BOOL ExtendedStaticTextControl::InvokeMethod(DISPID dispid, const DispatchArguments& arguments,
                                             DispatchValue& result) {
    if (dispid != EXTENDED_TEXT_SET_ALIGNMENT)
        return CaptionedEmbeddedControl::InvokeMethod(dispid, arguments, result);
    // A call without arguments becomes -1, which falls outside 0 to 2 and is ignored just as 3
    // would be.
    const std::int16_t requested = arguments.empty() ? -1 : arguments.front().ToInt16();
    if (requested >= static_cast<std::int16_t>(Alignment::Left) &&
        requested <= static_cast<std::int16_t>(Alignment::Right)) {
        m_alignment = static_cast<Alignment>(requested);
        Changed(EmbeddedControlAspect::Alignment);
    }
    // TRUE even for an ignored value, because the method itself is known.
    return TRUE;
}

void ExtendedStaticTextControl::OnPaint() {
    CPaintDC dc(this);
    // Declared after `dc`, so it is destroyed first and restores the context while that still
    // exists.
    EmbeddedControlPainter painter(dc, *this, PaintFont());
    CRect client;
    GetClientRect(&client);
    painter.DrawCaption(Caption(), client, AlignmentFormat());
}
