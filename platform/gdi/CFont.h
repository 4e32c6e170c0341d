#pragma once
// A font as a description (face, height, weight); the presentation chooses the real font.

#include "platform/gdi/CGdiObject.h"

#include <optional>

class CFont : public CGdiObject {
public:
    CFont() = default;

    BOOL CreateFontIndirect(const LOGFONT* logFont);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName);
    // Size in tenths of a point, at 96 pixels per inch.
    BOOL CreatePointFont(int pointSizeTenths, LPCTSTR faceName);
    BOOL CreateFromDescription(const FontDescription& description);
    operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }

    std::optional<FontDescription> GetDescription() const;
    // 0 when the font holds no object.
    int GetLogFont(LOGFONT* logFont) const;
};
