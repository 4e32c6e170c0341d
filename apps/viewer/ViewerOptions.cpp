#include "ViewerOptions.h"

#include "StatusRecordText.h"

#include <array>
#include <utility>

namespace {

using TextOption = std::pair<const char*, std::string ViewerOptions::*>;
using StatusPageKind = ViewerOptions::StatusPageKind;

constexpr std::array<TextOption, 7> kTextOptions{{
    {"--script", &ViewerOptions::scriptPath},
    {"--module", &ViewerOptions::moduleName},
    {"--template", &ViewerOptions::templateName},
    {"--status-page", &ViewerOptions::statusPage},
    {"--record", &ViewerOptions::recordText},
    {"--mode", &ViewerOptions::modeText},
    {"--png", &ViewerOptions::pngPath},
}};

constexpr std::array<std::pair<const char*, StatusPageKind>, 4> kStatusPages{{
    {"solvent", StatusPageKind::Solvent},
    {"valve", StatusPageKind::Valve},
    {"detector", StatusPageKind::Detector},
    {"io", StatusPageKind::IO},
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
    const bool statusPage = !options.statusPage.empty();
    if (statusPage && (!options.templateName.empty() || options.listTemplates))
        return "give either --template, --list or --status-page, not two of them";
    if (statusPage && (!options.scriptPath.empty() || !options.moduleName.empty()))
        return "a status page comes from the module itself: give no --script or --module with it";
    if (!statusPage && (!options.recordText.empty() || !options.modeText.empty() || options.microDumper))
        return "--record, --mode and --micro-dumper go with --status-page";
    if (statusPage)
        return std::nullopt;
    if (options.scriptPath.empty() == options.moduleName.empty())
        return "give either --script FILE or --module NAME (or --status-page NAME)";
    if (!options.listTemplates && options.templateName.empty())
        return "give --template NAME (or --list to see the templates)";
    return std::nullopt;
}

// The page, mode and record a status page is shown with.
std::optional<std::string> ReadStatusPage(ViewerOptions& options) {
    options.statusPageKind = StatusPageKind::None;
    for (const auto& [name, kind] : kStatusPages) {
        if (options.statusPage == name)
            options.statusPageKind = kind;
    }
    if (options.statusPageKind == StatusPageKind::None)
        return "no status page \"" + options.statusPage + "\" (solvent, valve, detector or io)";
    if (!options.modeText.empty()) {
        const std::string& mode = options.modeText;
        if (mode.size() != 1 || mode[0] < '1' || mode[0] > '4')
            return "--mode takes a gradient mode from 1 to 4, not \"" + mode + "\"";
        options.gradientMode = mode[0] - '0';
    }
    return StatusRecordText::Apply(options.recordText, options.record);
}

} // namespace

std::optional<ViewerOptions> ViewerOptions::Parse(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    ViewerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--list") {
            options.listTemplates = true;
        } else if (argument == "--micro-dumper") {
            options.microDumper = true;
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
    std::optional<std::string> problem = Check(options);
    if (!problem && !options.help && !options.statusPage.empty())
        problem = ReadStatusPage(options);
    if (problem) {
        error = *problem;
        return std::nullopt;
    }
    return options;
}

const char* ViewerOptions::Usage() {
    return "usage: corvan-viewer (--script FILE.rc | --module NAME) [--template] NAME [--png FILE]\n"
           "       corvan-viewer (--script FILE.rc | --module NAME) --list\n"
           "       corvan-viewer --status-page PAGE [--mode 1-4] [--micro-dumper] [--record \"FIELD=VALUE "
           "...\"]\n"
           "                     [--png FILE]\n"
           "  --script FILE.rc   resources from a resource script (bitmaps beside it)\n"
           "  --module NAME      resources of a module library (libNAME.so beside the viewer's libraries)\n"
           "  --template NAME    the dialog template: its name, number or IDD_ symbol\n"
           "  --png FILE         write the window as a PNG picture and exit\n"
           "  --list             list the dialog templates and exit\n"
           "  --status-page PAGE a status page of the module: solvent, valve, detector or io, shown as the\n"
           "                     status view shows it (with a registry of its own, so yours is not changed)\n"
           "  --mode N           the gradient mode: 2 binary, 3 ternary, 4 binary with auxiliary pump C\n"
           "                     (the solvent page's layout; 3 when not given)\n"
           "  --micro-dumper     the micro dumper fitted (the valve page's divert valve row)\n"
           "  --record TEXT      the record's fields, by member name, for example\n"
           "                     \"running=1 pumpOn=1 flow=1.5 percentA=60 percentB=40 statusInfo='Run "
           "2'\";\n"
           "                     fields not given keep the record's initial values\n";
}
