/*
 * Launches a child process with posix_spawnp and hands its id to ProgramReaper, which
 * WaitForProgramExit later asks for the exit code. StartProgram first checks the strings it was
 * given, then builds the argument and environment arrays, then sets the child's descriptors and
 * signals. A refused string or a failed spawn comes back as text in ProgramStart, with started
 * left false.
 */
#include "platform/system/StartProgram.h"

#include "platform/system/ProgramReaper.h"

#include <csignal>
#include <cstring>
#include <spawn.h>

extern char** environ;

namespace {

// C strings end at the first zero, so a name holding one would reach the system cut short.
bool HoldsZero(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

// Signals this process ignores would stay ignored in the program; it starts from the defaults.
sigset_t AllSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal = 1; signal < SIGRTMIN; ++signal) {
        // SIGKILL and SIGSTOP are left out because their handling cannot be changed.
        if (signal != SIGKILL && signal != SIGSTOP)
            sigaddset(&signals, signal);
    }
    return signals;
}

bool IsValidVariable(const ProgramVariable& variable) {
    return !variable.name.empty() && variable.name.find('=') == std::string::npos &&
           !HoldsZero(variable.name) && !HoldsZero(variable.value);
}

// The '=' test makes the match exact: the name PATH replaces "PATH=/bin" but not "PATHS=/x", where
// entry[4] is 'S'. Names must have passed IsValidVariable: without a zero in the name, a matching
// prefix proves that the entry reaches this position.
bool IsReplaced(const char* entry, const std::vector<ProgramVariable>& variables) {
    for (const ProgramVariable& variable : variables) {
        if (std::strncmp(entry, variable.name.c_str(), variable.name.size()) == 0 &&
            entry[variable.name.size()] == '=')
            return true;
    }
    return false;
}

// This process's environment with `variables` in place of its own of the same names.
std::vector<std::string> Environment(const std::vector<ProgramVariable>& variables) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!IsReplaced(*entry, variables))
            entries.emplace_back(*entry);
    }
    for (const ProgramVariable& variable : variables)
        entries.push_back(variable.name + "=" + variable.value);
    return entries;
}

} // namespace

ProgramStart StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::vector<ProgramVariable>& variables) {
    ProgramStart result;
    if (program.empty() || HoldsZero(program)) {
        result.error = "cannot start a program without a valid name";
        return result;
    }
    std::vector<char*> argv;
    // argv borrows the caller's strings, which outlive the spawn call. The cast only satisfies the
    // C signature; posix_spawnp does not write to them.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        // The program would see a shorter argument than the caller gave.
        if (HoldsZero(argument)) {
            result.error = "cannot start " + program + ": an argument holds a zero character";
            return result;
        }
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    for (const ProgramVariable& variable : variables) {
        if (!IsValidVariable(variable)) {
            result.error =
                "cannot start " + program + ": the variable \"" + variable.name + "\" is not valid";
            return result;
        }
    }
    std::vector<std::string> environment = Environment(variables);
    std::vector<char*> envp;
    // envp points into environment, so those strings must stay unchanged until the spawn call has
    // returned.
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Nothing beyond standard input, output and error is inherited.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    const sigset_t defaults = AllSignals();
    // The signal mask is inherited too: without an empty one, signals blocked in the calling
    // thread would stay blocked in the program. Both sets take effect through the flags set below.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t processId = -1;
    // posix_spawnp returns the error number instead of setting errno, so strerror gets this value.
    const int error =
        posix_spawnp(&processId, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        result.error = "cannot start " + program + ": " + std::strerror(error);
        return result;
    }
    // Registered before the id is handed out, so the caller can pass it to WaitForProgramExit at
    // once.
    ProgramReaper::Instance().Watch(processId);
    result.started = true;
    result.processId = processId;
    return result;
}

std::optional<int> WaitForProgramExit(pid_t processId) {
    return ProgramReaper::Instance().WaitForExit(processId);
}
