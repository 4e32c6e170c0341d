/*
 * Works out the full path of the plate generator and starts it. Start asks Locate for a path;
 * Locate takes the configured one or builds one from HostProgramFolder. One reason string is
 * handed down through these steps, so the step that fails supplies the words FailureText puts in
 * the message box.
 */
#include "commands/PlateGeneratorProgram.h"

#include "host/inlet/HostRegistry.h"
#include "platform/system/StartProgram.h"
#include "platform/window/MessageBox.h"

#include <filesystem>
#include <system_error>

std::optional<std::string> PlateGeneratorProgram::Locate(std::string& why) {
    CString configured;
    if (ReadRegistryPath(SettingPath, configured) && !configured.IsEmpty()) {
        const std::filesystem::path path(configured.GetStdString());
        // A configured path that is not absolute ends the search with a reason; it does not fall
        // back to the host's folder, so a mistyped setting is reported.
        if (path.is_absolute())
            return path.string();
        why = "the configured path \"" + path.string() + "\" is not a full path";
        return std::nullopt;
    }
    const std::optional<std::string> folder = HostProgramFolder(why);
    if (!folder)
        return std::nullopt;
    return (std::filesystem::path(*folder) / ProgramName).string();
}

BOOL PlateGeneratorProgram::Start() {
    std::string why;
    if (const std::optional<std::string> path = Locate(why)) {
        const ProgramStart started = StartProgram(*path);
        if (started)
            return TRUE;
        why = started.error;
    }
    AfxMessageBox(FailureText(why), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

CString PlateGeneratorProgram::FailureText(const std::string& why) {
    return CString(("The plate generator could not be started: " + why + ".").c_str());
}

std::optional<std::string> PlateGeneratorProgram::HostProgramFolder(std::string& why) {
    std::error_code error;
    // The link names the running executable, so the folder does not depend on the current
    // directory.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) {
        why = "the host program's folder is not known";
        return std::nullopt;
    }
    return program.parent_path().string();
}
