#include "platform/gdi/CGdiObject.h"

#include "platform/gdi/GdiObjectTable.h"

#include <utility>

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr)
        return FALSE;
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
