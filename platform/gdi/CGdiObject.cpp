/*
 * Ties one handle's lifetime to a C++ object: creating or attaching needs an empty holder, and
 * Detach gives the handle up undeleted.
 */
#include "platform/gdi/CGdiObject.h"

#include <utility>

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr)
        return FALSE;
    // The member is cleared as the handle is passed on, so a second DeleteObject, or the
    // destructor, finds nothing to delete.
    GdiObjectTable::Instance().Delete(std::exchange(m_hObject, nullptr));
    return TRUE;
}

BOOL CGdiObject::Attach(HGDIOBJ handle) {
    if (m_hObject != nullptr || handle == nullptr)
        return FALSE;
    m_hObject = handle;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    return std::exchange(m_hObject, nullptr);
}

BOOL CGdiObject::CreateFromRecord(const GdiObjectTable::Record& record) {
    if (m_hObject != nullptr)
        return FALSE;
    m_hObject = GdiObjectTable::Instance().Add(record);
    return TRUE;
}

std::optional<GdiObjectTable::Record> CGdiObject::FindRecord(GdiObjectTable::Kind kind) const {
    return GdiObjectTable::Instance().Find(m_hObject, kind);
}
