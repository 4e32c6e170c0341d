#include "config/CRunMethod.h"

#include "editor/CCorvanMirelViewsData.h"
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
    return std::filesystem::equivalent(first.GetStdString(), second.GetStdString(), error);
}

} // namespace

const CRuntimeClass CRunMethod::runtimeClass = RuntimeClassFor<CRunMethod, CDialog>("CRunMethod");

CRunMethod::CRunMethod(CWnd* parent)
    : CDialog(IDD_INJECT, parent) {}

int CRunMethod::GetInjectSettings(const CString& methodFile, CString& vialReference, float& injectionVolume) {
    CorvanMirelMethod method;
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
    CorvanMirelMethod method;
    if (!LoadMethodFile(method, methodFile))
        return 0;
    // Nothing to store, so a method file nobody may write still runs.
    if (HoldsInjection(method, vialReference, injectionVolume))
        return 1;
    method.samplerInitialCons->vialReference = vialReference;
    method.samplerInitialCons->injectionVolume = injectionVolume;
    const CString path = MethodFilePath(methodFile);
    if (!method.SaveMethodToDiskFile(path))
        return 0;
    if (openDocument != nullptr && IsSameFile(openDocument->GetPathName(), path))
        KeepDocumentInStep(*openDocument, vialReference, injectionVolume);
    return 1;
}

int CRunMethod::LoadMethodFile(CorvanMirelMethod& method, const CString& path) {
    return method.GetMethodFromDiskFile(MethodFilePath(path)) ? 1 : 0;
}

void CRunMethod::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_INJECT_VIAL_REFERENCE, m_strVialReference);
    int reason = injectionReason;
    CString message;
    if (!IsValidVialReference(m_strVialReference, reason, message) && exchange->m_bSaveAndValidate)
        exchange->Fail(message.GetStdString());
    DDX_EditFloat(exchange, IDC_INJECT_VOLUME, m_fInjectionVolume, 2);
    DDV_MinMaxFloat(exchange, m_fInjectionVolume, 0.0f, 100.0f, 2, 1);
}

CString CRunMethod::MethodFilePath(const CString& path) {
    CString withExtension = path;
    AddMethodFileExtension(CCorvanMirelViewsData::instrumentName, withExtension);
    return withExtension;
}

CGenericDoc* CRunMethod::ActiveHostDocument() {
    auto* frame = DynamicDowncast<CGenericFrame>(AfxGetMainWnd());
    return frame != nullptr ? frame->GetActiveGenericDoc() : nullptr;
}

bool CRunMethod::HoldsInjection(const CorvanMirelMethod& method, const CString& vialReference,
                                float injectionVolume) {
    return method.samplerInitialCons->vialReference == vialReference &&
           method.samplerInitialCons->injectionVolume == injectionVolume;
}

// Only the two values change: the document's other parts are its own, and it stays as modified as it
// was. Its views reload, so no page holds the old values for a later save to write back.
void CRunMethod::KeepDocumentInStep(CGenericDoc& document, const CString& vialReference,
                                    float injectionVolume) {
    auto* data =
        DynamicDowncast<CCorvanMirelViewsData>(document.GetData(CCorvanMirelViewsData::dataTypeName));
    if (data == nullptr)
        return;
    data->GetMethod()->samplerInitialCons->vialReference = vialReference;
    data->GetMethod()->samplerInitialCons->injectionVolume = injectionVolume;
    document.UpdateAllViews(nullptr);
}
