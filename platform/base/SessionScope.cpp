#include "platform/base/SessionScope.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string DefaultName() {
    const char* fromEnvironment = std::getenv("ORVANTIS_SESSION");
    if (fromEnvironment != nullptr && SessionScope::IsValidName(fromEnvironment))
        return fromEnvironment;
    return "user-" + std::to_string(getuid());
}

std::string& CurrentName() {
    static std::string name = DefaultName();
    return name;
}

void MakePrivateDirectory(const std::string& path) {
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot create session directory " + path);
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        throw std::runtime_error("session directory " + path + " is not a directory of this user");
}

} // namespace

const std::string& SessionScope::Name() {
    return CurrentName();
}

bool SessionScope::SetName(const std::string& name) {
    if (!IsValidName(name))
        return false;
    CurrentName() = name;
    return true;
}

bool SessionScope::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name == "." || name == "..")
        return false;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '_' || c == '.';
        if (!allowed)
            return false;
    }
    return true;
}

std::string SessionScope::RuntimeBase() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/')
        return std::string(runtime) + "/orvantis";
    return "/tmp/orvantis-" + std::to_string(getuid());
}

std::string SessionScope::RuntimeDirectory() {
    const std::string base = RuntimeBase();
    MakePrivateDirectory(base);
    const std::string session = base + "/" + Name();
    MakePrivateDirectory(session);
    return session;
}
