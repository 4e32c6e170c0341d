#pragma once
// What the queue asks of the instrument: one injection run, or the run under way stopped. The
// queue learns how each run went from the status reports, not from here.

#include "apps/orvantis/samplelist/InjectionRecord.h"

#include <string>

class InjectionRunner {
public:
    virtual ~InjectionRunner() = default;
    // Keeps the method as run for `injection` (its methodAsRun and methodSha256 set) and asks for the
    // run; false with why when it cannot be asked.
    virtual bool Start(InjectionRecord& injection, std::string& why) = 0;
    virtual void Stop() = 0;
};
