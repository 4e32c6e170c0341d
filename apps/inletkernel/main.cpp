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

// Only wakes the loop, which then looks whether the host is still there.
void Wake(int) {}

// A kernel a host started ends with that host. The host's death sends SIGCONT rather than SIGTERM: a
// stopped kernel would keep a SIGTERM pending for good, SIGCONT resumes it, and the loop then sees
// that its parent is no longer the host and ends as on SIGTERM. The host is 0 for a kernel started by
// hand. False with `error` when the host named is not this process's parent (it has gone already) or
// the name is no process id.
bool FollowTheHost(pid_t& host, std::string& error) {
    const char* named = std::getenv(KernelOptions::HostProcessVariable);
    host = 0;
    if (named == nullptr)
        return true;
    const char* end = named + std::strlen(named);
    const std::from_chars_result parsed = std::from_chars(named, end, host);
    if (parsed.ec != std::errc() || parsed.ptr != end || host <= 1) {
        error = std::string(KernelOptions::HostProcessVariable) + " is no process id";
        return false;
    }
    std::signal(SIGCONT, Wake);
    prctl(PR_SET_PDEATHSIG, SIGCONT);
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
    pid_t host = 0;
    if (!FollowTheHost(host, error)) {
        std::cerr << "corvan-inletkernel: " << error << "\n";
        return 1;
    }
    options->hostProcess = host;
    InletKernelWindow kernel(std::move(*options));
    if (!kernel.Open(error)) {
        std::cerr << "corvan-inletkernel: " << error << "\n";
        return 1;
    }
    return CWindowSession::Current().RunMessageLoop(
        [host] { return stopRequested != 0 || (host != 0 && getppid() != host); });
}
