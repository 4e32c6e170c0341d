#pragma once
// The plate generator, a separate program the tools commands start and leave running. It is started
// by its full path, never looked up through the current folder or the search path: the path stored
// in the setting below when there is one, otherwise "PlateGenerator.exe" beside the host program.
// A failure to start is shown to the operator.
//
//   Inlets\InletKernel\CorvanMirelControl\Tools\Plate Generator   text: the program's full path

#include "platform/base/CString.h"

#include <optional>
#include <string>

class PlateGeneratorProgram {
public:
    static constexpr const char* SettingPath =
        "Inlets\\InletKernel\\CorvanMirelControl\\Tools\\Plate Generator";
    static constexpr const char* ProgramName = "PlateGenerator.exe";

    // The full path to start, or nothing with `why` saying what is wrong.
    static std::optional<std::string> Locate(std::string& why);
    // Starts it without waiting; on failure the operator sees why. TRUE when it started.
    static BOOL Start();
    // The text shown when it cannot be started.
    static CString FailureText(const std::string& why);

private:
    static std::optional<std::string> HostProgramFolder(std::string& why);
};
