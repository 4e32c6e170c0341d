#pragma once
// A file of the session that several processes change: opened (made 0600 if missing) only when it is
// a regular file, and held under an exclusive lock while this object lives, so every reader and
// writer of the session sees it whole.

#include "platform/system/FileDescriptor.h"

#include <cstddef>
#include <string>

class LockedFile {
public:
    explicit LockedFile(const std::string& path);
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    bool IsOpen() const { return m_fd.IsOpen(); }
    // The whole content; false when it cannot be read or is larger than maxSize.
    bool Read(std::size_t maxSize, std::string& content) const;
    bool Append(const std::string& text) const;
    // The content becomes `content`, in place (the lock stays on the same file).
    bool Replace(const std::string& content) const;

private:
    std::string m_path;
    FileDescriptor m_fd;
};
