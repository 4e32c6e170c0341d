#pragma once
// What the scripted session did and found: every step, action and check goes into the session's log
// (and, for steps and failed checks, to the console); the session passes only when no check failed.

#include "apps/inletkernel/SessionLog.h"

#include <functional>
#include <string>

class DemoReport {
public:
    // `now` gives the session's time in seconds for the log.
    DemoReport(std::function<double()> now, bool toConsole);

    bool Open(const std::string& path, std::string& error) { return m_log.Open(path, error); }
    void Step(const std::string& title);
    void Note(const std::string& line);
    // Records the check; answers `passed`.
    bool Check(bool passed, const std::string& what);
    int Failures() const { return m_failures; }
    int Checks() const { return m_checks; }

private:
    SessionLog m_log;
    std::function<double()> m_now;
    bool m_toConsole;
    int m_failures = 0;
    int m_checks = 0;
};
