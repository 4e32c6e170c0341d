/*
 * Answers whether a save needs a reason, leaning towards yes when the settings cannot be read.
 */
#include "apps/orvantis/audit/SaveReasonSetting.h"

#include "host/utility/IniFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <sys/stat.h>

bool SaveReasonSetting::Required(const std::string& settingsPath) {
    struct stat info {};
    // Only a missing file means "off". Another stat failure, such as a denied folder, goes on to
    // Load, and a failure there answers true.
    if (settingsPath.empty() || (::stat(settingsPath.c_str(), &info) != 0 && errno == ENOENT))
        return false;
    std::string reason;
    const std::optional<IniFile> file = IniFile::Load(settingsPath, reason);
    if (!file)
        return true;
    std::string value = file->Find(Section, Key).value_or("");
    // Lower-casing lets "Yes" and "TRUE" match the list; the unsigned char keeps tolower defined
    // for bytes above 127.
    std::ranges::transform(value, value.begin(), [](unsigned char c) { return std::tolower(c); });
    static constexpr std::array<const char*, 4> on{"yes", "true", "on", "1"};
    return std::ranges::find(on, value) != on.end();
}
