#pragma once
// A solid brush.

#include "platform/gdi/CGdiObject.h"

#include <optional>

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    // FALSE when the brush already holds an object.
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateSysColorBrush(int index);
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
    // The brush's colour, or nothing when it holds no brush.
    std::optional<COLORREF> GetColor() const;
};
