#include "ViewerOptions.h"

#include <array>
#include <utility>

namespace {

using TextOption = std::pair<const char*, std::string ViewerOptions::*>;

constexpr std::array<TextOption, 6> kTextOptions{{
    {"--script", &ViewerOptions::scriptPath},
    {"--module", &ViewerOptions::moduleName},
    {"--template", &ViewerOptions::templateName},
    {"--status-page", &ViewerOptions::statusPage},
    {"--record", &ViewerOptions::recordPath},
    {"--png", &ViewerOptions::pngPath},
}};

std::string ViewerOptions::*TextOptionNamed(const std::string& name) {
    for (const auto& [option, member] : kTextOptions) {
        if (name == option)
            return member;
    }
    return nullptr;
}

std::optional<std::string> Check(const ViewerOptions& options) {
    if (options.help)
        return std::nullopt;
    if (options.scriptPath.empty() == options.moduleName.empty() && options.statusPage.empty())
        return "give either --script FILE or --module NAME";
    if (!options.listTemplates && options.templateName.empty() && options.statusPage.empty())
        return "give --template NAME (or --list to see the templates)";
    if (!options.statusPage.empty() && !options.templateName.empty())
        return "give either --template or --status-page, not both";
    return std::nullopt;
}

} // namespace

std::optional<ViewerOptions> ViewerOptions::Parse(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    ViewerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--list") {
            options.listTemplates = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (std::string ViewerOptions::*member = TextOptionNamed(argument)) {
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            options.*member = arguments[++i];
        } else if (argument.rfind("--", 0) != 0 && options.templateName.empty()) {
            options.templateName = argument;
        } else {
            error = "unknown argument \"" + argument + "\"";
            return std::nullopt;
        }
    }
    if (const std::optional<std::string> problem = Check(options)) {
        error = *problem;
        return std::nullopt;
    }
    return options;
}

const char* ViewerOptions::Usage() {
    return "usage: corvan-viewer (--script FILE.rc | --module NAME) [--template] NAME [--png FILE]\n"
           "       corvan-viewer (--script FILE.rc | --module NAME) --list\n"
           "  --script FILE.rc   resources from a resource script (bitmaps beside it)\n"
           "  --module NAME      resources of a module library (libNAME.so beside the viewer's libraries)\n"
           "  --template NAME    the dialog template: its name, number or IDD_ symbol\n"
           "  --png FILE         write the window as a PNG picture and exit\n"
           "  --list             list the dialog templates and exit\n"
           "  --status-page NAME --record FILE   a status page fed with a record (not available yet)\n";
}
