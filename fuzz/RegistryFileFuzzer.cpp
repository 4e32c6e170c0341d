// Registry files as a process finds them at its registry path: the input is the file, opened with the
// SQLite backend, walked key by key and read through the module's configuration functions. A file
// that is refused must be left exactly as it was.

#include "config/ConfigurationStore.h"
#include "fuzz/ScratchFolder.h"
#include "platform/system/Registry.h"
#include "platform/system/RegistryError.h"
#include "platform/system/SqliteRegistryBackend.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaximumKeys = 64;
constexpr std::size_t kMaximumDepth = 4;
// Nothing shorter than the header of an SQLite file can be a registry.
constexpr std::size_t kDatabaseHeaderSize = 100;

const ScratchFolder& Folder() {
    static const ScratchFolder folder;
    return folder;
}

std::vector<std::uint8_t> ContentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Walk(RegistryBackend& registry, RegistryHive hive, const RegistryPath& key, std::size_t depth,
          std::size_t& visited) {
    if (++visited > kMaximumKeys || depth > kMaximumDepth)
        return;
    for (const std::string& name : registry.ValueNames(hive, key))
        registry.ReadValue(hive, key, name);
    for (const std::string& name : registry.SubkeyNames(hive, key)) {
        if (const auto child = RegistryPath::Parse(name))
            Walk(registry, hive, key.Join(*child), depth + 1, visited);
    }
}

void ReadConfiguration() {
    GetGradientMode();
    GetSampleHeaterConfig();
    GetPlateFeederConfig();
    GetMicroDumperConfig();
    CString syringe;
    float loop = 0, buffer = 0, needle = 0;
    GetUserConfiguration(syringe, loop, buffer, needle);
    int gpib = 0, port = 0;
    GetCommsConfiguration(gpib, port);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Nothing here may ever reach the user's own registry file.
    setenv("ORVANTIS_REGISTRY", (Folder().Path() + "/default.sqlite3").c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Folder().Clear();
    const std::string path = Folder().Write("registry.sqlite3", data, size);
    std::unique_ptr<SqliteRegistryBackend> registry;
    try {
        registry = std::make_unique<SqliteRegistryBackend>(path);
    } catch (const RegistryError&) {
        if (ContentsOf(path) != std::vector<std::uint8_t>(data, data + size))
            std::abort(); // a refused file was changed
        return 0;
    }
    if (size > 0 && size < kDatabaseHeaderSize)
        std::abort(); // a foreign file was taken for a registry
    try {
        for (const RegistryHive hive : {RegistryHive::ClassesRoot, RegistryHive::CurrentUser,
                                        RegistryHive::LocalMachine, RegistryHive::Users}) {
            std::size_t visited = 0;
            Walk(*registry, hive, RegistryPath(), 0, visited);
        }
    } catch (const RegistryError&) {
        // Damage found while reading is reported, not fatal.
    }
    Registry::Install(std::move(registry));
    ReadConfiguration();
    Registry::Install(nullptr);
    return 0;
}
