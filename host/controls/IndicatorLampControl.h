#pragma once
// The indicator lamp: a small lamp with its caption beside it. Colour (dispatch id -513, a 32-bit
// colour) and state (-520, 16-bit): the lamp shows its colour while the state is nonzero and looks
// unlit (grey) while it is 0, whatever colour it holds. A click (press and release over it) fires
// the click event (-600) to the container.

#include "host/controls/CaptionedEmbeddedControl.h"

#include <cstdint>

class IndicatorLampControl : public CaptionedEmbeddedControl {
public:
    static constexpr COLORREF unlitColour = RGB(128, 128, 128);
    // The lamp's side in pixels at most; a lower control gets a smaller lamp.
    static constexpr int lampSize = 12;
    static constexpr int captionGap = 4;

    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    COLORREF Colour() const { return m_colour; }
    std::int16_t State() const { return m_state; }
    bool IsLit() const { return m_state != 0; }
    // What the lamp shows now: its colour while lit, grey otherwise.
    COLORREF ShownColour() const { return IsLit() ? m_colour : unlitColour; }
    // Where the lamp and its caption are drawn, in client coordinates.
    CRect LampRect() const;
    CRect CaptionRect() const;

    BOOL GetProperty(DISPID dispid, DispatchValue& value) override;
    BOOL SetProperty(DISPID dispid, const DispatchValue& value) override;

private:
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);

    COLORREF m_colour = unlitColour;
    std::int16_t m_state = 0;
    bool m_pressed = false;
};
