/*
 * Builds the settings path from the first usable environment variable, without testing whether the
 * file exists.
 */
#include "host/utility/HostSettingsFile.h"

#include <cstdlib>

namespace {

// Gives unset and empty variables the same result, so callers test only for empty.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

std::string HostSettingsFile::Path() {
    if (std::string explicitPath = Environment("ORVANTIS_INI"); !explicitPath.empty())
        return explicitPath;
    // A relative value is passed over and HOME is tried.
    if (std::string config = Environment("XDG_CONFIG_HOME"); !config.empty() && config.front() == '/')
        return config + "/orvantis/orvantis.ini";
    if (std::string home = Environment("HOME"); !home.empty())
        return home + "/.config/orvantis/orvantis.ini";
    return {};
}
