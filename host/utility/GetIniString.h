#pragma once
// Reads one setting from the host's settings file (HostSettingsFile), afresh at every call.

#include "platform/base/Types.h"

// Copies the value of `key` in `section`, or `defaultValue` (empty when null) when the file, the section
// or the key is missing, into `buffer`: at most size - 1 characters, always terminated when size > 0.
// Returns the number of characters copied, without the terminator.
DWORD GetIniString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue, LPTSTR buffer, DWORD size);
