#include "status/StatusFieldSet.h"

#include "platform/window/WindowApi.h"

StatusFieldSet::StatusFieldSet(std::initializer_list<UINT> ids)
    : m_ids(ids) {}

void StatusFieldSet::InvalidateAll(CWnd& window) {
    const HWND handle = window.GetSafeHwnd();
    if (handle == nullptr)
        return;
    if (handle != m_window)
        Find(handle);
    for (const HWND field : m_fields)
        ::InvalidateRect(field, nullptr, TRUE);
}

void StatusFieldSet::Find(HWND window) {
    m_window = window;
    m_fields.clear();
    for (const UINT id : m_ids) {
        if (const HWND field = ::GetDlgItem(window, static_cast<int>(id)))
            m_fields.push_back(field);
    }
}
