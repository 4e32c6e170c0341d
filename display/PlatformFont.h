#pragma once
// The platform's font descriptions as Qt fonts. The classic dialog face is drawn with the
// system's sans-serif face at the same pixel height, narrowed until its average character is no
// wider than the layouts' base unit, so texts measured for the classic face fit their controls.

#include "platform/gdi/GdiTypes.h"

#include <QFont>

class PlatformFont {
public:
    static QFont ToQFont(const FontDescription& description);
    // The font dialogs and controls use.
    static QFont DialogFont();

private:
    static QFont SansSerif(int pixelHeight);
    static int DialogStretch();
};
