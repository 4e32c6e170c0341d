#pragma once
// The inject dialog: before a method run is requested it asks for the vial to inject from and the
// injection volume, filled from the saved method file. The operations below move those two values
// between a method file and the dialog's caller.

#include "platform/dialogs/CDialog.h"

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
    // Stores the vial reference and injection volume into the method file when either differs from
    // the file's (otherwise nothing is written): the file is replaced whole
    // by one that holds them, or stays exactly as it was. The document of the host's active view, when
    // it has this file open, gets the same two values so that a later save keeps them. 1 when stored;
    // 0 when the file could not be read or written, and then the run must not be requested.
    static int SetInjectSettings(const CString& methodFile, const CString& vialReference,
                                 float injectionVolume);
    // The same with the document that has the file open given (none: no document is kept in step).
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
    static void KeepDocumentInStep(CGenericDoc& document, const CString& vialReference,
                                   float injectionVolume);
};
