/*
 * Separates the kernel's own options from the rest of a command line and turns them into settings.
 * Take walks the arguments once, IsKernelOption picks those that belong here, and Apply checks
 * each value and stores it. A new option needs its name in both of these, and a line in Usage.
 */
#include "apps/inletkernel/KernelOptions.h"

#include <charconv>

namespace {

// The whole text must be a number within the limits, so "200ms" is refused; on failure tick keeps
// its value.
bool ParseTick(const std::string& text, int& tick) {
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || value < KernelOptions::MinTick ||
        value > KernelOptions::MaxTick)
        return false;
    tick = value;
    return true;
}

bool Apply(KernelOptions& options, const std::string& name, const std::string& value, std::string& error) {
    if (name == "--scenario") {
        std::optional<FaultScenario> read = FaultScenario::ReadFile(value, error);
        if (!read)
            return false;
        // Added to the faults already there, so several --scenario and --fault options build one
        // list, and MaxFaults applies to their sum.
        for (const FaultScenario::Fault& fault : read->Faults())
            if (!options.faults.Add(fault, error))
                return false;
        return true;
    }
    if (name == "--fault") {
        if (options.faults.AddLine(value, error))
            return true;
        error = "--fault \"" + value + "\": " + error;
        return false;
    }
    if (name == "--log") {
        options.logPath = value;
        return true;
    }
    if (name == "--tick") {
        if (ParseTick(value, options.tickMilliseconds))
            return true;
        // The limits are written out here and in Usage, so both texts must follow a change to
        // MinTick or MaxTick.
        error = "--tick needs milliseconds from 20 to 5000";
        return false;
    }
    if (name != "--channel") {
        error = "unknown option " + name;
        return false;
    }
    if (value == "copydata" || value == "direct") {
        options.channel = value == "direct" ? KernelStatusPublisher::RecordChannel::DirectMessage
                                            : KernelStatusPublisher::RecordChannel::CopyData;
        return true;
    }
    error = "--channel is \"copydata\" or \"direct\"";
    return false;
}

bool IsKernelOption(const std::string& argument) {
    return argument == "--scenario" || argument == "--fault" || argument == "--log" || argument == "--tick" ||
           argument == "--channel";
}

} // namespace

std::optional<KernelOptions> KernelOptions::Take(std::vector<std::string>& arguments, std::string& error) {
    KernelOptions options;
    std::vector<std::string> others;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (!IsKernelOption(argument)) {
            others.push_back(argument);
            continue;
        }
        if (index + 1 >= arguments.size()) {
            error = argument + " needs a value";
            return std::nullopt;
        }
        // Whatever comes next is the value, even if it looks like an option: "--log --tick" logs
        // to a file named "--tick".
        const std::string& value = arguments[++index];
        if (!Apply(options, argument, value, error))
            return std::nullopt;
        options.given.insert(options.given.end(), {argument, value});
    }
    // Replaced only after everything was accepted, so the caller's list is unchanged when an error
    // is returned. From "a --tick 100 b" the caller keeps "a b", and given holds "--tick 100".
    arguments = std::move(others);
    return options;
}

const char* KernelOptions::Usage() {
    return "  --scenario FILE     raise the faults of a scenario file, one per line:\n"
           "                      <at seconds> leak|notready|commloss|slow [for <seconds>] [text]\n"
           "  --fault \"LINE\"      one fault in the same form (may be repeated)\n"
           "  --log FILE          log every request and status report of the kernel to FILE\n"
           "  --tick MS           a status report every MS milliseconds, 20 to 5000 (200)\n"
           "  --channel KIND      copydata (default) or direct: how the instrument record is sent\n";
}
