#pragma once
// The inject dialog: before a method run is requested it asks for the vial to inject from and the
// injection volume, filled from the saved method file. The operations below move those two values
// between a method file and the dialog's caller.

#include "platform/dialogs/CDialog.h"

class CGenericData;
class CGenericDoc;
class CorvanMirelMethod;

class CRunMethod : public CDialog {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    explicit CRunMethod(CWnd* parent = nullptr);

    // The sampler's vial reference and injection volume of the method file; a new method's when the
    // file cannot be read. Always 1.
    static int GetInjectSettings(const CString& methodFile, CString& vialReference, float& injectionVolume);
    // Stores the vial reference and injection volume into the method file when either differs from the
    // file's. They are stored only through the save of the host's active document, when it has this file
    // open: the change alone is saved as any save of the document is (the rest of the file stays as
    // it was), and the document and its open pages take the two values without losing what is entered
    // on them. 1 when the file holds the values; 0 when the file could not be read, is open in no
    // document, or the save failed, and then the run must not be requested.
    static int SetInjectSettings(const CString& methodFile, const CString& vialReference,
                                 float injectionVolume);
    // The same with the document that has the file open given (none: nothing can be stored).
    static int SetInjectSettings(const CString& methodFile, const CString& vialReference,
                                 float injectionVolume, CGenericDoc* openDocument);
    // Reads the method file, named with or without the instrument's method file extension, into
    // `method`. 1 when read; 0, and `method` unchanged, otherwise.
    static int LoadMethodFile(CorvanMirelMethod& method, const CString& path);

    CString m_strVialReference = "1";
    float m_fInjectionVolume = 1.0f;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    static CString MethodFilePath(const CString& path);
    static CGenericDoc* ActiveHostDocument();
    static bool HoldsInjection(const CorvanMirelMethod& method, const CString& vialReference,
                               float injectionVolume);
    // Into the method document's data; FALSE for data of another kind.
    static BOOL SetInjection(CGenericData& data, const CString& vialReference, float injectionVolume);
};
