/*
 * Looks up the process's real uid with getpwuid_r and falls back to the number when the lookup
 * fails or gives no name.
 */
#include "apps/audit/AuditUser.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

std::string AuditUser::Name() {
    const uid_t uid = ::getuid();
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no size to suggest.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_name != nullptr && found->pw_name[0] != '\0')
        return found->pw_name;
    return "uid " + std::to_string(uid);
}
