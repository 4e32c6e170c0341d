#pragma once
// Owner of one GDI object; deletes it when destroyed.

#include "platform/base/Types.h"
#include "platform/gdi/GdiTypes.h"

class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // FALSE when there was nothing to delete.
    BOOL DeleteObject();
    BOOL Attach(HGDIOBJ handle);
    HGDIOBJ Detach();

    HGDIOBJ m_hObject = nullptr;
};
