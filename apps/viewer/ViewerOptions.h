#pragma once
// What the viewer was asked to show, from its command line.

#include "status/CCorvanMirelStatus.h"

#include <optional>
#include <string>
#include <vector>

struct ViewerOptions {
    // Resources: a script on disk, or a resource module by name (loaded with its library).
    std::string scriptPath;
    std::string moduleName;
    // A dialog template: its name, its number, or the name of its id in the script's headers.
    std::string templateName;
    // The module's status view with its three tabs, one of its pages ("solvent", "valve",
    // "detector") alone, or its status dialog bar, each fed with the record: the record's initial
    // values with the fields --record gives.
    bool statusView = false;
    enum class StatusPageKind { None, Solvent, Valve, Detector };
    std::string statusPage;
    StatusPageKind statusPageKind = StatusPageKind::None;
    bool statusBar = false;
    std::string recordText;
    CCorvanMirelStatus record;
    // The gradient mode (1 to 4) to configure; 0 leaves the registry's own.
    std::string modeText;
    int gradientMode = 0;
    bool microDumper = false;
    // The host has no mass spectrometer: the dialog bar's templates without the acquisition section.
    bool lcOnly = false;
    // A method file's planned run as a chart (a window, or the picture --png writes), or its printed
    // report as a PDF (--pdf) and a picture of its first page (--png).
    std::string gradientPath;
    std::string printPath;
    std::string pdfPath;
    // Write the window as a PNG picture and exit.
    std::string pngPath;
    bool listTemplates = false;
    bool help = false;

    // The options, or the reason they are wrong in `error`.
    static std::optional<ViewerOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
    // Shows the status view, one of its pages or the dialog bar.
    bool ShowsStatus() const { return statusView || statusBar || !statusPage.empty(); }
    // Shows or prints a method file.
    bool ShowsMethod() const { return !gradientPath.empty() || !printPath.empty(); }
};
