/*
 * Draws a square lamp with a caption to its right and fires a click event when the mouse is
 * pressed and released on it. Colour and state are set by dispatch id, and other ids go to the
 * base class, which handles the caption. A changed value goes through Changed, which brings on the
 * next OnPaint.
 */
#include "host/controls/IndicatorLampControl.h"

#include "host/controls/EmbeddedControlIds.h"
#include "host/controls/EmbeddedControlPainter.h"
#include "platform/gdi/SystemColours.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/WindowApi.h"

#include <algorithm>

const MessageTable& IndicatorLampControl::GetThisMessageMap() {
    // Messages not listed here go on to the base table.
    static const MessageTable table{&CDispatchControl::GetThisMessageMap(),
                                    {
                                        On<WM_PAINT>(&IndicatorLampControl::OnPaint),
                                        On<WM_LBUTTONDOWN>(&IndicatorLampControl::OnLButtonDown),
                                        On<WM_LBUTTONUP>(&IndicatorLampControl::OnLButtonUp),
                                    }};
    return table;
}

CRect IndicatorLampControl::LampRect() const {
    CRect client;
    GetClientRect(&client);
    // The lamp shrinks to the height of a low control and is otherwise centred vertically: a side
    // of 13 in a height of 20 starts (20 - 13) / 2 = 3 below the top.
    const int side = std::min(lampSize, client.Height());
    const int top = client.top + (client.Height() - side) / 2;
    return CRect(client.left, top, client.left + side, top + side);
}

CRect IndicatorLampControl::CaptionRect() const {
    CRect client;
    GetClientRect(&client);
    // Held at the right edge, so a control too narrow for a caption gets an empty rectangle, not a
    // negative width.
    client.left = std::min(client.right, LampRect().right + captionGap);
    return client;
}

BOOL IndicatorLampControl::GetProperty(DISPID dispid, DispatchValue& value) {
    switch (dispid) {
    case DISPID_FORECOLOR:
        // The colour travels as a signed 32-bit number; SetProperty casts it back to the same
        // bits.
        value = DispatchValue::I4(static_cast<std::int32_t>(m_colour));
        return TRUE;
    case DISPID_APPEARANCE:
        value = DispatchValue::I2(m_state);
        return TRUE;
    default:
        return CaptionedEmbeddedControl::GetProperty(dispid, value);
    }
}

BOOL IndicatorLampControl::SetProperty(DISPID dispid, const DispatchValue& value) {
    switch (dispid) {
    // The status pages set every lamp at every report: only a change is painted again.
    case DISPID_FORECOLOR: {
        const auto colour = static_cast<COLORREF>(value.ToInt32());
        if (colour != m_colour) {
            m_colour = colour;
            Changed(EmbeddedControlAspect::Colour);
        }
        return TRUE;
    }
    case DISPID_APPEARANCE: {
        const std::int16_t state = value.ToInt16();
        if (state != m_state) {
            m_state = state;
            Changed(EmbeddedControlAspect::State);
        }
        return TRUE;
    }
    default:
        return CaptionedEmbeddedControl::SetProperty(dispid, value);
    }
}

void IndicatorLampControl::OnPaint() {
    CPaintDC dc(this);
    // Must come before the lamp is drawn, because its constructor fills the whole client area with
    // the background.
    EmbeddedControlPainter painter(dc, *this, PaintFont());
    const CRect lamp = LampRect();
    dc.FillSolidRect(&lamp, ShownColour());
    // A sunken rim, lighter below, gives the flat square the look of a rounded lamp.
    dc.Draw3dRect(&lamp, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CRect caption = CaptionRect();
    painter.DrawCaption(Caption(), caption, DT_LEFT);
}

void IndicatorLampControl::OnLButtonDown(UINT, CPoint) {
    m_pressed = true;
    // Capture brings the button release here even when the mouse has left the control.
    SetCapture();
}

void IndicatorLampControl::OnLButtonUp(UINT, CPoint point) {
    // A press whose capture was taken away meanwhile is no click.
    const bool pressedHere = m_pressed && ::GetCapture() == m_hWnd;
    // Cleared before the early return, so a later release without a press of its own is not taken
    // for a click.
    m_pressed = false;
    if (!pressedHere)
        return;
    ::ReleaseCapture();
    CRect client;
    GetClientRect(&client);
    // A release outside the control cancels the click; the whole client area counts, caption
    // included. The capture is already released, so the event's receiver does not run with the
    // mouse still held.
    if (client.PtInRect(point))
        FireEvent(DISPID_CLICK);
}
