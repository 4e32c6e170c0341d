#pragma once
// A file of the session that several processes change: opened (made 0600 if missing) only when it is
// a regular file of this user's with no other name, never through a link, and held under an exclusive
// lock while this object lives, so every reader and writer of the session sees it whole. Anything else
// in its place (a link, a FIFO, a folder) is taken away and the file started afresh, so a thing left
// there does not stop the session for good.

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
    // The whole content; false when it cannot be read. A file larger than maxSize, which no table of the
    // session grows to, is cut back in place to the whole lines of its first maxSize bytes, so the lines
    // before the excess keep their places.
    bool Read(std::size_t maxSize, std::string& content) const;
    bool Append(const std::string& text) const;
    // The content becomes `content`, in place (the lock stays on the same file).
    bool Replace(const std::string& content) const;

private:
    std::string m_path;
    FileDescriptor m_fd;
};
