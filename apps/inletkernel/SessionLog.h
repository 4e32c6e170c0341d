#pragma once
// A plain text log, one line per entry, each line stamped with the time the caller gives. The file is
// started afresh (mode 0600) and only a regular file is written; without a path nothing is written.

#include "platform/system/FileDescriptor.h"

#include <string>

class SessionLog {
public:
    SessionLog() = default;
    // False with `error` set when the file cannot be made.
    bool Open(const std::string& path, std::string& error);
    bool IsOpen() const { return m_file.IsOpen(); }
    void Write(double seconds, const std::string& line);
    int LineCount() const { return m_lines; }

private:
    FileDescriptor m_file;
    int m_lines = 0;
};
