/*
 * Logs the session's steps, notes and checks with the time from `m_now`, and counts checks and
 * failures for the final verdict.
 */
#include "apps/orvantis/demo/DemoReport.h"

#include <iostream>

DemoReport::DemoReport(std::function<double()> now, bool toConsole)
    : m_now(std::move(now))
    , m_toConsole(toConsole) {}

void DemoReport::Step(const std::string& title) {
    m_log.Write(m_now(), "== " + title);
    if (m_toConsole)
        std::cout << "orvantis demo: " << title << std::endl;
}

void DemoReport::Note(const std::string& line) {
    m_log.Write(m_now(), line);
}

// Handing `passed` back lets a caller test and record in one expression, as in `if
// (!report.Check(...)) return;`.
bool DemoReport::Check(bool passed, const std::string& what) {
    ++m_checks;
    m_log.Write(m_now(), std::string(passed ? "PASS " : "FAIL ") + what);
    if (!passed) {
        ++m_failures;
        std::cerr << "orvantis demo: FAILED: " << what << std::endl;
    }
    return passed;
}
