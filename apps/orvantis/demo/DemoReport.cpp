#include "apps/orvantis/demo/DemoReport.h"

#include <iostream>

DemoReport::DemoReport(std::function<double()> now, bool toConsole)
    : now_(std::move(now))
    , toConsole_(toConsole) {}

void DemoReport::Step(const std::string& title) {
    log_.Write(now_(), "== " + title);
    if (toConsole_)
        std::cout << "orvantis demo: " << title << std::endl;
}

void DemoReport::Note(const std::string& line) {
    log_.Write(now_(), line);
}

bool DemoReport::Check(bool passed, const std::string& what) {
    ++checks_;
    log_.Write(now_(), std::string(passed ? "PASS " : "FAIL ") + what);
    if (!passed) {
        ++failures_;
        std::cerr << "orvantis demo: FAILED: " << what << std::endl;
    }
    return passed;
}
