/*
 * Checks two views of the open demo method: the preview window, chosen from the View menu and
 * pictured, then the printed PDF and a picture of its first page. The two halves share only the
 * frame and the folder, so a missing preview ends the first half and the report is still checked.
 */
#include "apps/orvantis/demo/PreviewDemoSteps.h"

#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/demo/DemoReport.h"
#include "apps/orvantis/preview/GradientPreviewWindow.h"
#include "apps/orvantis/screen/MenuBarPicker.h"
#include "apps/preview/GradientChartView.h"
#include "apps/preview/MethodReportPages.h"
#include "host/framework/CGenericDoc.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr int kReportDotsPerInch = 110;

// Reads just as many bytes as the start has, five for "%PDF-". A file that is missing or shorter
// fails the read and so counts as not beginning with it.
bool BeginsWith(const std::string& path, const std::string& start) {
    std::string read(start.size(), '\0');
    std::ifstream file(path, std::ios::binary);
    return file.read(read.data(), static_cast<std::streamsize>(read.size())) && read == start;
}

} // namespace

void PreviewDemoSteps::Run(DemoReport& report, OrvantisFrame& frame, const std::string& folder) {
    ShowPreview(report, frame, folder);
    CheckReport(report, frame, folder);
}

void PreviewDemoSteps::ShowPreview(DemoReport& report, OrvantisFrame& frame, const std::string& folder) {
    // The cast gives null both when the frame has no method follower and when the follower is of
    // another type; the check covers either case.
    auto* preview = dynamic_cast<GradientPreviewWindow*>(frame.GetMethodFollower());
    if (!report.Check(preview != nullptr, "the host has its gradient preview"))
        return;
    report.Check(MenuBarPicker(frame.GetSafeHwnd()).Choose("&View", "&Gradient Preview"),
                 "\"&Gradient Preview\" chosen in the View menu");
    // Only the file name without its folders is compared, and the heading may go on after it.
    const std::string name = std::filesystem::path(frame.Document()->GetPathName().GetStdString()).filename();
    GradientChartView& view = preview->View();
    report.Check(preview->IsShown() && view.Heading().startsWith(QString::fromStdString(name)),
                 "the gradient preview shows the demo method " + name);
    report.Check(view.CurveNames().contains("%B") && view.CurveNames().contains("Flow"),
                 "the preview draws %B and the flow");
    report.Check(!view.MarkerTexts().isEmpty(), "the preview marks the timed event");
    std::string error;
    report.Check(view.WritePng(folder + "/" + PreviewPicture, error),
                 std::string("picture ") + PreviewPicture + " written " + error);
}

void PreviewDemoSteps::CheckReport(DemoReport& report, OrvantisFrame& frame, const std::string& folder) {
    // The path is worked out from the open document's own path, so the document must still be the
    // method that was printed.
    const CString pdf = OrvantisFrame::PrintReportPath(frame.Document()->GetPathName());
    report.Check(BeginsWith(pdf.GetStdString(), "%PDF-"), "the printed method is a PDF");
    const MethodReportPages pages = frame.ReportPages();
    std::string error;
    report.Check(pages.WriteFirstPagePng(folder + "/" + ReportPicture, kReportDotsPerInch, error),
                 std::string("picture ") + ReportPicture + " written " + error);
}
