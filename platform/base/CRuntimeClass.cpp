/*
 * Keeps the process-wide list of class descriptions and answers questions about them. Constructing
 * a description adds its address to the list and destroying it takes the address out, so lookup by
 * name sees live descriptions only. Derivation tests do not touch the list: they follow the base
 * pointers from one description to the next.
 */
#include "platform/base/CRuntimeClass.h"

#include "platform/base/CObject.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Every live description, in registration order. Function-local so that descriptions in any
// library may register during static initialisation.
class Registry {
public:
    // The first description to register builds the list inside its own constructor, so the list is
    // finished earlier and, among static objects, destroyed later than the descriptions that must
    // still remove themselves.
    static Registry& Instance() {
        static Registry registry;
        return registry;
    }

    void Add(const CRuntimeClass* runtimeClass) {
        std::lock_guard lock(m_mutex);
        m_classes.push_back(runtimeClass);
    }

    // Removal goes by address, so an older description of the same name becomes visible again.
    void Remove(const CRuntimeClass* runtimeClass) {
        std::lock_guard lock(m_mutex);
        m_classes.erase(std::remove(m_classes.begin(), m_classes.end(), runtimeClass), m_classes.end());
    }

    // Searches from the newest end. The lock covers the search only; the pointer returned stays
    // valid just as long as its description lives.
    const CRuntimeClass* Find(LPCSTR className) const {
        std::lock_guard lock(m_mutex);
        const auto found =
            std::find_if(m_classes.rbegin(), m_classes.rend(), [className](const CRuntimeClass* c) {
                return std::strcmp(c->m_lpszClassName, className) == 0;
            });
        return found == m_classes.rend() ? nullptr : *found;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<const CRuntimeClass*> m_classes;
};

} // namespace

CRuntimeClass::CRuntimeClass(LPCSTR className, int objectSize, UINT schema, Factory factory,
                             const CRuntimeClass* baseClass)
    : m_lpszClassName(className)
    , m_nObjectSize(objectSize)
    , m_wSchema(schema)
    , m_pfnCreateObject(factory)
    , m_pBaseClass(baseClass) {
    // Comes after the fields are set, because another thread can find the description as soon as
    // it is listed.
    Registry::Instance().Add(this);
}

CRuntimeClass::~CRuntimeClass() {
    Registry::Instance().Remove(this);
}

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

// Compares addresses, not names, and starts with the class itself, so a class counts as derived
// from itself. A null baseClass gives FALSE.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
        if (c == baseClass)
            return TRUE;
    }
    return FALSE;
}

const CRuntimeClass* CRuntimeClass::FromName(LPCSTR className) {
    // Find hands the name to strcmp, which needs a real string.
    if (className == nullptr)
        return nullptr;
    return Registry::Instance().Find(className);
}

CObject* CRuntimeClass::CreateObject(LPCSTR className) {
    const CRuntimeClass* runtimeClass = FromName(className);
    return runtimeClass != nullptr ? runtimeClass->CreateObject() : nullptr;
}
