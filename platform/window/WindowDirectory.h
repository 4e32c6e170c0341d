#pragma once
// The top-level windows of every process of the session, with their class and title: a file of the
// session's runtime folder, changed under an exclusive lock. FindWindow and IsWindow read it, so
// neither asks another process anything and neither waits on one that is busy or hung, as the
// classic system's lists never wait on a window's thread. A process adds its windows as they come,
// changes their titles and takes them out as they go; one that died is recognised by its socket and
// process being gone, and its lines are dropped by the next reader. Line: "<handle> <class>\t<title>"
// with '\\', tab, line feed and carriage return escaped; lines that do not parse are dropped. Each
// directory keeps the windows its process listed and puts back those the file lost (a file that had to
// be started afresh or cut back) or holds otherwise (a line forged for them), so the file is whole
// again once every live process has used it.

#include "platform/base/Types.h"

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class WindowDirectory {
public:
    static constexpr const char* fileName = "windows";

    struct Entry {
        HWND window = nullptr;
        std::string className;
        std::string title;
    };
    // Whether a process of the session still runs and listens.
    using IsAlive = std::function<bool(pid_t)>;

    WindowDirectory(std::string path, IsAlive isAlive);

    void Add(HWND window, const std::string& className, const std::string& title);
    void SetTitle(HWND window, const std::string& title);
    void Remove(HWND window);
    // Every window of the process.
    void RemoveProcess(pid_t process);
    // The newest window of a live process other than `except` with that class and title (either may
    // be null), matched without regard to case.
    HWND Find(LPCTSTR className, LPCTSTR title, pid_t except);
    bool Contains(HWND window);

    static std::string Escaped(const std::string& text);
    static std::optional<Entry> Parse(const std::string& line);

private:
    // Runs `change` on the entries under the lock, without those of dead processes, and writes them
    // back when it changed them or dead ones were dropped.
    bool Update(const std::function<bool(std::vector<Entry>&)>& change);
    // Puts back the windows of this process the file lost or holds otherwise; whether there were any.
    bool RestoreOwn(std::vector<Entry>& entries) const;
    void ForgetOwn(const std::function<bool(const Entry&)>& gone);

    std::string m_path;
    IsAlive m_isAlive;
    std::vector<Entry> m_own;
};
