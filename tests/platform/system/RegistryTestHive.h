#pragma once
// The hive the registry tests write to.

#include "platform/system/RegistryHive.h"

inline constexpr RegistryHive Machine = RegistryHive::LocalMachine;
