/*
 * Opens the trend from the View menu, checks the finished run it recorded and writes that run to
 * the session's folder in three formats. A missing trend ends the step, since all that follows
 * reads from it. Other failed checks are only reported, so the files are still attempted when a
 * marker is missing.
 */
#include "apps/orvantis/demo/LiveTrendDemo.h"

#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/demo/DemoReport.h"
#include "apps/orvantis/screen/MenuBarPicker.h"
#include "apps/orvantis/trend/TrendExport.h"
#include "apps/orvantis/trend/TrendWindow.h"

#include <algorithm>

namespace {

// Joins the markers with commas, each time cut to four characters and not rounded: 1.987654 gives
// "1.98 min", 12.987654 gives "12.9 min".
std::string Describe(const std::vector<TrendMarker>& markers) {
    std::string text;
    for (const TrendMarker& marker : markers)
        text += (text.empty() ? "" : ", ") + marker.label + " at " +
                std::to_string(marker.minutes).substr(0, 4) + " min";
    return text;
}

} // namespace

void LiveTrendDemo::Run(DemoReport& report, const MenuBarPicker& menus, OrvantisFrame& frame,
                        const std::string& folder) {
    report.Step("the live trend of the run");
    LiveTrend* trend = frame.Trend();
    if (!report.Check(trend != nullptr, "the host has its live trend"))
        return;
    report.Check(menus.Choose("&View", "&Live Trend") && trend->IsShown(),
                 "View > Live Trend shows the trend");
    const TrendRecorder& recorder = trend->Recorder();
    report.Check(recorder.RunNumber() >= 1 && !recorder.IsRunUnderWay() && !recorder.Samples().empty(),
                 "the trend holds the finished run: " + std::to_string(recorder.Samples().size()) +
                     " reports");
    const std::vector<TrendMarker>& markers = recorder.Markers();
    // The injection has to be the first marker, while the timed event may stand anywhere. The test
    // for an empty list comes first because front() needs an element.
    const bool injected = !markers.empty() && markers.front().kind == TrendMarker::Kind::Injection;
    const bool timedEvent = std::ranges::any_of(
        markers, [](const TrendMarker& marker) { return marker.kind == TrendMarker::Kind::TimedEvent; });
    report.Check(injected && timedEvent,
                 "the injection and the timed event are marked (" + Describe(markers) + ")");
    // The three writers share this text, and it is read only after one of them has returned false.
    std::string error;
    // The file is written before its check is worded, so a failure names its reason.
    const auto written = [&](bool ok, const std::string& what) {
        report.Check(ok, what + (ok ? std::string() : ": " + error));
    };
    written(TrendExport::WriteCsv(recorder, folder + "/trend.csv", error), "the run written as trend.csv");
    written(TrendExport::WriteMzml(recorder, folder + "/trend.mzML", error), "the run written as trend.mzML");
    written(trend->Window()->WritePng(folder + "/" + Picture, error),
            std::string("picture ") + Picture + " written");
    report.Note("the trend says: " + trend->Window()->StatusText().toStdString());
}
