#pragma once
// The root of the run-time class hierarchy.
//
// A class with a run-time class declares, in its header:
//     static const CRuntimeClass runtimeClass;
//     const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
// and defines, in its source file:
//     const CRuntimeClass CMyView::runtimeClass = RuntimeClassFor<CMyView, CView>("CMyView");
// The class is creatable by name when it has a default constructor that ObjectFactory<CMyView>
// can reach (public, or befriend `ObjectFactory<CMyView>`).

#include "platform/base/CRuntimeClass.h"
#include "platform/base/Types.h"

#include <type_traits>

class CObject {
public:
    static const CRuntimeClass runtimeClass;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &runtimeClass; }
    BOOL IsKindOf(const CRuntimeClass* runtimeClassOfBase) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

template <class T> struct ObjectFactory {
    static constexpr bool creatable = requires { new T(); };
    static CObject* Create() { return new T(); }
};

// The description of T, derived from Base; creatable when T can be default-constructed.
template <class T, class Base> CRuntimeClass RuntimeClassFor(LPCSTR className, UINT schema = 0xFFFF) {
    static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<CObject, Base>);
    CRuntimeClass::Factory factory = nullptr;
    if constexpr (ObjectFactory<T>::creatable)
        factory = &ObjectFactory<T>::Create;
    return CRuntimeClass(className, static_cast<int>(sizeof(T)), schema, factory, &Base::runtimeClass);
}

template <class T> const CRuntimeClass* RuntimeClassOf() {
    return &T::runtimeClass;
}

// The object as a T when it is of that run-time class or one derived from it, else nullptr.
template <class T> T* DynamicDowncast(CObject* object) {
    return object != nullptr && object->IsKindOf(RuntimeClassOf<T>()) ? static_cast<T*>(object) : nullptr;
}
template <class T> const T* DynamicDowncast(const CObject* object) {
    return object != nullptr && object->IsKindOf(RuntimeClassOf<T>()) ? static_cast<const T*>(object)
                                                                      : nullptr;
}
