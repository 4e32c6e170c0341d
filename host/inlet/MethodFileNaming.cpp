/*
 * Finds the extension for an instrument's method files, preferring a well-formed configured text
 * and otherwise deriving one from the name, and appends it to paths.
 */
#include "host/inlet/MethodFileNaming.h"

#include "host/inlet/HostConfiguration.h"
#include "host/inlet/HostRegistry.h"

#include <string>

namespace {

constexpr int MaxExtensionLetters = 15;

bool IsExtensionLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsValidExtension(const CString& extension) {
    // The dot is not counted, so an empty text gives -1 and is rejected before its first character
    // is read.
    const int letters = extension.GetLength() - 1;
    if (letters < 1 || letters > MaxExtensionLetters || extension[0] != '.')
        return false;
    for (int i = 1; i < extension.GetLength(); ++i)
        if (!IsExtensionLetter(extension[i]))
            return false;
    return true;
}

// The name's letters, digits and '_' in lower case; empty when it has none.
CString DefaultExtension(LPCTSTR instrumentName) {
    CString extension(".");
    // The length includes the dot: a letter is added while it is at most 15, which ends at 16, the
    // dot and fifteen letters.
    for (const char* c = instrumentName; *c != '\0' && extension.GetLength() <= MaxExtensionLetters; ++c)
        if (IsExtensionLetter(*c))
            extension += *c;
    // A name such as "--" leaves just the dot, which is no extension.
    if (extension.GetLength() == 1)
        return CString();
    return extension.MakeLower();
}

} // namespace

CString GetMethodExtensionForInstrument(LPCTSTR instrumentName) {
    if (!HostConfiguration::IsValidKeyName(instrumentName))
        return CString();
    const std::string path =
        std::string(HostConfiguration::InstrumentsKey) + "\\" + instrumentName + "\\Method Extension";
    CString configured;
    // A configured text that is malformed, such as "mth" without its dot, is passed over in favour
    // of the derived extension.
    if (ReadRegistryPath(path.c_str(), configured) && IsValidExtension(configured))
        return configured;
    return DefaultExtension(instrumentName);
}

BOOL AddMethodFileExtension(LPCTSTR instrumentName, CString& path) {
    const CString extension = GetMethodExtensionForInstrument(instrumentName);
    if (path.IsEmpty() || extension.IsEmpty())
        return FALSE;
    // For ".mth", "run.MTH" stays as it is, while "run.old" becomes "run.old.mth" because another
    // extension is not replaced.
    if (path.Right(extension.GetLength()).CompareNoCase(extension) != 0)
        path += extension;
    return TRUE;
}
