#include "platform/base/SessionScope.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An invalid ORVANTIS_SESSION counts as unset: with "a/b" and uid 1000 the name is "user-1000".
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

unsigned& CurrentGeneration() {
    static unsigned generation = 0;
    return generation;
}

// FNV-1a: short, stable across runs and builds, and plenty to tell a user's few runtime folders apart.
std::string Digest(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

std::string OctalMode(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// An existing folder is taken only when it is a real folder of this user's, closed to everyone else.
// A looser one is refused rather than tightened: while it was open, others could have put files in it.
void MakePrivateDirectory(const std::string& path) {
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot create session directory " + path);
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
        throw std::runtime_error("session directory " + path + " is a link, not a folder");
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw std::runtime_error("session directory " + path + " is not a folder");
    if (info.st_uid != getuid())
        throw std::runtime_error("session directory " + path + " belongs to another user");
    if ((info.st_mode & 07777) != 0700)
        throw std::runtime_error("session directory " + path + " has mode " + OctalMode(info.st_mode) +
                                 "; it must be 0700, the user's alone");
}

} // namespace

const std::string& SessionScope::Name() {
    return CurrentName();
}

unsigned SessionScope::Generation() {
    return CurrentGeneration();
}

bool SessionScope::SetName(const std::string& name) {
    if (!IsValidName(name))
        return false;
    CurrentName() = name;
    ++CurrentGeneration();
    return true;
}

bool SessionScope::IsValidName(const std::string& name) {
    // "." and ".." pass the character test below but would name the base folder or its parent.
    // With '/' refused too, the name stays one path component.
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

std::string SessionScope::MachineWideName(const std::string& name) {
    return name + "." + Digest(RuntimeBase());
}

std::string SessionScope::RuntimeDirectory() {
    const std::string base = RuntimeBase();
    // The base comes first because mkdir creates a single level.
    MakePrivateDirectory(base);
    const std::string session = base + "/" + Name();
    MakePrivateDirectory(session);
    return session;
}
