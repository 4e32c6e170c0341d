/*
 * Keeps GDI objects as records in one process-wide map, keyed by the number that the handle
 * carries. A single mutex guards the map and the counter that supplies new numbers. Lookups hand
 * out copies, so a caller's record stays usable after another thread deletes the object.
 */
#include "platform/gdi/GdiObjectTable.h"

#include <algorithm>

GdiObjectTable& GdiObjectTable::Instance() {
    static GdiObjectTable table;
    return table;
}

HGDIOBJ GdiObjectTable::Add(const Record& record) {
    std::lock_guard lock(m_mutex);
    // Numbers only count up from 0x100, so a deleted object's handle is not given to the next
    // object.
    const std::uintptr_t value = m_nextValue++;
    m_records.emplace(value, record);
    return GdiHandleFromValue<HGDIOBJ>(value);
}

BOOL GdiObjectTable::Delete(HGDIOBJ handle) {
    std::lock_guard lock(m_mutex);
    const auto found = m_records.find(GdiValueOfHandle(handle));
    // Refusing stock records keeps the brushes cached by GetSysColorBrush valid.
    if (found == m_records.end() || found->second.stock)
        return FALSE;
    m_records.erase(found);
    return TRUE;
}

std::optional<GdiObjectTable::Record> GdiObjectTable::Find(HGDIOBJ handle) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_records.find(GdiValueOfHandle(handle));
    if (found == m_records.end())
        return std::nullopt;
    return found->second;
}

std::size_t GdiObjectTable::LiveCount() const {
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_records.begin(), m_records.end(),
                                                  [](const auto& entry) { return !entry.second.stock; }));
}

std::optional<GdiObjectTable::Record> GdiObjectTable::Find(HGDIOBJ handle, Kind kind) const {
    // The other Find takes the lock; holding m_mutex here as well would deadlock, since std::mutex
    // is not recursive.
    std::optional<Record> record = Find(handle);
    if (record && record->kind != kind)
        record.reset();
    return record;
}

std::optional<COLORREF> GdiObjectTable::BrushColour(HBRUSH brush) const {
    const std::optional<Record> record = Find(ToGdiObject(brush), Kind::Brush);
    return record ? std::optional<COLORREF>(record->colour) : std::nullopt;
}
