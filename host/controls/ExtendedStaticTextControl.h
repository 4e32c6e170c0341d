#pragma once
// The extended static text: a caption (dispatch id -518) painted on the dialog face. Method 1 with
// one 16-bit argument sets how the caption is aligned: 0 left (the start), 1 centred, 2 right (the
// way number columns are shown); any other value leaves the alignment as it is.

#include "host/controls/CaptionedEmbeddedControl.h"

#include <cstdint>

inline constexpr DISPID EXTENDED_TEXT_SET_ALIGNMENT = 1;

class ExtendedStaticTextControl : public CaptionedEmbeddedControl {
public:
    enum class Alignment : std::int16_t { Left = 0, Centre = 1, Right = 2 };

    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    Alignment TextAlignment() const { return m_alignment; }
    // DT_LEFT, DT_CENTER or DT_RIGHT for the alignment.
    UINT AlignmentFormat() const;

    BOOL InvokeMethod(DISPID dispid, const DispatchArguments& arguments, DispatchValue& result) override;

private:
    void OnPaint();

    Alignment m_alignment = Alignment::Left;
};
