#pragma once
// Notices that the method file is another one, or that what is on disk under its path has changed:
// saved again (a save replaces the file), edited in place, removed or made.

#include <optional>
#include <string>
#include <sys/types.h>

class MethodFileWatch {
public:
    // True when `path` or the file under it differs from the last call's; true at the first call.
    bool Changed(const std::string& path);

private:
    struct Stamp {
        std::string path;
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNanoseconds = 0;

        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::string& path);

    std::optional<Stamp> m_last;
};
