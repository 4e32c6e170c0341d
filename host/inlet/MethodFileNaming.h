#pragma once
// How method files of an instrument are named. The extension, dot included, is the text value
// Inlets\Configuration\Instruments\<name>\Method Extension (HostRegistry) when it holds a dot and one to
// fifteen letters, digits or '_'; otherwise "." and the name's letters, digits and '_' in lower case, at
// most fifteen (".corvanmirel" for "CorvanMirel").

#include "platform/base/CString.h"
#include "platform/base/Types.h"

// Empty for an empty name or one that cannot name a registry key (HostConfiguration::IsValidKeyName).
CString GetMethodExtensionForInstrument(LPCTSTR instrumentName);
// Appends the instrument's extension to `path` unless it already ends with it (in any case). FALSE, and
// `path` unchanged, for an empty path or an instrument without an extension.
BOOL AddMethodFileExtension(LPCTSTR instrumentName, CString& path);
