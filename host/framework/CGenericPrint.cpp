/*
 * Collects text lines in memory in call order and joins them into one string, which also becomes
 * the content of the report file.
 */
#include "host/framework/CGenericPrint.h"

#include "host/framework/CArchiveS.h"

void CGenericPrint::PrintLine(const CString& text) {
    m_lines.push_back(text);
}

void CGenericPrint::PrintHeading(const CString& text) {
    PrintLine(text);
    PrintLine(CString('-', text.GetLength()));
}

CString CGenericPrint::GetText() const {
    std::string text;
    for (const CString& line : m_lines) {
        text += line.GetStdString();
        // No lines give an empty string; one blank line gives a lone line feed.
        text += '\n';
    }
    return CString(std::move(text));
}

BOOL CGenericPrint::WriteTextReport(const CString& path) {
    return CArchiveS::WriteFileAtomically(path, GetText().GetStdString(), m_lastError);
}
