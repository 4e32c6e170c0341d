/*
 * Turns the argument list into one OrvantisOptions value, or into nothing and an error text at the
 * first argument that doesn't fit. The kernel's options are taken first, and the loop then reads
 * what the list holds, so an argument that neither side knows ends the parse. Checks and defaults
 * that depend on several arguments wait until the loop is done, which lets the options come in any
 * order.
 */
#include "apps/orvantis/OrvantisOptions.h"

namespace {

// Leaves `mode` untouched when the text is neither word, so the caller must look at the result
// before using it.
bool ParseKernelMode(const std::string& text, OrvantisOptions::KernelMode& mode) {
    if (text != "inprocess" && text != "process")
        return false;
    mode = text == "process" ? OrvantisOptions::KernelMode::Process : OrvantisOptions::KernelMode::InProcess;
    return true;
}

// A person's host has the kernel in its own process on the real clock; the scripted session checks the
// kernel's state on its virtual clock, so it keeps the kernel inside the host.
OrvantisOptions::KernelMode DefaultKernelMode(bool demo) {
    return demo ? OrvantisOptions::KernelMode::InProcess : OrvantisOptions::KernelMode::Process;
}

} // namespace

std::optional<OrvantisOptions> OrvantisOptions::Parse(std::vector<std::string> arguments,
                                                      const std::string& programDir, std::string& error) {
    std::optional<KernelOptions> kernel = KernelOptions::Take(arguments, error);
    if (!kernel)
        return std::nullopt;
    OrvantisOptions options;
    options.kernel = std::move(*kernel);
    // The defaults go in before the loop so that --module and --demo-dir simply overwrite them;
    // when an option is repeated, the last value stays.
    options.modulePath = programDir + "/../lib/libCorvanMirel.so";
    options.demoDir = programDir + "/../demo";
    // Stays empty until --kernel is met, because the default depends on --demo, which may come
    // later. With "--kernel=process --demo" the given Process wins over the scripted session's
    // InProcess.
    std::optional<KernelMode> kernelMode;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const bool takesValue = argument == "--module" || argument == "--demo-dir";
        // Must come before the ++index below, which would otherwise read past the end: for "--demo
        // --module", index is 1 and 1 + 1 >= 2 stops here. The next argument is taken as it
        // stands, so "--module --demo" makes "--demo" the path.
        if (takesValue && index + 1 >= arguments.size()) {
            error = argument + " needs a value";
            return std::nullopt;
        }
        if (argument == "--module")
            options.modulePath = arguments[++index];
        else if (argument == "--demo-dir")
            options.demoDir = arguments[++index];
        else if (argument.starts_with("--kernel=")) {
            KernelMode mode = KernelMode::InProcess;
            // "--kernel=" is 9 characters long, so "--kernel=process" leaves "process".
            if (!ParseKernelMode(argument.substr(9), mode)) {
                error = "--kernel is \"inprocess\" or \"process\"";
                return std::nullopt;
            }
            kernelMode = mode;
        } else if (argument == "--demo")
            options.demo = true;
        else if (argument == "--short")
            options.shortDemo = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else {
            error = "unknown argument \"" + argument + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop so that --short may stand before --demo. It applies with --help too:
    // "--help --short" is still an error.
    if (options.shortDemo && !options.demo) {
        error = "--short is for --demo";
        return std::nullopt;
    }
    options.kernelMode = kernelMode.value_or(DefaultKernelMode(options.demo));
    return options;
}

std::string OrvantisOptions::Usage() {
    return std::string("usage: orvantis [--module PATH] [--kernel=inprocess|process] [--demo [--demo-dir "
                       "DIR] [--short]]\n"
                       "                [kernel options]\n"
                       "  --module PATH       the instrument module library to load\n"
                       "  --kernel=KIND       process: the kernel program as a child process, watched (the\n"
                       "                      default, but for the scripted session); inprocess: the\n"
                       "                      simulated kernel inside the host (the scripted session's\n"
                       "                      default: it checks the kernel's state on its virtual clock)\n"
                       "  --demo              run the scripted session (offscreen without a display)\n"
                       "  --demo-dir DIR      where the session writes its pictures and logs\n"
                       "  --short             the brief form of the scripted session\n"
                       "kernel options:\n") +
           KernelOptions::Usage();
}
