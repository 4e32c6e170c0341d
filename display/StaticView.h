#pragma once
// A text or picture static as a QLabel, in the colours the static painted its text with.
// Frames, rectangles and owner-drawn statics are painted views instead. A centred text too wide
// for the label shows from its beginning; one that does not fit is the label's tooltip.

#include "display/WindowView.h"

class DisplayList;
class QLabel;

class StaticView : public WindowView {
public:
    StaticView(HWND window, QWidget* parent);

    // Whether a static of this style is shown as a label.
    static bool ShowsAsLabel(DWORD style);

    void RefreshGeometry() override;
    void RefreshText() override;
    void RefreshState(int aspect) override;
    void RefreshPainting() override;

private:
    QLabel* Label() const;
    // Alignment and tooltip for how much of the text the label's rectangle holds.
    void RefreshFit();
    void ShowPaintedPicture(const DisplayList& list);
};
