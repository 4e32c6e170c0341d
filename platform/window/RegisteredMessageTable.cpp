#include "platform/window/RegisteredMessageTable.h"

#include "platform/base/AsciiText.h"
#include "platform/base/SessionScope.h"
#include "platform/system/LockedFile.h"
#include "platform/window/WindowMessages.h"

#include <exception>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t maxNameLength = 255;

bool IsValidName(const std::string& name) {
    return !name.empty() && name.size() <= maxNameLength &&
           name.find_first_of(std::string_view("\n\r\0", 3)) == std::string::npos;
}

// Every name of the range, at its longest, with its line feed; a larger file is not a table.
constexpr std::size_t maxMessageFileSize =
    (MAX_REGISTERED_MESSAGE - MIN_REGISTERED_MESSAGE + 1) * (maxNameLength + 1);

// Only terminated lines count: a last line that was cut short (a writer died or the disk filled) is no
// name until a writer terminates it, and it is terminated before anything is appended, so it keeps its
// own number and glues to nothing.
class MessageNameFile {
public:
    explicit MessageNameFile(const std::string& path)
        : m_file(path) {}

    // The terminated lines; false when the file cannot be read or is too large to be a table.
    bool ReadLines(std::vector<std::string>& lines) {
        std::string content;
        if (!m_file.IsOpen() || !m_file.Read(maxMessageFileSize, content))
            return false;
        m_cutShort = !content.empty() && content.back() != '\n';
        lines.clear();
        std::size_t start = 0;
        for (std::size_t end = content.find('\n'); end != std::string::npos;
             end = content.find('\n', start)) {
            lines.push_back(content.substr(start, end - start));
            start = end + 1;
        }
        return true;
    }

    // Appends after the lines last read; a cut-short last line is ended first, in the same write.
    bool Append(const std::string& line) const {
        return m_file.Append((m_cutShort ? "\n" : "") + line + "\n");
    }

    // The cut-short last line takes the number after the terminated ones once Append ends it.
    bool LastLineCutShort() const { return m_cutShort; }

private:
    LockedFile m_file;
    bool m_cutShort = false;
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
    MessageNameFile file(Path());
    std::vector<std::string> lines;
    if (!file.ReadLines(lines))
        return 0;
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
    const std::size_t index = lines.size() + (file.LastLineCutShort() ? 1 : 0);
    const UINT next = MIN_REGISTERED_MESSAGE + static_cast<UINT>(index);
    if (next > MAX_REGISTERED_MESSAGE || !file.Append(name))
        return 0;
    m_cache.emplace(wanted, next);
    return next;
}

std::string RegisteredMessageTable::NameOf(UINT number) {
    if (number < MIN_REGISTERED_MESSAGE || number > MAX_REGISTERED_MESSAGE)
        return {};
    try {
        MessageNameFile file(Path());
        std::vector<std::string> lines;
        if (!file.ReadLines(lines))
            return {};
        const std::size_t index = number - MIN_REGISTERED_MESSAGE;
        return index < lines.size() ? lines[index] : std::string();
    } catch (const std::exception&) {
        return {};
    }
}
