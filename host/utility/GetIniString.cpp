/*
 * Loads and parses the settings file for one lookup, then copies the value or the default into the
 * caller's buffer.
 */
#include "host/utility/GetIniString.h"

#include "host/utility/HostSettingsFile.h"
#include "host/utility/IniFile.h"

#include <algorithm>
#include <cstring>

namespace {

std::string LookUp(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue) {
    const std::string fallback = defaultValue != nullptr ? defaultValue : "";
    if (section == nullptr || key == nullptr)
        return fallback;
    const std::string path = HostSettingsFile::Path();
    if (path.empty())
        return fallback;
    // A settings file that cannot be used gives the defaults, as a missing one does.
    std::string unusable;
    const std::optional<IniFile> ini = IniFile::Load(path, unusable);
    if (!ini)
        return fallback;
    // A key present with nothing after '=' gives the empty text, not the fallback.
    return ini->Find(section, key).value_or(fallback);
}

} // namespace

DWORD GetIniString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue, LPTSTR buffer, DWORD size) {
    if (buffer == nullptr || size == 0)
        return 0;
    const std::string value = LookUp(section, key, defaultValue);
    // `size` is at least 1 here, so size - 1 cannot wrap. With size 4, "abcdef" is cut to "abc"
    // and the terminator goes into buffer[3].
    const std::size_t length = std::min<std::size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
    return static_cast<DWORD>(length);
}
