#pragma once
// How the simulated inlet kernel is started, from its command line (or the host's, for a kernel in the
// host's process):
//
//   --scenario FILE     faults from a scenario file (FaultScenario)
//   --fault "LINE"      one fault in the same form; may be repeated
//   --log FILE          every request and status report into FILE
//   --tick MS           a status report every MS milliseconds, 20 to 5000 (200)
//   --channel KIND      "copydata" (the default) or "direct": how the instrument record travels

#include "apps/inletkernel/FaultScenario.h"
#include "apps/inletkernel/KernelStatusPublisher.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct KernelOptions {
    static constexpr int MinTick = 20;
    static constexpr int MaxTick = 5000;
    // Set by a host for the kernel it starts: the host's process id. The kernel ends with that host, so
    // a host that dies leaves no kernel behind holding the LC.
    static constexpr const char* HostProcessVariable = "ORVANTIS_HOST_PROCESS";

    FaultScenario faults;
    std::string logPath;
    int tickMilliseconds = 200;
    KernelStatusPublisher::RecordChannel channel = KernelStatusPublisher::RecordChannel::CopyData;
    // The host: the only process that may name the kernel's status window. 0 for a kernel started by
    // hand, which the first process to name a window adopts until it names none or has gone.
    pid_t hostProcess = 0;
    // The options as they were given, each followed by its value: for a kernel started elsewhere.
    std::vector<std::string> given;

    // Takes the options it knows out of `arguments`, leaving the others in order. nullopt with `error`
    // set for a known option with a missing or wrong value.
    static std::optional<KernelOptions> Take(std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};
