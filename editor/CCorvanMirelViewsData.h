#pragma once
// The method document's data: the LC method the method editor's pages edit, held by value. The host
// creates it by its run-time class name, finds it in the document by its data type name, and stores,
// loads and prints it with the document; its stored form is exactly the method's.

#include "config/MethodDocumentData.h"
#include "host/framework/CGenericData.h"
#include "host/method/CorvanMirelMethod.h"
#include "module/ModuleExport.h"

class CORVANMIREL_EXPORT CCorvanMirelViewsData : public CGenericData, public MethodDocumentData {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    // A new default object, or null when memory runs out.
    static CObject* CreateObject();

    CCorvanMirelViewsData();

    // Never null; the object keeps ownership.
    CorvanMirelMethod* GetMethod() override { return &m_method; }
    const CorvanMirelMethod* GetMethod() const { return &m_method; }
    // Holds a deep copy: later changes to `method` do not reach this one.
    void SetMethod(const CorvanMirelMethod& method);

    void Initialise() override;
    void Print(CGenericPrint* printer) override;
    void Serialize(CArchiveS& archive) override;

private:
    CorvanMirelMethod m_method;
};

// Creation by name goes through CreateObject, which answers null instead of throwing.
template <> struct ObjectFactory<CCorvanMirelViewsData> {
    static constexpr bool creatable = true;
    static CObject* Create() { return CCorvanMirelViewsData::CreateObject(); }
};
