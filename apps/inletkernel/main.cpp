// corvan-inletkernel: the simulated inlet kernel as a program of its own, on the session's real clock.
// It joins the session ORVANTIS_SESSION names (or the user's default one): the host's processes find
// its window by class, send it requests and get its status reports across the process boundary.

#include "apps/inletkernel/InletKernelWindow.h"
#include "platform/window/CWindowSession.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

// A kernel a host started ends with that host (SIGTERM when it dies); false with `error` when the host
// named is not this process's parent (it has gone already) or the name is no process id.
bool FollowTheHost(std::string& error) {
    const char* named = std::getenv(KernelOptions::HostProcessVariable);
    if (named == nullptr)
        return true;
    pid_t host = 0;
    const char* end = named + std::strlen(named);
    const std::from_chars_result parsed = std::from_chars(named, end, host);
    if (parsed.ec != std::errc() || parsed.ptr != end || host <= 1) {
        error = std::string(KernelOptions::HostProcessVariable) + " is no process id";
        return false;
    }
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The host may have died before the line above: then this process has another parent already.
    if (getppid() != host) {
        error = "the host that started the kernel (process " + std::to_string(host) + ") has gone";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    std::optional<KernelOptions> options = KernelOptions::Take(arguments, error);
    if (!options || !arguments.empty()) {
        std::cerr << "corvan-inletkernel: "
                  << (options ? "unknown argument \"" + arguments.front() + "\"" : error)
                  << "\nusage: corvan-inletkernel [options]\n"
                  << KernelOptions::Usage();
        return 2;
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    if (!FollowTheHost(error)) {
        std::cerr << "corvan-inletkernel: " << error << "\n";
        return 1;
    }
    InletKernelWindow kernel(std::move(*options));
    if (!kernel.Open(error)) {
        std::cerr << "corvan-inletkernel: " << error << "\n";
        return 1;
    }
    return CWindowSession::Current().RunMessageLoop([] { return stopRequested != 0; });
}
