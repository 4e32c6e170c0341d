#pragma once
// The viewer's method file modes: a method's planned run as a chart, in a window or as a picture, and
// its printed report as a PDF and a picture of its first page.

struct ViewerOptions;

class MethodRun {
public:
    static constexpr int ReportDotsPerInch = 110;

    // The exit code: 0 when done (or the window closed), 1 when the method file cannot be read or an
    // output cannot be written, which the error output names.
    static int Run(const ViewerOptions& options);
};
