/*
 * Moves an archive's text between memory and its file and turns the file helpers' std::string
 * reasons into CString errors. The member functions use the archive's own path and text and leave
 * a failure's reason in m_lastError; the static ones take all of it from the caller.
 */
#include "host/framework/CArchiveS.h"

#include "platform/system/AtomicFileWriter.h"
#include "platform/system/RegularFileReader.h"

BOOL CArchiveS::ReadFromFile() {
    std::string reason;
    if (!RegularFileReader::Read(m_filePath.GetStdString(), maxFileSize, m_text, reason)) {
        m_lastError = CString(reason);
        return FALSE;
    }
    return TRUE;
}

BOOL CArchiveS::WriteToFile() {
    return WriteFileAtomically(m_filePath, m_text, m_lastError);
}

BOOL CArchiveS::WriteFileAtomically(const CString& path, const std::string& text, CString& error) {
    std::string reason;
    if (!AtomicFileWriter::Write(path.GetStdString(), text, reason)) {
        error = CString(reason);
        return FALSE;
    }
    return TRUE;
}

// On null, error holds the reason. Otherwise the caller owns the result and must call its Commit
// to put the new file in place.
std::unique_ptr<AtomicFileWriter::Prepared>
CArchiveS::PrepareFileAtomically(const CString& path, const std::string& text, CString& error) {
    std::string reason;
    std::unique_ptr<AtomicFileWriter::Prepared> prepared =
        AtomicFileWriter::Prepare(path.GetStdString(), text, reason);
    if (prepared == nullptr)
        error = CString(reason);
    return prepared;
}
