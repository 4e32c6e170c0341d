/*
 * Repaints value fields through child handles cached for one parent window at a time. Both
 * invalidating methods go through FieldsOf, which refills the cache when the parent handle
 * changes.
 */
#include "status/StatusFieldSet.h"

#include "platform/window/WindowApi.h"

StatusFieldSet::StatusFieldSet(std::initializer_list<UINT> ids)
    : m_ids(ids) {}

void StatusFieldSet::InvalidateAll(CWnd& window) {
    const HWND handle = window.GetSafeHwnd();
    if (handle == nullptr)
        return;
    for (const Field& field : FieldsOf(handle))
        ::InvalidateRect(field.window, nullptr, TRUE);
}

void StatusFieldSet::Invalidate(CWnd& window, UINT id) {
    const HWND handle = window.GetSafeHwnd();
    if (handle == nullptr)
        return;
    for (const Field& field : FieldsOf(handle)) {
        if (field.id == id)
            ::InvalidateRect(field.window, nullptr, TRUE);
    }
}

const std::vector<StatusFieldSet::Field>& StatusFieldSet::FieldsOf(HWND window) {
    // The handle alone decides, so a window's controls must exist before its first lookup.
    if (window == m_window)
        return m_fields;
    m_window = window;
    m_fields.clear();
    for (const UINT id : m_ids) {
        // Absent ids are left out; the rest keep their order.
        if (const HWND field = ::GetDlgItem(window, static_cast<int>(id)))
            m_fields.push_back({id, field});
    }
    return m_fields;
}
