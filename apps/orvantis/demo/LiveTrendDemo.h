#pragma once
// The scripted session's look at the live trend once the method's run is over: View > Live Trend shows
// the run with its injection and timed event, and the run is written as CSV, PNG (the window's picture)
// and mzML into the session's folder.

#include <string>

class DemoReport;
class MenuBarPicker;
class OrvantisFrame;

class LiveTrendDemo {
public:
    static constexpr const char* Picture = "11-live-trend.png";

    static void Run(DemoReport& report, const MenuBarPicker& menus, OrvantisFrame& frame,
                    const std::string& folder);
};
