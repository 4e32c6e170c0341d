#include "platform/system/StartProgram.h"

#include "platform/system/ProgramReaper.h"

#include <csignal>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <utility>
#include <vector>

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

// Why the program cannot be started as asked; nothing when it can.
std::optional<std::string> Refusal(const std::string& program, const std::vector<std::string>& arguments,
                                   const std::vector<ProgramVariable>& variables) {
    if (program.empty() || HoldsZero(program))
        return "cannot start a program without a valid name";
    // The program would see a shorter argument than the caller gave.
    for (const std::string& argument : arguments) {
        if (HoldsZero(argument))
            return "cannot start " + program + ": an argument holds a zero character";
    }
    for (const ProgramVariable& variable : variables) {
        if (!IsValidVariable(variable))
            return "cannot start " + program + ": the variable \"" + variable.name + "\" is not valid";
    }
    return std::nullopt;
}

// The null-terminated list of the texts' characters, as exec wants it; the texts must outlive it.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the program with nothing beyond standard input, output and error inherited and every
// signal at its default; the error number, 0 when it started.
int Spawn(const std::string& program, char* const* argv, char* const* envp, pid_t& processId) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    const sigset_t defaults = AllSignals();
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int error = posix_spawnp(&processId, program.c_str(), &actions, &attributes, argv, envp);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

} // namespace

ProgramStart StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::vector<ProgramVariable>& variables) {
    ProgramStart result;
    if (std::optional<std::string> refusal = Refusal(program, arguments, variables)) {
        result.error = std::move(*refusal);
        return result;
    }
    std::vector<std::string> commandLine{program};
    commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = Environment(variables);
    pid_t processId = -1;
    if (const int error =
            Spawn(program, PointersTo(commandLine).data(), PointersTo(environment).data(), processId);
        error != 0) {
        result.error = "cannot start " + program + ": " + std::strerror(error);
        return result;
    }
    ProgramReaper::Instance().Watch(processId);
    result.started = true;
    result.processId = processId;
    return result;
}

std::optional<int> WaitForProgramExit(pid_t processId) {
    return ProgramReaper::Instance().WaitForExit(processId);
}
