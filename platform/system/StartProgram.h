#pragma once
// Starting another program: by absolute or relative path, or by a bare name looked up on PATH. No shell
// is involved, so the arguments reach the program exactly as given and none of their characters has a
// meaning. The program gets this process's environment and working directory, standard input and
// output, no other open file, and default signal handling. Nobody has to wait for it: its end is
// collected in the background.

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct ProgramStart {
    bool started = false;
    pid_t processId = -1;
    std::string error; // why it did not start, e.g. "cannot start X: No such file or directory"

    explicit operator bool() const { return started; }
};

// A variable the program gets in place of (or beside) this process's own of that name.
struct ProgramVariable {
    std::string name;
    std::string value;
};

// `arguments` follow the program's own name (which becomes its argv[0]). A variable whose name is
// empty or holds '=' or a zero character, or whose value holds a zero character, fails the start.
ProgramStart StartProgram(const std::string& program, const std::vector<std::string>& arguments = {},
                          const std::vector<ProgramVariable>& variables = {});

// Blocks until a program StartProgram started has ended: its exit code, or 128 + the signal that
// ended it; nullopt for any other process, or one already waited for.
std::optional<int> WaitForProgramExit(pid_t processId);
