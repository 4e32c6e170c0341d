/*
 * Turns the viewer's options into one job: read the method file, then either show its planned run
 * or print its report, and return the exit code. A gradient path decides for the chart, even if a
 * print path is set too. Failures come back as text and end as one line on the error output with
 * exit code 1. The Qt application object must exist beforehand, since the chart view is a widget.
 */
#include "MethodRun.h"

#include "ViewerOptions.h"
#include "apps/audit/AuditTrailWriter.h"
#include "apps/audit/AuditUser.h"
#include "apps/audit/MethodPrintFacts.h"
#include "apps/preview/GradientChartView.h"
#include "apps/preview/GradientPreview.h"
#include "apps/preview/MethodFileReader.h"
#include "apps/preview/MethodReportPages.h"
#include "host/framework/CGenericPrint.h"

#include <QApplication>
#include <filesystem>
#include <iostream>

namespace {

int Fail(const std::string& message) {
    std::cerr << "corvan-viewer: " << message << "\n";
    return 1;
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

int ShowGradient(const ViewerOptions& options, const CorvanMirelMethod& method) {
    const QString name = QString::fromStdString(NameOf(options.gradientPath));
    GradientChartView view;
    view.ShowPreview(GradientPreview(MethodProgram(method)), name);
    std::string error;
    // With a picture path no window opens and no event loop runs.
    if (!options.pngPath.empty())
        return view.WritePng(options.pngPath, error) ? 0 : Fail(error);
    view.setWindowTitle("Gradient Preview - " + name);
    view.show();
    return QApplication::exec();
}

int PrintReport(const ViewerOptions& options, const CorvanMirelMethod& method) {
    CGenericPrint printer;
    // Must come before the pages are made, since they copy the printed lines at once.
    method.Print(&printer);
    MethodReportPages pages(printer, NameOf(options.printPath));
    pages.SetFootLines(MethodPrintFacts::Lines(options.printPath, false,
                                               AuditTrailWriter::UtcTime(std::chrono::system_clock::now()),
                                               AuditUser::Name()));
    std::string error;
    // Each output is made only if its path is given. A PDF that fails ends the run before the
    // picture is tried.
    if (!options.pdfPath.empty() && !pages.WritePdf(options.pdfPath, error))
        return Fail(error);
    if (!options.pngPath.empty() &&
        !pages.WriteFirstPagePng(options.pngPath, MethodRun::ReportDotsPerInch, error))
        return Fail(error);
    return 0;
}

} // namespace

int MethodRun::Run(const ViewerOptions& options) {
    const bool gradient = !options.gradientPath.empty();
    std::string error;
    const std::optional<CorvanMirelMethod> method =
        MethodFileReader::Read(gradient ? options.gradientPath : options.printPath, error);
    if (!method)
        return Fail(error);
    return gradient ? ShowGradient(options, *method) : PrintReport(options, *method);
}
