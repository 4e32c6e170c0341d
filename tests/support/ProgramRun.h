#pragma once
// Runs a program of the build as a person runs it, without a shell, in an environment of the test's
// own (a home and runtime folder given, no screen, the offscreen platform), its error output kept.

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

extern char** environ;

struct ProgramRun {
    int exitCode = -1; // -1 when it could not be started or did not end normally
    std::string errorOutput;

    // The test's environment without anything that names a home, a session, a screen or a temporary
    // folder; without a runtime folder when `runtime` is empty, with TMPDIR when `temporary` is given.
    static std::vector<std::string> IsolatedEnvironment(const std::filesystem::path& home,
                                                        const std::filesystem::path& runtime,
                                                        const std::filesystem::path& temporary = {}) {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string_view entry = *variable;
            const bool named = entry.starts_with("HOME=") || entry.starts_with("XDG_") ||
                               entry.starts_with("ORVANTIS_") || entry.starts_with("DISPLAY=") ||
                               entry.starts_with("WAYLAND_DISPLAY=") ||
                               entry.starts_with("QT_QPA_PLATFORM=") || entry.starts_with("TMPDIR=");
            if (!named)
                variables.emplace_back(entry);
        }
        variables.push_back("HOME=" + home.string());
        if (!runtime.empty())
            variables.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        if (!temporary.empty())
            variables.push_back("TMPDIR=" + temporary.string());
        return variables;
    }

    // `errorFile` receives the program's error output, `outputFile` (when given) its output.
    static ProgramRun Run(const std::string& program, std::vector<std::string> arguments,
                          std::vector<std::string> environment, const std::filesystem::path& errorFile,
                          const std::filesystem::path& outputFile = {}) {
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!outputFile.empty())
            posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0600);
        ProgramRun run;
        pid_t child = 0;
        const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return run;
        int status = 0;
        if (waitpid(child, &status, 0) == child && WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        std::ifstream errors(errorFile);
        run.errorOutput.assign(std::istreambuf_iterator<char>(errors), {});
        return run;
    }
};
