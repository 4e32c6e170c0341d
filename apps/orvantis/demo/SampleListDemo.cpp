/*
 * Writes three samples as a CSV file, imports it through the Samples menu, saves it as a sample
 * list and runs it. The session then waits in one-second steps until the queue leaves its running
 * states, and checks the outcome of each injection. Pictures are taken shortly after the start and
 * again after the wait. If the import, the save or the start fails, the rest is left out.
 */
#include "apps/orvantis/demo/SampleListDemo.h"

#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/demo/DemoPictures.h"
#include "apps/orvantis/demo/DemoReport.h"
#include "apps/orvantis/samplelist/SampleListCsv.h"
#include "apps/orvantis/screen/MenuBarPicker.h"

#include <fstream>
#include <optional>

namespace {

constexpr const char* kSamplesMenu = "&Samples";
// A run of the demo's method is a few minutes; the three of them well within this.
constexpr double kLongestList = 3600.0;

// The rows serve twice: as the content of the CSV file, and later for the number of injections to
// expect.
std::vector<SampleRow> Plate(const std::string& methodPath) {
    const auto row = [&](const char* name, const char* vial, float volume, SampleType type) {
        SampleRow sample;
        sample.sampleName = name;
        sample.vialReference = vial;
        sample.methodFile = methodPath;
        sample.injectionVolume = volume;
        sample.type = type;
        return sample;
    };
    return {row("Blank 1", "A1", 0.0f, SampleType::Blank),
            row("Caffeine std", "A2", 2.5f, SampleType::Standard),
            row("Plasma 001", "B1", 5.0f, SampleType::Sample)};
}

// A queue that is pausing still counts as under way. Without a list or a queue the answer is
// false, which also ends the wait.
bool UnderWay(const OrvantisFrame& frame) {
    const HostSampleList* list = frame.SampleList();
    if (list == nullptr || list->Queue() == nullptr)
        return false;
    const SampleQueue::State state = list->Queue()->Queue().GetState();
    return state == SampleQueue::State::Running || state == SampleQueue::State::Pausing;
}

} // namespace

void SampleListDemo::Run(const Parts& parts, const std::string& folder, const std::string& methodPath) {
    parts.report.Step("11b a sample list from a LIMS file, run unattended");
    if (!parts.report.Check(ImportSaveAndRun(parts, folder, methodPath),
                            "the LIMS file imported, saved as a sample list and run from the Samples menu"))
        return;
    parts.wait(5.0);
    parts.report.Check(UnderWay(parts.frame), "the list is under way");
    parts.report.Check(parts.pictures.TakeWindow(parts.frame.GetSafeHwnd(), RunningPicture),
                       std::string("picture ") + RunningPicture + " written");
    WaitWhileUnderWay(parts, kLongestList);
    CheckEveryInjectionDone(parts);
    parts.report.Check(parts.pictures.TakeWindow(parts.frame.GetSafeHwnd(), DonePicture),
                       std::string("picture ") + DonePicture + " written");
}

bool SampleListDemo::ImportSaveAndRun(const Parts& parts, const std::string& folder,
                                      const std::string& methodPath) {
    const std::string csv = folder + "/plate.csv";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the import reads it.
    std::ofstream(csv) << SampleListCsv::Write(Plate(methodPath), ';');
    std::string chosen = csv;
    parts.frame.SetSampleFileChooser(
        [&chosen](const char*, bool) { return std::optional<std::string>(chosen); });
    const MenuBarPicker menus(parts.frame.GetSafeHwnd());
    if (!menus.Choose(kSamplesMenu, "&Import CSV..."))
        return false;
    // The chooser holds a reference to this string, so the new value is what Save As gets, while
    // the import got the CSV path.
    chosen = folder + "/plate.samples";
    // The list is run only if the save could be chosen, as && stops at the first failure.
    const bool run = menus.Choose(kSamplesMenu, "Save Sample List &As...") &&
                     menus.Choose(kSamplesMenu, "&Run Sample List");
    parts.frame.SetSampleFileChooser(nullptr);
    return run;
}

// The limit keeps a stuck queue from holding the session for ever: 3600 seconds are at most 3600
// waits of one second. Reaching it is not reported here; the check for the finished state that
// follows fails instead.
void SampleListDemo::WaitWhileUnderWay(const Parts& parts, double seconds) {
    for (double waited = 0.0; UnderWay(parts.frame) && waited < seconds; waited += 1.0)
        parts.wait(1.0);
}

void SampleListDemo::CheckEveryInjectionDone(const Parts& parts) {
    const HostSampleList* list = parts.frame.SampleList();
    if (!parts.report.Check(list != nullptr && list->Queue() != nullptr, "the sample list has its queue"))
        return;
    const SampleQueue& queue = list->Queue()->Queue();
    parts.report.Check(queue.GetState() == SampleQueue::State::Finished, "the sample list ran through");
    const std::vector<InjectionRecord>& injections = queue.Injections();
    // The method path has no bearing on the number of rows, so an empty one will do; three are
    // expected. This check also catches an empty list, for which the loop below would check
    // nothing.
    parts.report.Check(injections.size() == Plate("").size(), "one injection per sample");
    for (const InjectionRecord& injection : injections)
        parts.report.Check(injection.result == InjectionRecord::Result::Done,
                           injection.sample + " injected and its run ended");
}
