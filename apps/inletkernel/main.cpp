// corvan-inletkernel: the simulated inlet kernel as a program of its own, on the session's real clock.
// It joins the session ORVANTIS_SESSION names (or the user's default one): the host's processes find
// its window by class, send it requests and get its status reports across the process boundary.

#include "apps/inletkernel/InletKernelWindow.h"
#include "platform/window/CWindowSession.h"

#include <csignal>
#include <iostream>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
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
    InletKernelWindow kernel(std::move(*options));
    if (!kernel.Open(error)) {
        std::cerr << "corvan-inletkernel: " << error << "\n";
        return 1;
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    return CWindowSession::Current().RunMessageLoop([] { return stopRequested != 0; });
}
