/*
 * Hands out one handle per pair of module and id, and remembers the pair behind each handle so
 * that Describe can give it back.
 */
#include "platform/window/CursorTable.h"

HCURSOR CursorTable::Load(HINSTANCE module, UINT id) {
    const auto key = std::make_pair(module, id);
    if (const auto found = m_byResource.find(key); found != m_byResource.end())
        return found->second;
    // The value is a counter, not an address: the first cursor gets 0x10, the next 0x11, so a
    // handle must not be dereferenced.
    const HCURSOR cursor = reinterpret_cast<HCURSOR>(m_nextValue++);
    m_byResource.emplace(key, cursor);
    m_byHandle.emplace(cursor, Cursor{module, id});
    return cursor;
}

std::optional<CursorTable::Cursor> CursorTable::Describe(HCURSOR cursor) const {
    const auto found = m_byHandle.find(cursor);
    if (found == m_byHandle.end())
        return std::nullopt;
    return found->second;
}
