#pragma once
// A solid brush.

#include "platform/gdi/CGdiObject.h"

#include <optional>

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }

    // FALSE when the brush already holds an object.
    BOOL CreateSolidBrush(COLORREF colour);
    BOOL CreateSysColorBrush(int index);
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
    // The brush's colour, or nothing when it holds no brush.
    std::optional<COLORREF> GetColour() const;
};
