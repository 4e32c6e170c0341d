#pragma once
// The scripted session's step with the lab's broker: a private mosquitto, the host publishing to it
// from its status view, and the fleet view subscribed to it, which must show the instrument's leak
// within two seconds. Left out (and said so) where there is no mosquitto.

#include <functional>
#include <string>

class DemoReport;
class OrvantisFrame;

class DemoLabBroker {
public:
    static constexpr const char* Instrument = "Demo-LC";
    static constexpr const char* Prefix = "corvan/demo";

    // `advance` moves the session's clock on by a quarter of a second, with everything it causes;
    // it is called at most eight times. `errorText` is the fault the kernel reports now.
    static void Show(DemoReport& report, OrvantisFrame& frame, const std::function<void()>& advance,
                     const std::string& errorText, const std::string& folder);
};
