/*
 * Reduces the ways of describing a font to one FontDescription, which CreateFromDescription stores
 * in the GDI object table. CreateFont goes through LOGFONT and CreateFontIndirect, while
 * CreatePointFont fills the description itself. Reading back goes the other way, from the stored
 * record to a description or a LOGFONT.
 */
#include "platform/gdi/CFont.h"

#include <cstring>

BOOL CFont::CreateFromDescription(const FontDescription& description) {
    GdiObjectTable::Record record;
    record.kind = GdiObjectTable::Kind::Font;
    record.font = description;
    return CreateFromRecord(record);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
    if (logFont == nullptr)
        return FALSE;
    FontDescription description;
    // The length is bounded by the array, so a face name that fills it without a terminator is
    // still read correctly.
    description.face =
        std::string(logFont->lfFaceName, strnlen(logFont->lfFaceName, sizeof(logFont->lfFaceName)));
    description.height = logFont->lfHeight;
    // Weight 0 means "don't care" in a LOGFONT and is stored as normal.
    description.weight = logFont->lfWeight == 0 ? FW_NORMAL : logFont->lfWeight;
    description.italic = logFont->lfItalic != 0;
    description.underline = logFont->lfUnderline != 0;
    return CreateFromDescription(description);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName) {
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = orientation;
    logFont.lfWeight = weight;
    logFont.lfItalic = italic;
    logFont.lfUnderline = underline;
    logFont.lfStrikeOut = strikeOut;
    logFont.lfCharSet = charSet;
    logFont.lfOutPrecision = outPrecision;
    logFont.lfClipPrecision = clipPrecision;
    logFont.lfQuality = quality;
    logFont.lfPitchAndFamily = pitchAndFamily;
    if (faceName != nullptr)
        std::strncpy(logFont.lfFaceName, faceName, sizeof(logFont.lfFaceName) - 1);
    // Only height, weight, italic, underline and face survive this step; the other arguments do
    // not reach the description.
    return CreateFontIndirect(&logFont);
}

BOOL CFont::CreatePointFont(int pointSizeTenths, LPCTSTR faceName) {
    FontDescription description;
    description.face = faceName != nullptr ? faceName : "";
    // A negative height asks for character height rather than cell height. 90 tenths (9 points)
    // gives 90 * 96 / 720 = 12, stored as -12.
    description.height = -MulDiv(pointSizeTenths, 96, 720);
    return CreateFromDescription(description);
}

std::optional<FontDescription> CFont::GetDescription() const {
    // Asking for the font kind makes a handle of another kind count as no font.
    const std::optional<GdiObjectTable::Record> record = FindRecord(GdiObjectTable::Kind::Font);
    return record ? std::optional<FontDescription>(record->font) : std::nullopt;
}

int CFont::GetLogFont(LOGFONT* logFont) const {
    const std::optional<FontDescription> description = GetDescription();
    if (!description || logFont == nullptr)
        return 0;
    *logFont = LOGFONT{};
    logFont->lfHeight = description->height;
    logFont->lfWeight = description->weight;
    logFont->lfItalic = description->italic ? 1 : 0;
    logFont->lfUnderline = description->underline ? 1 : 0;
    // At most size - 1 bytes are copied into the zeroed structure, so the name always stays
    // terminated and a longer one is cut.
    std::strncpy(logFont->lfFaceName, description->face.c_str(), sizeof(logFont->lfFaceName) - 1);
    return static_cast<int>(sizeof(LOGFONT));
}
