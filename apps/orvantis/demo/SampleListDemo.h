#pragma once
// The demo's sample list: three samples written as a LIMS writes them, imported through the Samples
// menu, saved beside the method and run unattended on the virtual clock, each injection through the
// kernel in turn; the list is pictured while it runs and checked when it is through.

#include <functional>
#include <string>

class DemoPictures;
class DemoReport;
class OrvantisFrame;

class SampleListDemo {
public:
    static constexpr const char* RunningPicture = "11b-sample-list-running.png";
    static constexpr const char* DonePicture = "11b-sample-list-done.png";

    struct Parts {
        DemoReport& report;
        OrvantisFrame& frame;
        DemoPictures& pictures;
        // Moves the session's clock on by that many seconds.
        std::function<void(double)> wait;
    };

    static void Run(const Parts& parts, const std::string& folder, const std::string& methodPath);

private:
    static bool ImportSaveAndRun(const Parts& parts, const std::string& folder,
                                 const std::string& methodPath);
    // Waits, in steps of the clock, until the queue is no longer under way or `seconds` have passed.
    static void WaitWhileUnderWay(const Parts& parts, double seconds);
    static void CheckEveryInjectionDone(const Parts& parts);
};
