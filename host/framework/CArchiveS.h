#pragma once
// The archive a document's data is stored to or loaded from: a direction, the file it belongs to and
// the stored text. Data objects fill or read the text; the archive moves it to and from the file.

#include "platform/base/CString.h"
#include "platform/system/AtomicFileWriter.h"

#include <cstddef>
#include <memory>
#include <string>

class CArchiveS {
public:
    enum Mode { store, load };

    CArchiveS(Mode mode, const CString& filePath)
        : m_mode(mode)
        , m_filePath(filePath) {}

    BOOL IsStoring() const { return m_mode == store; }
    BOOL IsLoading() const { return m_mode == load; }
    const CString& GetFilePath() const { return m_filePath; }

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    // Loading: reads the whole file into the text; only a regular file of at most maxFileSize bytes is
    // read. Nonzero on success; otherwise LastError() says why.
    BOOL ReadFromFile();
    // Storing: writes the text so that the file holds either its old or its new contents, never a mix.
    BOOL WriteToFile();

    const CString& LastError() const { return m_lastError; }
    void SetLastError(const CString& reason) { m_lastError = reason; }

    // Every save of the program goes through here (AtomicFileWriter): the old file keeps its mode, a
    // link is written through, a read-only file is refused, a new file is the user's alone.
    static BOOL WriteFileAtomically(const CString& path, const std::string& text, CString& error);
    // The same save in two steps: the new file written beside the old, then committed in its place.
    static std::unique_ptr<AtomicFileWriter::Prepared>
    PrepareFileAtomically(const CString& path, const std::string& text, CString& error);

    // Larger files are refused on reading; no stored document comes near it.
    static constexpr std::size_t maxFileSize = 16 * 1024 * 1024;

private:
    Mode m_mode;
    CString m_filePath;
    std::string m_text;
    CString m_lastError;
};
