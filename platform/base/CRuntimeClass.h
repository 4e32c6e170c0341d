#pragma once
// The run-time description of a class: its name, size, schema, base class and, for creatable
// classes, how to make one. Every description registers itself, under its class name, in one
// process-wide registry while it exists; a library's descriptions leave with the library, so the
// host can create any loaded class by name.

#include "platform/base/Types.h"

class CObject;

struct CRuntimeClass {
    using Factory = CObject* (*)();

    // Registers the class under `className` (the newest registration of a name wins while it lives).
    CRuntimeClass(LPCSTR className, int objectSize, UINT schema, Factory factory,
                  const CRuntimeClass* baseClass);
    ~CRuntimeClass();
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    // A new object, or nullptr when the class cannot be created dynamically.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* baseClass) const;

    // The registered class of that exact (case-sensitive) name, or nullptr.
    static const CRuntimeClass* FromName(LPCSTR className);
    // A new object of the named class, or nullptr when unknown or not creatable.
    static CObject* CreateObject(LPCSTR className);

    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    Factory m_pfnCreateObject;
    const CRuntimeClass* m_pBaseClass;
};
