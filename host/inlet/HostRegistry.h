#pragma once
// The host's own part of the registry: every path the inlet utilities are given is relative to Root, in
// the hive given (always the local-machine hive in practice). A path is split at its last backslash
// into a key and a value name: "Inlets\InletKernel\CorvanMirelControl\Configuration\Gradient" is the
// value "Gradient" of the key "SOFTWARE\Orvantis\Inlets\InletKernel\CorvanMirelControl\Configuration".
// A path without a backslash names a value of Root itself.
//
// Value types: integers are stored as registry integers, texts as registry texts, and reals as binary
// values of the 8 bytes of a double. A value of another type than asked for is not read.

#include "platform/base/CString.h"
#include "platform/base/Types.h"
#include "platform/system/RegistryApi.h"

#include <optional>
#include <string>

class HostRegistry {
public:
    static constexpr const char* Root = "SOFTWARE\\Orvantis";

    struct Location {
        std::string key;   // below the hive, Root included
        std::string value; // the value's name
    };

    // nullopt for an empty path and for one with an empty name (a backslash at either end, or two
    // together).
    static std::optional<Location> Locate(LPCTSTR path);
};

// Each read answers nonzero when the value exists with that type and was read; otherwise `value` keeps
// what it held. Writes create the key when needed and answer nonzero when the value was written.
BOOL ReadRegistryPath(LPCTSTR path, int& value, HKEY hive = HKEY_LOCAL_MACHINE);
BOOL ReadRegistryPath(LPCTSTR path, double& value, HKEY hive = HKEY_LOCAL_MACHINE);
BOOL ReadRegistryPath(LPCTSTR path, CString& value, HKEY hive = HKEY_LOCAL_MACHINE);
BOOL WriteRegistryPath(LPCTSTR path, int value, HKEY hive = HKEY_LOCAL_MACHINE);
BOOL WriteRegistryPath(LPCTSTR path, double value, HKEY hive = HKEY_LOCAL_MACHINE);
BOOL WriteRegistryPath(LPCTSTR path, LPCTSTR value, HKEY hive = HKEY_LOCAL_MACHINE);
