/*
 * Keeps one method object for the document and forwards storing, loading and printing to it, so a
 * change to the method's stored form needs no change here.
 */
#include "editor/CCorvanMirelViewsData.h"

#include "host/inlet/MethodFileNaming.h"

#include <new>

const CRuntimeClass CCorvanMirelViewsData::runtimeClass =
    RuntimeClassFor<CCorvanMirelViewsData, CGenericData>("CCorvanMirelViewsData", 0xFFFF);

CObject* CCorvanMirelViewsData::CreateObject() {
    try {
        return new CCorvanMirelViewsData();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

CCorvanMirelViewsData::CCorvanMirelViewsData()
    : CGenericData(dataTypeName) {
    // Set in the constructor, so an object made by class name through CreateObject has its
    // extension too.
    SetFileExtension(GetMethodExtensionForInstrument(instrumentName));
}

// Assigns into the existing member, so a pointer taken earlier from GetMethod stays valid and
// shows the new method.
void CCorvanMirelViewsData::SetMethod(const CorvanMirelMethod& method) {
    m_method = method;
}

void CCorvanMirelViewsData::Initialise() {}

void CCorvanMirelViewsData::Print(CGenericPrint* printer) {
    if (printer != nullptr)
        m_method.Print(printer);
}

// A failed load leaves the method as it was and says why in the archive's LastError.
void CCorvanMirelViewsData::Serialize(CArchiveS& archive) {
    m_method.Serialize(archive);
}
