#pragma once
// The host's command line:
//
//   orvantis [--module PATH] [--kernel=inprocess|process] [--demo [--demo-dir DIR] [--short]]
//            [kernel options]
//
// --module names the instrument module library (default: libCorvanMirel.so in the lib folder beside
// the program's folder); --demo runs the scripted session, writing its pictures and logs into DIR
// (default: the "demo" folder beside the program's folder), --short its brief form. The kernel options
// are the simulated inlet kernel's (KernelOptions); --kernel says whether it runs as the program beside
// the host's, in a child process the host watches (the default for a person), or inside the host's
// process (the default for the scripted session, which checks the kernel's state on its virtual clock).

#include "apps/inletkernel/KernelOptions.h"

#include <optional>
#include <string>
#include <vector>

struct OrvantisOptions {
    enum ExitCode : int {
        Success = 0,
        Failure = 1,
        UsageError = 2,
        ModuleFailure = 3,
        DemoCheckFailed = 4,
    };

    enum class KernelMode { InProcess, Process };

    std::string modulePath;
    KernelMode kernelMode = KernelMode::Process;
    bool demo = false;
    bool shortDemo = false;
    std::string demoDir;
    bool help = false;
    KernelOptions kernel;

    // `programDir` is the folder of the program itself.
    static std::optional<OrvantisOptions> Parse(std::vector<std::string> arguments,
                                                const std::string& programDir, std::string& error);
    static std::string Usage();
};
