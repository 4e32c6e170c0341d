/*
 * Runs changes and queries alike through Update, which locks the file, parses it, drops the lines
 * of dead processes, restores this process's windows and writes only if something differs. Add and
 * SetTitle edit just m_own and let the restore step carry the change into the file. The removals
 * clear m_own first, because the same pass would otherwise put the window back. When a pass fails,
 * m_own still holds what a later one needs to restore.
 */
#include "platform/window/WindowDirectory.h"

#include "platform/base/AsciiText.h"
#include "platform/system/LockedFile.h"

#include <algorithm>
#include <charconv>
#include <exception>

namespace {

constexpr std::size_t maxDirectoryFileSize = std::size_t{8} << 20;
// Counted before escaping. m_own is cut to the same length because it is compared with text read
// back: an uncut title of 5000 characters would never equal its line of 4096, and each pass would
// rewrite the file.
constexpr std::size_t maxTextLength = 4096;

// The upper 32 bits of a handle are its process id: 0x000004D200000007 belongs to process 1234. A
// value that fits in 32 bits gives 0, which Parse refuses.
pid_t ProcessOf(HWND window) {
    return static_cast<pid_t>(ValueOfHandle(window) >> 32);
}

// Reverses Escaped. An unknown escape or a lone backslash at the end rejects the whole text, and
// with it the line.
std::optional<std::string> Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            plain += '\\';
            break;
        case 't':
            plain += '\t';
            break;
        case 'n':
            plain += '\n';
            break;
        case 'r':
            plain += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return plain;
}

// Escaping both texts leaves the raw tab and line feed free to serve as separators only, which
// Parse relies on.
std::string Line(const WindowDirectory::Entry& entry) {
    return std::to_string(ValueOfHandle(entry.window)) + " " + WindowDirectory::Escaped(entry.className) +
           "\t" + WindowDirectory::Escaped(entry.title) + "\n";
}

bool Lists(const std::vector<WindowDirectory::Entry>& entries, HWND window) {
    return std::any_of(entries.begin(), entries.end(),
                       [window](const WindowDirectory::Entry& entry) { return entry.window == window; });
}

// The window on one line alone, with this class and title: a line another process wrote for it, or a
// second one, does not stand for it.
bool ListsExactly(const std::vector<WindowDirectory::Entry>& entries, const WindowDirectory::Entry& own) {
    const auto same = [&own](const WindowDirectory::Entry& entry) { return entry.window == own.window; };
    const auto found = std::find_if(entries.begin(), entries.end(), same);
    return found != entries.end() && found->className == own.className && found->title == own.title &&
           std::count_if(entries.begin(), entries.end(), same) == 1;
}

// A null criterion matches everything, so two nulls accept any entry.
bool Matches(const WindowDirectory::Entry& entry, LPCTSTR className, LPCTSTR title) {
    return (className == nullptr || AsciiText::EqualNoCase(entry.className, className)) &&
           (title == nullptr || AsciiText::EqualNoCase(entry.title, title));
}

} // namespace

WindowDirectory::WindowDirectory(std::string path, IsAlive isAlive)
    : m_path(std::move(path))
    , m_isAlive(std::move(isAlive)) {}

std::string WindowDirectory::Escaped(const std::string& text) {
    std::string escaped;
    // The cut comes before the escaping, so it cannot split an escape pair; the result may be up
    // to twice as long as the limit.
    for (const char c : text.substr(0, maxTextLength)) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Only the first space separates, so a class name may contain spaces, but there must be exactly
// one raw tab and it must follow that space.
std::optional<WindowDirectory::Entry> WindowDirectory::Parse(const std::string& line) {
    const std::size_t space = line.find(' ');
    const std::size_t tab = line.find('\t');
    if (space == std::string::npos || tab == std::string::npos || tab < space ||
        line.find('\t', tab + 1) != std::string::npos)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + space, value);
    std::optional<std::string> className =
        Unescaped(std::string_view(line).substr(space + 1, tab - space - 1));
    std::optional<std::string> title = Unescaped(std::string_view(line).substr(tab + 1));
    const HWND window = HandleFromValue(static_cast<std::uintptr_t>(value));
    // The number must fill everything before the space: "12x" stops at the x and is refused, as is
    // a value too large for 64 bits. An empty class is refused, an empty title accepted.
    if (error != std::errc() || end != line.data() + space || ProcessOf(window) <= 0 || !className ||
        className->empty() || !title)
        return std::nullopt;
    return Entry{window, std::move(*className), std::move(*title)};
}

// True when the file needed no writing or was replaced. If the file cannot be opened or read,
// `change` is not called at all.
bool WindowDirectory::Update(const std::function<bool(std::vector<Entry>&)>& change) {
    try {
        const LockedFile file(m_path);
        std::string content;
        if (!file.IsOpen() || !file.Read(maxDirectoryFileSize, content))
            return false;
        std::vector<Entry> entries;
        bool dropped = false;
        // Remembers processes found dead, so each is asked about once however many lines it left.
        std::vector<pid_t> dead;
        std::size_t start = 0;
        for (std::size_t end = content.find('\n'); end != std::string::npos;
             end = content.find('\n', start)) {
            std::optional<Entry> entry = Parse(content.substr(start, end - start));
            start = end + 1;
            const pid_t process = entry ? ProcessOf(entry->window) : 0;
            if (entry && std::find(dead.begin(), dead.end(), process) == dead.end() && m_isAlive(process)) {
                entries.push_back(std::move(*entry));
                continue;
            }
            if (entry)
                dead.push_back(process);
            dropped = true;
        }
        // Forgets them in m_own as well; otherwise a later process with the same id would make
        // RestoreOwn list the old windows again.
        ForgetOwn([&dead](const Entry& entry) {
            return std::find(dead.begin(), dead.end(), ProcessOf(entry.window)) != dead.end();
        });
        // Text after the last line feed is an unfinished line and is not parsed. With "abc", a
        // line feed and "de", start is 4 and the size 6, so the file is rewritten without the
        // rest.
        dropped = dropped || start != content.size();
        // Done before `change`, so queries and removals see this process's windows even if the
        // file had lost them.
        const bool restored = RestoreOwn(entries);
        // `change` stands first so that it runs even when a rewrite is already due; placed later,
        // the short circuit would skip it.
        if (!change(entries) && !dropped && !restored)
            return true;
        std::string written;
        for (const Entry& entry : entries)
            written += Line(entry);
        return file.Replace(written);
    } catch (const std::exception&) {
        return false;
    }
}

bool WindowDirectory::RestoreOwn(std::vector<Entry>& entries) const {
    bool restored = false;
    for (const Entry& own : m_own) {
        if (ListsExactly(entries, own) || !m_isAlive(ProcessOf(own.window)))
            continue;
        // Takes out every line for the window before adding one, so duplicates shrink to a single
        // entry. The new line goes to the end, where Find looks first; a retitled window moves
        // there too.
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&own](const Entry& entry) { return entry.window == own.window; }),
                      entries.end());
        entries.push_back(own);
        restored = true;
    }
    return restored;
}

void WindowDirectory::ForgetOwn(const std::function<bool(const Entry&)>& gone) {
    m_own.erase(std::remove_if(m_own.begin(), m_own.end(), gone), m_own.end());
}

void WindowDirectory::Add(HWND window, const std::string& className, const std::string& title) {
    // Listed as the process's own: putting back what the file lacks of them writes it.
    ForgetOwn([window](const Entry& entry) { return entry.window == window; });
    m_own.push_back(Entry{window, className.substr(0, maxTextLength), title.substr(0, maxTextLength)});
    Update([](std::vector<Entry>&) { return false; });
}

// A window not in m_own changes nothing here, and the pass that follows only tidies the file.
void WindowDirectory::SetTitle(HWND window, const std::string& title) {
    for (Entry& own : m_own) {
        if (own.window == window)
            own.title = title.substr(0, maxTextLength);
    }
    Update([](std::vector<Entry>&) { return false; });
}

void WindowDirectory::Remove(HWND window) {
    ForgetOwn([window](const Entry& entry) { return entry.window == window; });
    Update([&](std::vector<Entry>& entries) {
        const auto removed = std::remove_if(entries.begin(), entries.end(),
                                            [window](const Entry& entry) { return entry.window == window; });
        // Compared before the erase, which invalidates the iterator.
        const bool changed = removed != entries.end();
        entries.erase(removed, entries.end());
        return changed;
    });
}

// Selects by the process id inside the handle, so no separate list of a process's windows is
// needed.
void WindowDirectory::RemoveProcess(pid_t process) {
    ForgetOwn([process](const Entry& entry) { return ProcessOf(entry.window) == process; });
    Update([&](std::vector<Entry>& entries) {
        const auto removed = std::remove_if(entries.begin(), entries.end(), [process](const Entry& entry) {
            return ProcessOf(entry.window) == process;
        });
        const bool changed = removed != entries.end();
        entries.erase(removed, entries.end());
        return changed;
    });
}

HWND WindowDirectory::Find(LPCTSTR className, LPCTSTR title, pid_t except) {
    HWND found = nullptr;
    Update([&](std::vector<Entry>& entries) {
        // Goes backwards because new entries are appended, and stops at the first match.
        for (auto it = entries.rbegin(); it != entries.rend() && found == nullptr; ++it) {
            if (ProcessOf(it->window) != except && Matches(*it, className, title))
                found = it->window;
        }
        // A query asks for no write, though the pass may still rewrite the file to drop dead lines
        // or restore lost ones.
        return false;
    });
    return found;
}

// Also false when the file cannot be read, since `found` is then never set.
bool WindowDirectory::Contains(HWND window) {
    bool found = false;
    Update([&](std::vector<Entry>& entries) {
        found = Lists(entries, window);
        return false;
    });
    return found;
}
