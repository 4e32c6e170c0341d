#include "platform/window/RegisteredMessageTable.h"

#include "platform/base/AsciiText.h"
#include "platform/base/SessionScope.h"
#include "platform/window/WindowMessages.h"

#include <exception>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t maxNameLength = 255;

bool IsValidName(const std::string& name) {
    return !name.empty() && name.size() <= maxNameLength &&
           name.find_first_of(std::string_view("\n\r\0", 3)) == std::string::npos;
}

// The session's file, open and exclusively locked while it lives.
class LockedFile {
public:
    explicit LockedFile(const std::string& path)
        : m_fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (m_fd >= 0 && flock(m_fd, LOCK_EX) != 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~LockedFile() {
        if (m_fd >= 0) {
            flock(m_fd, LOCK_UN);
            close(m_fd);
        }
    }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }

    std::vector<std::string> ReadLines() const {
        std::string content;
        char buffer[4096];
        lseek(m_fd, 0, SEEK_SET);
        for (ssize_t n = read(m_fd, buffer, sizeof buffer); n > 0; n = read(m_fd, buffer, sizeof buffer))
            content.append(buffer, static_cast<std::size_t>(n));
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end = content.find('\n'); end != std::string::npos;
             end = content.find('\n', start)) {
            lines.push_back(content.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    bool Append(const std::string& line) const {
        const std::string record = line + "\n";
        lseek(m_fd, 0, SEEK_END);
        return write(m_fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    }

private:
    int m_fd;
};

} // namespace

RegisteredMessageTable::RegisteredMessageTable(std::string path)
    : m_path(std::move(path)) {}

const std::string& RegisteredMessageTable::Path() {
    if (m_path.empty())
        m_path = SessionScope::RuntimeDirectory() + "/" + fileName;
    return m_path;
}

UINT RegisteredMessageTable::Register(const std::string& name) {
    if (!IsValidName(name))
        return 0;
    if (const auto found = m_cache.find(AsciiText::Folded(name)); found != m_cache.end())
        return found->second;
    try {
        return LookUpOrAppend(name);
    } catch (const std::exception&) {
        return 0;
    }
}

UINT RegisteredMessageTable::LookUpOrAppend(const std::string& name) {
    const LockedFile file(Path());
    if (!file.IsOpen())
        return 0;
    const std::vector<std::string> lines = file.ReadLines();
    const std::string wanted = AsciiText::Folded(name);
    UINT number = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string folded = AsciiText::Folded(lines[index]);
        const UINT lineNumber = MIN_REGISTERED_MESSAGE + static_cast<UINT>(index);
        m_cache.emplace(folded, lineNumber);
        if (folded == wanted && number == 0)
            number = lineNumber;
    }
    if (number != 0)
        return number;
    const UINT next = MIN_REGISTERED_MESSAGE + static_cast<UINT>(lines.size());
    if (next > MAX_REGISTERED_MESSAGE || !file.Append(name))
        return 0;
    m_cache.emplace(wanted, next);
    return next;
}

std::string RegisteredMessageTable::NameOf(UINT number) {
    if (number < MIN_REGISTERED_MESSAGE || number > MAX_REGISTERED_MESSAGE)
        return {};
    try {
        const LockedFile file(Path());
        if (!file.IsOpen())
            return {};
        const std::vector<std::string> lines = file.ReadLines();
        const std::size_t index = number - MIN_REGISTERED_MESSAGE;
        return index < lines.size() ? lines[index] : std::string();
    } catch (const std::exception&) {
        return {};
    }
}
