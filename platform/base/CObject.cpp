/*
 * Describes the root class: its null base ends the walk up the base classes, and without a factory
 * it cannot be created by name.
 */
#include "platform/base/CObject.h"

const CRuntimeClass CObject::runtimeClass("CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                          nullptr);

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClassOfBase) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClassOfBase);
}
