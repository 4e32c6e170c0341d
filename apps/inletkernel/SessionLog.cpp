/*
 * Appends stamped lines to a file that Open has emptied; a failed write is dropped silently so
 * logging cannot stop the caller.
 */
#include "apps/inletkernel/SessionLog.h"

#include "platform/system/RegularFileReader.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

bool SessionLog::Open(const std::string& path, std::string& error) {
    m_file = RegularFileReader::Open(path, O_RDWR | O_CREAT, 0600, error);
    if (!m_file.IsOpen())
        return false;
    // Emptied after the open has succeeded, so a refused path keeps its content.
    if (ftruncate(m_file.Get(), 0) != 0) {
        error = path + ": cannot be emptied";
        m_file = FileDescriptor();
        return false;
    }
    m_lines = 0;
    return true;
}

void SessionLog::Write(double seconds, const std::string& line) {
    if (!m_file.IsOpen())
        return;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%10.3f  ", seconds);
    const std::string text = stamp + line + "\n";
    std::size_t written = 0;
    // write may take just part of the text, so the rest is sent again; a line given up halfway is
    // not counted.
    while (written < text.size()) {
        const ssize_t count = ::write(m_file.Get(), text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        written += static_cast<std::size_t>(count);
    }
    ++m_lines;
}
