#pragma once
// What the viewer was asked to show, from its command line.

#include <optional>
#include <string>
#include <vector>

struct ViewerOptions {
    // Resources: a script on disk, or a resource module by name (loaded with its library).
    std::string scriptPath;
    std::string moduleName;
    // A dialog template: its name, its number, or the name of its id in the script's headers.
    std::string templateName;
    // A status page and the record to feed it (not available yet: the pages come later).
    std::string statusPage;
    std::string recordPath;
    // Write the window as a PNG picture and exit.
    std::string pngPath;
    bool listTemplates = false;
    bool help = false;

    // The options, or the reason they are wrong in `error`.
    static std::optional<ViewerOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};
