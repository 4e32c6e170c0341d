#pragma once
// The process-wide registry every caller goes through. The default is the SQLite file of
// SqliteRegistryBackend::DefaultFilePath(), opened on first use; tests install a memory backend and
// put the previous one back afterwards.

#include "platform/system/RegistryBackend.h"

#include <memory>

class Registry {
public:
    // Opens the default file when nothing is installed. Throws RegistryError when it cannot be opened;
    // the next call tries again, so a repaired file is picked up without a restart.
    static RegistryBackend& Current();
    // Replaces the current backend and returns the previous one (empty when the default was never
    // opened). Installing nothing returns to the default file, opened on next use. References from
    // Current() die with the backend they refer to.
    static std::unique_ptr<RegistryBackend> Install(std::unique_ptr<RegistryBackend> backend);
};
