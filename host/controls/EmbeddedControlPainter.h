#pragma once
// Paints what the host's embedded controls have in common for the length of one painting: the
// background in the dialog face colour and captions in the control's font and the window-text
// colour, vertically centred on one line.

#include "platform/base/CRect.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"

#include <string>

class CWnd;

class EmbeddedControlPainter {
public:
    EmbeddedControlPainter(CDC& dc, const CWnd& control, CFont& font);
    ~EmbeddedControlPainter();
    EmbeddedControlPainter(const EmbeddedControlPainter&) = delete;
    EmbeddedControlPainter& operator=(const EmbeddedControlPainter&) = delete;

    // `alignment` is DT_LEFT, DT_CENTER or DT_RIGHT.
    void DrawCaption(const std::string& caption, CRect rect, UINT alignment);

private:
    CDC& m_dc;
    int m_saved;
};
