#pragma once
// The process's brushes, pens and fonts, each a record named by a handle. Stock objects (system
// colour brushes) live forever; the others until deleted, so tests can see what was left undeleted.

#include "platform/base/Types.h"
#include "platform/gdi/GdiTypes.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <unordered_map>

class GdiObjectTable {
public:
    enum class Kind { Brush, Pen, Font };
    struct Record {
        Kind kind = Kind::Brush;
        COLORREF colour = 0;
        int penStyle = PS_SOLID;
        int penWidth = 1;
        FontDescription font;
        bool stock = false;
    };

    static GdiObjectTable& Instance();

    HGDIOBJ Add(const Record& record);
    // FALSE for an unknown or stock handle.
    BOOL Delete(HGDIOBJ handle);
    std::optional<Record> Find(HGDIOBJ handle) const;
    // Nothing as well when the object is of another kind.
    std::optional<Record> Find(HGDIOBJ handle, Kind kind) const;
    // Objects made and not yet deleted, stock objects not counted.
    std::size_t LiveCount() const;

    std::optional<COLORREF> BrushColour(HBRUSH brush) const;

private:
    mutable std::mutex m_mutex;
    std::unordered_map<std::uintptr_t, Record> m_records;
    std::uintptr_t m_nextValue = 0x100;
};

inline HGDIOBJ ToGdiObject(HBRUSH h) {
    return reinterpret_cast<HGDIOBJ>(h);
}
inline HGDIOBJ ToGdiObject(HPEN h) {
    return reinterpret_cast<HGDIOBJ>(h);
}
inline HGDIOBJ ToGdiObject(HFONT h) {
    return reinterpret_cast<HGDIOBJ>(h);
}
