/*
 * Copies, compares, prints, loads and saves a method as a whole. MethodFileFormat does the
 * conversion to and from text; an archive carries that text when serializing, while a save to disk
 * writes it directly. Loading goes from file to archive to a temporary method, and from there into
 * this one by assignment. A failed load or save leaves its reason in m_lastError, which is mutable
 * so that the const save can set it too.
 */
#include "host/method/CorvanMirelMethod.h"

#include "host/framework/CArchiveS.h"
#include "host/method/MethodFileFormat.h"
#include "host/method/MethodReport.h"

// The public pointers are left to their default initializers, which aim them at this object's own
// parts; a defaulted copy would aim them into other.
CorvanMirelMethod::CorvanMirelMethod(const CorvanMirelMethod& other)
    : m_pumpInitialCons(other.m_pumpInitialCons)
    , m_pumpGradient(other.m_pumpGradient)
    , m_auxPumpGradient(other.m_auxPumpGradient)
    , m_mixMethod(other.m_mixMethod)
    , m_eventTable(other.m_eventTable)
    , m_samplerInitialCons(other.m_samplerInitialCons) {}

// The const pointers rule out a defaulted assignment. They stay as they are, and the parts behind
// them take the new contents. A part added to the class must be added here, in the copy
// constructor and in operator==.
CorvanMirelMethod& CorvanMirelMethod::operator=(const CorvanMirelMethod& other) {
    m_pumpInitialCons = other.m_pumpInitialCons;
    m_pumpGradient = other.m_pumpGradient;
    m_auxPumpGradient = other.m_auxPumpGradient;
    m_mixMethod = other.m_mixMethod;
    m_eventTable = other.m_eventTable;
    m_samplerInitialCons = other.m_samplerInitialCons;
    return *this;
}

bool CorvanMirelMethod::operator==(const CorvanMirelMethod& other) const {
    return m_pumpInitialCons == other.m_pumpInitialCons && m_pumpGradient == other.m_pumpGradient &&
           m_auxPumpGradient == other.m_auxPumpGradient && m_mixMethod == other.m_mixMethod &&
           m_eventTable == other.m_eventTable && m_samplerInitialCons == other.m_samplerInitialCons;
}

void CorvanMirelMethod::Print(CGenericPrint* printer) const {
    if (printer != nullptr)
        MethodReport::Print(*this, *printer);
}

BOOL CorvanMirelMethod::Serialize(CArchiveS& archive) {
    if (archive.IsStoring()) {
        std::string text;
        if (!MethodFileFormat::Write(*this, text, m_lastError)) {
            archive.SetLastError(m_lastError);
            return FALSE;
        }
        archive.SetText(std::move(text));
        return TRUE;
    }
    // Read into a fresh method, so a file that fails half-way changes nothing here.
    CorvanMirelMethod loaded;
    if (!MethodFileFormat::Read(archive.GetText(), loaded, m_lastError)) {
        archive.SetLastError(m_lastError);
        return FALSE;
    }
    *this = loaded;
    return TRUE;
}

int CorvanMirelMethod::GetMethodFromDiskFile(const CString& path) {
    CArchiveS archive(CArchiveS::load, path);
    if (!archive.ReadFromFile()) {
        m_lastError = archive.LastError();
        return 0;
    }
    if (!Serialize(archive)) {
        // Serialize's reason names the field but not the file, so the path goes in front.
        m_lastError = CString("'" + path.GetStdString() + "': " + m_lastError.GetStdString());
        return 0;
    }
    return 1;
}

int CorvanMirelMethod::SaveMethodToDiskFile(const CString& path) const {
    std::string text;
    if (!MethodFileFormat::Write(*this, text, m_lastError))
        return 0;
    return CArchiveS::WriteFileAtomically(path, text, m_lastError) ? 1 : 0;
}
