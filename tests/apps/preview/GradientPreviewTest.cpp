// The planned run against the simulated LC running the same method, its markers, and the method files
// it is drawn from.

#include "apps/preview/GradientPreview.h"

#include "PreviewMethods.h"
#include "apps/inletkernel/LcPump.h"
#include "apps/inletkernel/SimulatedLc.h"
#include "apps/preview/MethodFileReader.h"
#include "host/method/CCorvanMirelExternalEventTable.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace PreviewMethods;

// The step of the simulated clock, also used as the spacing of the spans that AllowedLag tries.
constexpr double kStepSeconds = 0.1;

struct PlannedRun {
    const char* name;
    // A function and not a finished method, so each test builds its own when it runs.
    CorvanMirelMethod (*method)();
    // The plan changes the flow faster than the pump's ramp somewhere, so the run lags it there.
    bool flowLags;
};

void PrintTo(const PlannedRun& run, std::ostream* out) {
    *out << run.name;
}

// What a pump that ramps at RampPerSecond may lag behind a planned flow at `minutes`, having had the
// planned flow at the start: the largest change of the plan over any span before, less what the ramp
// covers in that span.
double AllowedLag(const std::function<float(double)>& planned, double minutes) {
    // The ramp is given per second while the plan's times are in minutes.
    const double rampPerMinute = LcPump::RampPerSecond * 60.0;
    double allowed = 0.0;
    // Tries every span back to the start in steps of the clock. With a ramp of 60 per minute, a
    // jump of 10 made 0.1 minutes ago still allows 10 - 60 * 0.1 = 4, and from 10 / 60 minutes on
    // it allows nothing. The 1e-9 keeps rounding from dropping the last span, and the max below
    // keeps the time from going under zero.
    for (double span = 0.0; span <= minutes + 1e-9; span += kStepSeconds / 60.0) {
        const double change = std::fabs(planned(minutes) - planned(std::max(0.0, minutes - span)));
        allowed = std::max(allowed, change - rampPerMinute * span);
    }
    // One step of the LC's clock: it reads the plan and moves the pump in the same step.
    return allowed + rampPerMinute * kStepSeconds / 60.0;
}

class PlannedRunTest : public ::testing::TestWithParam<PlannedRun> {};

// Runs the method on the simulated LC and compares every running step with the plan. The
// composition must match almost exactly, while the flows may trail by what the pump's ramp
// explains.
TEST_P(PlannedRunTest, TheSimulatedRunFollowsThePlanWithinThePumpsRamp) {
    const CorvanMirelMethod method = GetParam().method();
    const GradientPreview preview{MethodProgram(method)};
    SimulatedLc lc;
    lc.LoadMethod(MethodProgram(method));
    // The pumps deliver the starting flows before the run, as after "Flow On".
    lc.PumpOn(true);
    // 600 steps of 0.1 s give the pumps a minute to reach the starting flows. AllowedLag assumes
    // they are there when the run begins, so without this the first samples could fail.
    for (int step = 0; step < 600; ++step)
        lc.Step(kStepSeconds);
    ASSERT_TRUE(lc.RunMethod(MethodProgram(method)));

    int samples = 0;
    double largestLag = 0.0;
    while (lc.IsBusy() && !lc.State().postRunning) {
        lc.Step(kStepSeconds);
        const LcState state = lc.State();
        // Busy but not yet running: there is no run time to compare with the plan.
        if (!state.running)
            continue;
        ++samples;
        const double minutes = state.runMinutes;
        const GradientPreview::Composition planned = preview.CompositionAt(minutes);
        ASSERT_NEAR(state.percentB, planned.percentB, 1e-3) << "at " << minutes << " min";
        ASSERT_NEAR(state.percentC, planned.percentC, 1e-3) << "at " << minutes << " min";
        ASSERT_NEAR(state.percentA, planned.percentA, 1e-3) << "at " << minutes << " min";
        const auto flow = [&](double at) { return preview.FlowAt(at); };
        const auto auxiliary = [&](double at) { return preview.AuxiliaryFlowAt(at); };
        // The LC's flow is multiplied by 1000 to bring it to the unit of the preview.
        const double lag = std::fabs(state.flow * 1000.0 - preview.FlowAt(minutes));
        largestLag = std::max(largestLag, lag);
        // The extra 1e-3 absorbs float rounding on top of the lag that the ramp explains.
        ASSERT_LE(lag, AllowedLag(flow, minutes) + 1e-3) << "flow at " << minutes << " min";
        ASSERT_LE(std::fabs(state.auxFlow * 1000.0 - preview.AuxiliaryFlowAt(minutes)),
                  AllowedLag(auxiliary, minutes) + 1e-3)
            << "auxiliary flow at " << minutes << " min";
    }
    // Guards against a loop that passes because it compared little or nothing. A run of 3 minutes
    // has 3 * 60 / 0.1 = 1800 steps, so more than 1795 samples are needed.
    EXPECT_GT(samples, static_cast<int>(preview.RunMinutes() * 60.0 / kStepSeconds) - 5) << "the whole run";
    // Checks the other side of the tolerance. A method with a sharp flow step must really lag,
    // which shows the pump ramps at all, and the others must stay close even where AllowedLag
    // would permit more.
    if (GetParam().flowLags)
        EXPECT_GT(largestLag, 1.0) << "the step is more than the ramp covers in a step";
    else
        EXPECT_LT(largestLag, 0.05) << "the pump keeps up with the plan";
}

// The chart joins the course's points by straight lines, so the points must be dense enough that
// any time between them gives the planned value.
TEST_P(PlannedRunTest, StraightLinesThroughTheCourseAreThePlanAtEveryTime) {
    const GradientPreview preview{MethodProgram(GetParam().method())};
    const auto& course = preview.CompositionCourse();
    ASSERT_GE(course.size(), 2u);
    EXPECT_EQ(course.front().minutes, 0.0);
    EXPECT_DOUBLE_EQ(course.back().minutes, preview.RunMinutes());
    for (std::size_t i = 1; i < course.size(); ++i) {
        ASSERT_LE(course[i - 1].minutes, course[i].minutes);
        // Two points at the same time draw a vertical line. There is no time between them to
        // check, and the plan has two values there.
        if (course[i].minutes == course[i - 1].minutes)
            continue; // a step
        for (const double share : {0.25, 0.5, 0.75}) {
            const double minutes =
                course[i - 1].minutes + (course[i].minutes - course[i - 1].minutes) * share;
            // Linear interpolation: from 10 % to 50 %, a share of 0.25 gives 10 + 40 * 0.25 = 20
            // %.
            const float between =
                course[i - 1].percentB + (course[i].percentB - course[i - 1].percentB) * share;
            EXPECT_NEAR(between, preview.CompositionAt(minutes).percentB, 1e-3) << "at " << minutes;
            const float sum = course[i].percentA + course[i].percentB + course[i].percentC;
            EXPECT_NEAR(sum, 100.0f, 1e-3);
            EXPECT_GE(course[i].percentB, 0.0f);
            EXPECT_GE(course[i].percentC, 0.0f);
            // A may fall below zero by a rounding error; B and C may not.
            EXPECT_GE(course[i].percentA, -1e-3f);
        }
    }
    for (const auto* flows : {&preview.FlowCourse(), &preview.AuxiliaryFlowCourse()})
        for (std::size_t i = 1; i < flows->size(); ++i) {
            // Halfway between two points is enough here, as the flow is expected to change in a
            // straight line between them.
            const double minutes = ((*flows)[i - 1].minutes + (*flows)[i].minutes) / 2.0;
            const float between = ((*flows)[i - 1].flow + (*flows)[i].flow) / 2.0f;
            // The address of the list tells which of the two flows is being checked.
            const float planned =
                flows == &preview.FlowCourse() ? preview.FlowAt(minutes) : preview.AuxiliaryFlowAt(minutes);
            if ((*flows)[i].minutes != (*flows)[i - 1].minutes) {
                EXPECT_NEAR(between, planned, 1e-3) << "at " << minutes;
            }
        }
}

// FlowStep is the one method expected to outrun the ramp. OutOfRange puts a method with values
// beyond the limits through the same checks, so plan and simulation must treat them alike.
INSTANTIATE_TEST_SUITE_P(Methods, PlannedRunTest,
                         ::testing::Values(PlannedRun{"BinaryGradient", BinaryGradient, false},
                                           PlannedRun{"FlowStep", FlowStep, true},
                                           PlannedRun{"AuxiliaryPump", AuxiliaryPump, false},
                                           PlannedRun{"OutOfRange", OutOfRange, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The flags come from the method's contents, and the chart's extra curves depend on them.
TEST(GradientPreviewTest, CurvesForSolventCAndTheAuxiliaryPumpOnlyWhereTheMethodUsesThem) {
    struct Case {
        CorvanMirelMethod method;
        bool solventC;
        bool auxiliary;
    };
    const Case cases[] = {
        {BinaryGradient(), false, false},
        {FlowStep(), true, false},
        {AuxiliaryPump(), false, true},
    };
    for (const Case& c : cases) {
        const GradientPreview preview{MethodProgram(c.method)};
        EXPECT_EQ(preview.UsesSolventC(), c.solventC);
        EXPECT_EQ(preview.UsesAuxiliaryPump(), c.auxiliary);
    }
}

// An event at initTime is placed at 0.0. The two events at 0.5 share one marker, joined by a comma
// in table order, and the one at 5.0 gets none.
TEST(GradientPreviewTest, MarkersAreTheEventsTheRunCarriesOutJoinedByTime) {
    CorvanMirelMethod method = BinaryGradient();
    method.eventTable->AddTableEntry({CCorvanMirelExternalEvent::initTime, EventSwitch1, ActionOn, 0.0f});
    method.eventTable->AddTableEntry({0.5f, EventSetTemperature, ActionColumnTemperature, 40.0f});
    method.eventTable->AddTableEntry({0.5f, EventSwitch2, ActionPulse, 0.1f});
    method.eventTable->AddTableEntry({2.25f, EventVentValve, ActionVentToVent, 0.0f});
    method.eventTable->AddTableEntry({5.0f, EventSwitch1, ActionOff, 0.0f}); // after the end of the run
    const GradientPreview preview{MethodProgram(method)};
    // Stops the test on a wrong count, since the loop below indexes three markers.
    ASSERT_EQ(preview.Markers().size(), 3u);
    const std::pair<double, std::string> expected[] = {
        {0.0, "Switch 1 On"},
        {0.5, "Set Temperature Column Temp 40.0, Switch 2 Pulse 0.10"},
        {2.25, "Vent Valve Vent"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(preview.Markers()[i].minutes, expected[i].first, 1e-6);
        EXPECT_EQ(preview.Markers()[i].label, expected[i].second);
    }
}

// The row at 1.0 minute with 80 % B lies beyond a run of zero length, so every point of the course
// must stay at time 0 with the starting 25 % B.
TEST(GradientPreviewTest, ARunTimeOfNothingIsAPlanOfItsStartingConditions) {
    const GradientPreview preview{MethodProgram(Method(0.0f, {0, 25, 0, 7}, {{1.0f, 80, 0, 7}}))};
    EXPECT_EQ(preview.RunMinutes(), 0.0);
    for (const GradientPreview::Composition& point : preview.CompositionCourse()) {
        EXPECT_EQ(point.minutes, 0.0);
        EXPECT_FLOAT_EQ(point.percentB, 25.0f);
    }
}

class MethodFileReaderTest : public ::testing::Test {
protected:
    // The stream is a temporary that closes with its statement, so the text is complete on disk
    // when the path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = folder.File(name);
        std::ofstream(path) << text;
        return path;
    }
    TemporaryFolder folder;
};

// A round trip: what SaveMethodToDiskFile writes must read back equal to a freshly built FlowStep.
TEST_F(MethodFileReaderTest, ReadsAWholeMethodBack) {
    const std::string path = folder.File("gradient.met");
    ASSERT_TRUE(FlowStep().SaveMethodToDiskFile(path.c_str()));
    std::string error;
    const std::optional<CorvanMirelMethod> method = MethodFileReader::Read(path, error);
    ASSERT_TRUE(method) << error;
    EXPECT_TRUE(*method == FlowStep());
}

TEST_F(MethodFileReaderTest, RefusesWhatIsNoMethodFileNamingIt) {
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that does not
    // check the file's type would hang here and not fail.
    const std::string fifo = folder.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = folder.File("large.met");
    { std::ofstream(large) << "{"; }
    // Extends the file to 17 MiB without writing the data; beyond the first brace it reads as zero
    // bytes.
    ASSERT_EQ(::truncate(large.c_str(), 17 * 1024 * 1024), 0);
    struct Case {
        std::string path;
        std::string says;
    };
    const Case cases[] = {
        {folder.File("missing.met"), "missing.met"},
        {folder.Path().string(), "is not a regular file"},
        {fifo, "is not a regular file"},
        {large, "large.met"},
        {Write("corrupt.met", "{\"format\": \"Corvan Mirel LC method\", \"version\": 1, \"pump"),
         "corrupt.met"},
        {Write("empty.met", ""), "empty.met"},
        {Write("other.met", "[1, 2, 3]"), "other.met"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(MethodFileReader::Read(c.path, error)) << c.path;
        // Each refusal needs both the common opening words and the part that tells this case
        // apart, which is the file's name or the reason.
        EXPECT_NE(error.find("the method file could not be read"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
