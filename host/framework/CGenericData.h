#pragma once
// One piece of a document's data, found in its document by its data type name. A derived class
// stores and loads itself through the archive (a load that fails sets the archive's LastError and
// leaves the object as it was), prints itself and says whether it is valid.

#include "host/framework/CArchiveS.h"
#include "platform/base/CObject.h"
#include "platform/base/CString.h"

class CGenericPrint;

class CGenericData : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    explicit CGenericData(LPCTSTR dataTypeName);
    ~CGenericData() override = default;

    const CString& GetDataTypeName() const { return m_strDataTypeName; }
    // The extension of the files this data is saved in, dot included; may be empty.
    const CString& GetFileExtension() const { return m_strFileExtension; }
    void SetFileExtension(LPCTSTR extension) { m_strFileExtension = extension; }

    virtual void Initialise() {}
    // A null printer prints nothing.
    virtual void Print(CGenericPrint* printer);
    // Nonzero when the data may be used as it is; the base has nothing to object to.
    virtual BOOL OnValidate() { return TRUE; }
    virtual void Serialize(CArchiveS& archive);

    BOOL Validate() { return OnValidate(); }

protected:
    CString m_strDataTypeName;
    CString m_strFileExtension;
};
