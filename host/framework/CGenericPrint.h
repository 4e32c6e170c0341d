#pragma once
// The printer a document prints through: it collects the printed lines in order and can write them
// out as a plain text report.

#include "platform/base/CString.h"

#include <vector>

class CGenericPrint {
public:
    void PrintLine(const CString& text);
    // A heading line followed by an underline of its own length.
    void PrintHeading(const CString& text);
    void PrintBlankLine() { PrintLine(CString()); }

    const std::vector<CString>& GetLines() const { return m_lines; }
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    // The lines joined, each ended by a line feed.
    CString GetText() const;

    // Nonzero when the report was written whole; otherwise LastError() says why.
    BOOL WriteTextReport(const CString& path);
    const CString& LastError() const { return m_lastError; }

private:
    std::vector<CString> m_lines;
    CString m_lastError;
};
