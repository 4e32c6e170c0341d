#include "apps/orvantis/samplelist/LastSampleList.h"

#include "apps/orvantis/samplelist/QueueStore.h"
#include "platform/system/RegistryError.h"
#include "platform/system/RegistryKey.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kPathValue = "Path";

} // namespace

void LastSampleList::Remember(const std::string& path) {
    try {
        RegistryKey::Create(RegistryHive::CurrentUser, Key).WriteText(kPathValue, path);
    } catch (const RegistryError&) {
        // A list not remembered is only opened by hand the next time.
    }
}

std::optional<std::string> LastSampleList::WithAQueue() {
    try {
        const std::optional<RegistryKey> key = RegistryKey::Open(RegistryHive::CurrentUser, Key);
        const std::optional<std::string> path = key ? key->ReadText(kPathValue) : std::nullopt;
        std::error_code error;
        if (!path || path->empty() || !std::filesystem::exists(QueueStore::PathBeside(*path), error))
            return std::nullopt;
        return path;
    } catch (const RegistryError&) {
        return std::nullopt;
    }
}
