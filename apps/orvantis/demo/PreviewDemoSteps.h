#pragma once
// The scripted session's steps for the gradient preview and the printed report, once the demo method is
// saved, open and printed: the preview opened from the View menu beside the editors, checked and
// pictured; the PDF that File Print wrote checked, and its first page pictured.

#include <string>

class DemoReport;
class OrvantisFrame;

class PreviewDemoSteps {
public:
    static constexpr const char* PreviewPicture = "03-gradient-preview.png";
    static constexpr const char* ReportPicture = "03-report-page-1.png";

    static void Run(DemoReport& report, OrvantisFrame& frame, const std::string& folder);

private:
    static void ShowPreview(DemoReport& report, OrvantisFrame& frame, const std::string& folder);
    static void CheckReport(DemoReport& report, OrvantisFrame& frame, const std::string& folder);
};
