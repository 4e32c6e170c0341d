#pragma once
// Owner of one GDI object; deletes it when destroyed.

#include "platform/base/Types.h"
#include "platform/gdi/GdiObjectTable.h"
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

protected:
    // Makes the object the record describes; FALSE when this one already holds an object.
    BOOL CreateFromRecord(const GdiObjectTable::Record& record);
    // The record of the object held, when it is of that kind.
    std::optional<GdiObjectTable::Record> FindRecord(GdiObjectTable::Kind kind) const;
};
