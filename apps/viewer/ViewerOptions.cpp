/*
 * Turns the command line into a ViewerOptions or one message saying what is wrong. Parse matches
 * each argument against two tables of member pointers and stores the raw text or flag. Check then
 * tests whether the options fit together, with separate rules for method files, status windows and
 * templates. Only for a status window does ReadStatus turn the page name, mode and record text
 * into typed values.
 */
#include "ViewerOptions.h"

#include "StatusRecordText.h"

#include <array>
#include <utility>

namespace {

using TextOption = std::pair<const char*, std::string ViewerOptions::*>;
using StatusPageKind = ViewerOptions::StatusPageKind;

// Options that take the following argument as their value. An empty member means "not given" in
// the checks below. A new option needs a larger array size, an entry here, and usually a rule in
// the checks.
constexpr std::array<TextOption, 10> kTextOptions{{
    {"--script", &ViewerOptions::scriptPath},
    {"--module", &ViewerOptions::moduleName},
    {"--template", &ViewerOptions::templateName},
    {"--status-page", &ViewerOptions::statusPage},
    {"--record", &ViewerOptions::recordText},
    {"--mode", &ViewerOptions::modeText},
    {"--png", &ViewerOptions::pngPath},
    {"--gradient", &ViewerOptions::gradientPath},
    {"--print", &ViewerOptions::printPath},
    {"--pdf", &ViewerOptions::pdfPath},
}};

using FlagOption = std::pair<const char*, bool ViewerOptions::*>;

// Options without a value: being present sets the member to true, and repeating one changes
// nothing.
constexpr std::array<FlagOption, 6> kFlagOptions{{
    {"--list", &ViewerOptions::listTemplates},
    {"--status-view", &ViewerOptions::statusView},
    {"--status-bar", &ViewerOptions::statusBar},
    {"--micro-dumper", &ViewerOptions::microDumper},
    {"--lc-only", &ViewerOptions::lcOnly},
    {"--help", &ViewerOptions::help},
}};

// The names are matched exactly, in lower case. The message in ReadStatus spells them out by hand
// and has to follow changes here.
constexpr std::array<std::pair<const char*, StatusPageKind>, 3> kStatusPages{{
    {"solvent", StatusPageKind::Solvent},
    {"valve", StatusPageKind::Valve},
    {"detector", StatusPageKind::Detector},
}};

// Returns the member to store into, or null when the name is no such option. The whole argument
// must match, so a value joined with an equals sign is not recognised.
std::string ViewerOptions::*TextOptionNamed(const std::string& name) {
    for (const auto& [option, member] : kTextOptions) {
        if (name == option)
            return member;
    }
    return nullptr;
}

bool ViewerOptions::*FlagOptionNamed(const std::string& name) {
    for (const auto& [option, member] : kFlagOptions) {
        if (name == option)
            return member;
    }
    return nullptr;
}

std::optional<std::string> CheckStatus(const ViewerOptions& options) {
    // Counts how many of the three status windows were asked for. With --status-view and
    // --status-bar together the sum is 2, which is refused.
    const int shown = int{options.statusView} + int{options.statusBar} + int{!options.statusPage.empty()};
    if (shown > 1)
        return "give one of --status-view, --status-page and --status-bar";
    if (!options.templateName.empty() || options.listTemplates)
        return "give either --template, --list or a status window, not two of them";
    if (!options.scriptPath.empty() || !options.moduleName.empty())
        return "a status window comes from the module itself: give no --script or --module with it";
    if (options.lcOnly && !options.statusBar)
        return "--lc-only goes with --status-bar";
    return std::nullopt;
}

std::optional<std::string> CheckMethod(const ViewerOptions& options) {
    if (!options.gradientPath.empty() && !options.printPath.empty())
        return "give either --gradient or --print, not both";
    // A method file is shown by itself, so whatever belongs to a template or status window is
    // refused. The --png option is missing from the list because it goes with both --gradient and
    // --print.
    if (!options.scriptPath.empty() || !options.moduleName.empty() || !options.templateName.empty() ||
        options.listTemplates || options.ShowsStatus() || !options.recordText.empty() ||
        !options.modeText.empty() || options.microDumper || options.lcOnly)
        return "--gradient and --print take a method file and no other window";
    if (!options.pdfPath.empty() && options.printPath.empty())
        return "--pdf goes with --print";
    // A printed report has no window to fall back on, so at least one output file is required.
    if (!options.printPath.empty() && options.pdfPath.empty() && options.pngPath.empty())
        return "--print writes its report with --pdf FILE, its first page with --png FILE, or both";
    return std::nullopt;
}

// The order decides which message the user sees. Help comes first and accepts any combination;
// then the method and status windows, each with its own rules; what remains must be a request for
// a template or a list.
std::optional<std::string> Check(const ViewerOptions& options) {
    if (options.help)
        return std::nullopt;
    // A --pdf without a method is sent here too. Given alone, it gets the message that it goes
    // with --print instead of being ignored.
    if (options.ShowsMethod() || !options.pdfPath.empty())
        return CheckMethod(options);
    if (options.ShowsStatus())
        return CheckStatus(options);
    if (!options.recordText.empty() || !options.modeText.empty() || options.microDumper || options.lcOnly)
        return "--record, --mode, --micro-dumper and --lc-only go with --status-view, --status-page or "
               "--status-bar";
    // The two sides are equal when both options are missing or both are given, so exactly one
    // resource source gets through.
    if (options.scriptPath.empty() == options.moduleName.empty())
        return "give either --script FILE or --module NAME (or --status-page NAME)";
    if (!options.listTemplates && options.templateName.empty())
        return "give --template NAME (or --list to see the templates)";
    return std::nullopt;
}

// The page, mode and record a status window is shown with.
std::optional<std::string> ReadStatus(ViewerOptions& options) {
    options.statusPageKind = StatusPageKind::None;
    for (const auto& [name, kind] : kStatusPages) {
        if (options.statusPage == name)
            options.statusPageKind = kind;
    }
    // The kind is still None after the search, so a name was given but is not in the table. With
    // no name at all, None is the right result.
    if (!options.statusPage.empty() && options.statusPageKind == StatusPageKind::None)
        return "no status page \"" + options.statusPage + "\" (solvent, valve or detector)";
    if (!options.modeText.empty()) {
        const std::string& mode = options.modeText;
        // One character from '1' to '4' is accepted: "12" fails on its length and "0" on its
        // range. For "3" the subtraction below gives 3.
        if (mode.size() != 1 || mode[0] < '1' || mode[0] > '4')
            return "--mode takes a gradient mode from 1 to 4, not \"" + mode + "\"";
        options.gradientMode = mode[0] - '0';
    }
    // With no --record the text is empty, and Apply leaves the record at its initial values.
    return StatusRecordText::Apply(options.recordText, options.record);
}

} // namespace

// Arguments are taken from left to right, and a text option given twice keeps its last value. When
// the result is empty, the error text is set.
std::optional<ViewerOptions> ViewerOptions::Parse(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    ViewerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (bool ViewerOptions::*flag = FlagOptionNamed(argument)) {
            options.*flag = true;
        } else if (argument == "-h") {
            options.help = true;
        } else if (std::string ViewerOptions::*member = TextOptionNamed(argument)) {
            // An empty value is refused because the checks could not tell it from an option that
            // was not given.
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                error = argument + " needs a value";
                return std::nullopt;
            }
            // Advances past the value, so the loop does not read it as an argument of its own.
            options.*member = arguments[++i];
        } else if (argument.rfind("--", 0) != 0 && options.templateName.empty()) {
            // An argument not starting with two dashes is the template name, as long as none is
            // set yet. A second one falls through to the error below.
            options.templateName = argument;
        } else {
            error = "unknown argument \"" + argument + "\"";
            return std::nullopt;
        }
    }
    std::optional<std::string> problem = Check(options);
    // Values are read only once the combination is accepted. With --help they are skipped, so a
    // bad mode or record does not keep the usage text from being shown.
    if (!problem && !options.help && options.ShowsStatus())
        problem = ReadStatus(options);
    if (problem) {
        error = *problem;
        return std::nullopt;
    }
    return options;
}

// Written by hand, not built from the tables above, so a new or changed option must be entered
// here as well.
const char* ViewerOptions::Usage() {
    return "usage: corvan-viewer (--script FILE.rc | --module NAME) [--template] NAME [--png FILE]\n"
           "       corvan-viewer (--script FILE.rc | --module NAME) --list\n"
           "       corvan-viewer --gradient METHOD [--png FILE]\n"
           "       corvan-viewer --print METHOD [--pdf FILE] [--png FILE]\n"
           "       corvan-viewer (--status-view | --status-page PAGE | --status-bar [--lc-only]) [--mode "
           "1-4]\n"
           "                     [--micro-dumper] [--record \"FIELD=VALUE ...\"] [--png FILE]\n"
           "  --script FILE.rc   resources from a resource script (bitmaps beside it)\n"
           "  --module NAME      resources of a module library (libNAME.so beside the viewer's libraries)\n"
           "  --template NAME    the dialog template: its name, number or IDD_ symbol\n"
           "  --png FILE         write the window as a PNG picture and exit\n"
           "  --list             list the dialog templates and exit\n"
           "  --gradient METHOD  the method file's planned run: composition, flows and timed events\n"
           "  --print METHOD     the method file's printed report: --pdf FILE writes it as a PDF, --png\n"
           "                     FILE its first page as a picture\n"
           "  --status-view      the module's status view with its three tabs, fed with the record through\n"
           "                     status messages (in a session of its own, so nothing of yours changes)\n"
           "  --status-page PAGE one page of the status view: solvent, valve or detector\n"
           "  --status-bar       the module's status dialog bar, polling the record from the status block\n"
           "  --lc-only          the host has no mass spectrometer: the bar without its acquisition section\n"
           "  --mode N           the gradient mode: 2 binary, 3 ternary, 4 binary with auxiliary pump C\n"
           "                     (the solvent page's and the bar's layout; 3 when not given)\n"
           "  --micro-dumper     the micro dumper fitted (the valve page's divert valve row)\n"
           "  --record TEXT      the record's fields, by member name, for example\n"
           "                     \"running=1 pumpOn=1 flow=1.5 percentA=60 percentB=40 statusInfo='Run "
           "2'\";\n"
           "                     fields not given keep the record's initial values; statusInfo is also the\n"
           "                     general status line\n";
}
