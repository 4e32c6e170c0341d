// The trend window drawn offscreen: it appends only what came since it last drew, starts again with a
// new run, keeps a long run within its point limit without losing a spike, and writes its picture.

#include "apps/orvantis/trend/TrendWindow.h"

#include "apps/orvantis/trend/TrendRecorder.h"
#include "tests/apps/trend/RunningSample.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Samples are spaced 1/600 apart from first, so a second call for the same run passes a first
// beyond the last value used: ten reports end at 9/600 = 0.015 and the next five start at 0.1.
void AddRun(TrendRecorder& recorder, int reports, float first = 0.0f) {
    for (int report = 0; report < reports; ++report)
        recorder.Add(RunningSample(first + static_cast<float>(report) / 600.0f));
}

TEST(TrendWindowTest, DrawsWhatCameSinceItLastDrewAndStartsAgainWithANewRun) {
    TrendRecorder recorder;
    TrendWindow window(recorder);
    EXPECT_EQ(window.StatusText(), "Waiting for a run");
    AddRun(recorder, 10);
    window.Redraw();
    EXPECT_EQ(window.DrawnPoints(TrendTrace::Pressure).size(), 10);
    AddRun(recorder, 5, 0.1f);
    window.Redraw();
    EXPECT_EQ(window.DrawnPoints(TrendTrace::Pressure).size(), 15);
    EXPECT_EQ(window.DrawnPoints(TrendTrace::PercentB).size(), 15);
    EXPECT_EQ(window.StatusText(), "Run 1: 15 reports, under way");
    // The default sample ends run 1. The three reports after it start again at 0 and count as run
    // 2, so the drawn points fall from 15 to 3 rather than growing to 18.
    recorder.Add(TrendSample{});
    AddRun(recorder, 3);
    window.Redraw();
    EXPECT_EQ(window.DrawnPoints(TrendTrace::Pressure).size(), 3);
    EXPECT_EQ(window.StatusText(), "Run 2: 3 reports, under way");
}

TEST(TrendWindowTest, SaysARunWasAbortedAndWhy) {
    TrendRecorder recorder;
    TrendWindow window(recorder);
    AddRun(recorder, 10);
    recorder.LoseCommunication("Communication Error: the inlet kernel has ended");
    // A default sample straight after the loss must not wipe out the reason or open an empty run:
    // the status still counts 10 reports and quotes the error until new reports arrive.
    recorder.Add(TrendSample{});
    window.Redraw();
    EXPECT_EQ(window.StatusText(),
              "Run 1: 10 reports, aborted (Communication Error: the inlet kernel has ended)");
    AddRun(recorder, 3);
    window.Redraw();
    EXPECT_EQ(window.StatusText(), "Run 2: 3 reports, under way");
}

TEST(TrendWindowTest, ALongRunStaysWithinThePointLimitAndKeepsItsSpike) {
    TrendRecorder recorder;
    TrendWindow window(recorder);
    constexpr int kReports = 50000;
    for (int report = 0; report < kReports; ++report) {
        recorder.Add(
            RunningSample(static_cast<float>(report) / 60000.0f, report == 31234 ? 4800.0f : 1000.0f));
        // Ten redraws, at reports 0, 5000 and so on up to 45000, make the window thin its points
        // repeatedly; the spike at 31234 first arrives with the redraw at 35000 and has to survive
        // the later ones.
        if (report % 5000 == 0)
            window.Redraw();
    }
    window.Redraw();
    const QList<QPointF> drawn = window.DrawnPoints(TrendTrace::Pressure);
    // The lower bound rules out meeting the limit by throwing nearly everything away.
    EXPECT_GT(drawn.size(), static_cast<qsizetype>(TrendDecimator::DefaultMaxPoints / 2));
    EXPECT_LE(drawn.size(), static_cast<qsizetype>(TrendDecimator::DefaultMaxPoints));
    EXPECT_TRUE(std::ranges::any_of(drawn, [](const QPointF& point) { return point.y() == 4800.0; }));
}

TEST(TrendWindowTest, WritesItsPictureAsAPngAndSaysWhyWhenItCannot) {
    TrendRecorder recorder;
    AddRun(recorder, 100);
    TrendWindow window(recorder);
    window.Redraw();
    const TemporaryFolder folder;
    std::string error;
    ASSERT_TRUE(window.WritePng(folder.File("trend.png"), error)) << error;
    std::ifstream file(folder.File("trend.png"), std::ios::binary);
    // Zero-filled, so a file shorter than eight bytes fails the comparison instead of reading
    // unset memory.
    char signature[8] = {};
    file.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_FALSE(window.WritePng(folder.File("missing/trend.png"), error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

} // namespace
