#include "config/CRunMethod.h"

#include "config/MethodDocumentData.h"
#include "host/framework/CGenericDoc.h"
#include "host/framework/CGenericFrame.h"
#include "host/inlet/InletDataExchange.h"
#include "host/inlet/MethodFileNaming.h"
#include "host/inlet/VialRange.h"
#include "host/method/CorvanMirelMethod.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/frames/CWinApp.h"
#include "resources/dialogs/ConfigurationDialogIds.h"

#include <filesystem>
#include <system_error>

namespace {

// The reason IsValidVialReference is asked for.
constexpr int injectionReason = 2;

bool IsSameFile(const CString& first, const CString& second) {
    if (first.IsEmpty() || second.IsEmpty())
        return false;
    std::error_code error;
    // This compares the files themselves, not the spelling of their paths, so two different paths
    // to one file match. An error, such as a file that does not exist, gives false.
    return std::filesystem::equivalent(first.GetStdString(), second.GetStdString(), error);
}

} // namespace

const CRuntimeClass CRunMethod::runtimeClass = RuntimeClassFor<CRunMethod, CDialog>("CRunMethod");

CRunMethod::CRunMethod(CWnd* parent)
    : CDialog(IDD_INJECT, parent) {}

int CRunMethod::GetInjectSettings(const CString& methodFile, CString& vialReference, float& injectionVolume) {
    CorvanMirelMethod method;
    // The result is not needed: a failed load leaves the freshly built method as it was, and its
    // values are returned.
    LoadMethodFile(method, methodFile);
    vialReference = method.samplerInitialCons->vialReference;
    injectionVolume = method.samplerInitialCons->injectionVolume;
    return 1;
}

int CRunMethod::SetInjectSettings(const CString& methodFile, const CString& vialReference,
                                  float injectionVolume) {
    return SetInjectSettings(methodFile, vialReference, injectionVolume, ActiveHostDocument());
}

int CRunMethod::SetInjectSettings(const CString& methodFile, const CString& vialReference,
                                  float injectionVolume, CGenericDoc* openDocument) {
    // A file that cannot be read is not replaced: a new method written over it would lose it.
    CorvanMirelMethod stored;
    if (!LoadMethodFile(stored, methodFile))
        return 0;
    // Nothing to store, so a method file nobody may write still runs.
    if (HoldsInjection(stored, vialReference, injectionVolume))
        return 1;
    // Only the document's own save stores into its file, so the change is recorded like any other.
    if (openDocument == nullptr || !IsSameFile(openDocument->GetPathName(), MethodFilePath(methodFile)))
        return 0;
    const BOOL saved =
        openDocument->SaveDataChange(MethodDocumentData::dataTypeName, [&](CGenericData& data) {
            return SetInjection(data, vialReference, injectionVolume);
        });
    return saved ? 1 : 0;
}

int CRunMethod::LoadMethodFile(CorvanMirelMethod& method, const CString& path) {
    return method.GetMethodFromDiskFile(MethodFilePath(path)) ? 1 : 0;
}

void CRunMethod::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_INJECT_VIAL_REFERENCE, m_strVialReference);
    int reason = injectionReason;
    CString message;
    // The check follows the exchange above so that it sees the text just typed. It runs in both
    // directions but fails only when saving, so an unusual stored reference can still be
    // displayed.
    if (!IsValidVialReference(m_strVialReference, reason, message) && exchange->m_bSaveAndValidate)
        exchange->Fail(message.GetStdString());
    DDX_EditFloat(exchange, IDC_INJECT_VOLUME, m_fInjectionVolume, 2);
    DDV_MinMaxFloat(exchange, m_fInjectionVolume, 0.0f, 100.0f, 2, 1);
}

CString CRunMethod::MethodFilePath(const CString& path) {
    CString withExtension = path;
    AddMethodFileExtension(MethodDocumentData::instrumentName, withExtension);
    return withExtension;
}

CGenericDoc* CRunMethod::ActiveHostDocument() {
    auto* frame = DynamicDowncast<CGenericFrame>(AfxGetMainWnd());
    // Without a host frame as main window there is no document, and SetInjectSettings then changes
    // the file alone.
    return frame != nullptr ? frame->GetActiveGenericDoc() : nullptr;
}

bool CRunMethod::HoldsInjection(const CorvanMirelMethod& method, const CString& vialReference,
                                float injectionVolume) {
    return method.samplerInitialCons->vialReference == vialReference &&
           method.samplerInitialCons->injectionVolume == injectionVolume;
}

BOOL CRunMethod::SetInjection(CGenericData& data, const CString& vialReference, float injectionVolume) {
    auto* methodData = dynamic_cast<MethodDocumentData*>(&data);
    if (methodData == nullptr)
        return FALSE;
    methodData->GetMethod()->samplerInitialCons->vialReference = vialReference;
    methodData->GetMethod()->samplerInitialCons->injectionVolume = injectionVolume;
    return TRUE;
}
