#pragma once
// What the host's embedded controls share: a caption (dispatch id -518, or the initial property
// "Caption") and a font name (the initial property "FontName"), drawn in the dialog font's size.
// Every change repaints the control and tells the window observer, so a presentation can follow;
// it reads the state with ControlBehaviour<IndicatorLampControl>(hwnd) (platform/controls).

#include "host/controls/EmbeddedControlAspect.h"
#include "platform/dialogs/CDispatchControl.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/GdiTypes.h"

#include <string>

class CaptionedEmbeddedControl : public CDispatchControl {
public:
    const std::string& Caption() const { return m_caption; }
    const std::string& FontName() const { return m_font.face; }

    BOOL GetProperty(DISPID dispid, DispatchValue& value) override;
    BOOL SetProperty(DISPID dispid, const DispatchValue& value) override;
    void SetNamedProperty(const std::string& name, const DispatchValue& value) override;

protected:
    void Changed(EmbeddedControlAspect aspect);
    // The font to paint with, made once for each font name: the status pages repaint their
    // controls several times a second.
    CFont& PaintFont();

private:
    std::string m_caption;
    FontDescription m_font;
    CFont m_paintFont;
};
