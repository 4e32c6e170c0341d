#pragma once
// The hive the registry tests write to, and the key paths they name in it.

#include "platform/system/RegistryHive.h"
#include "platform/system/RegistryPath.h"

inline constexpr RegistryHive Machine = RegistryHive::LocalMachine;

// A path the test spells right; a typo fails at once.
inline RegistryPath Key(const char* text) {
    return RegistryPath::Parse(text).value();
}
