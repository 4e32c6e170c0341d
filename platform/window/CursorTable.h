#pragma once
// Cursor handles: a system cursor (no module) or a module's cursor resource, each loaded once.

#include "platform/window/WindowTypes.h"

#include <map>
#include <optional>
#include <utility>

class CursorTable {
public:
    struct Cursor {
        HINSTANCE module = nullptr;
        UINT id = 0;
    };

    HCURSOR Load(HINSTANCE module, UINT id);
    std::optional<Cursor> Describe(HCURSOR cursor) const;

private:
    std::map<std::pair<HINSTANCE, UINT>, HCURSOR> m_byResource;
    std::map<HCURSOR, Cursor> m_byHandle;
    std::uintptr_t m_nextValue = 0x10;
};
