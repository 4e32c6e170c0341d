// The watchdog's decisions, with the kernel's process and its answers stood in for at the edge, on
// the virtual clock: when a kernel counts as lost, when it is started again, and when it is back.

#include "apps/orvantis/watchdog/KernelWatchdog.h"

#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A kernel that runs, crashes, hangs or cannot start as the test says; `byHand` is another kernel,
// started by a person, that answers too.
class FakeKernel final : public KernelProcess, public KernelProbe {
public:
    // The time is noted before the outcome is decided, so startedAt counts failed tries too. A
    // crashing kernel still reports a successful start; its end shows later, through HasEnded.
    bool Start(std::string& error) override {
        startedAt.push_back(::GetTickCount());
        if (cannotStart) {
            error = "no such program";
            return false;
        }
        running = !crashes;
        return true;
    }
    // Also true before the first start, since running begins false. With byHand set, the fake
    // therefore answers and counts as ended at once, which is how a kernel the watchdog did not
    // start looks to it.
    bool HasEnded() override { return !running; }
    void Kill() override { running = false; }
    std::string Describe() const override { return "fake kernel"; }
    bool Answers() override { return (running && !hung) || byHand; }

    bool running = false;
    bool hung = false;
    bool crashes = false;
    bool cannotStart = false;
    bool byHand = false;
    std::vector<DWORD> startedAt;
};

constexpr UINT kPeriod = 500;

class KernelWatchdogTest : public ::testing::Test {
protected:
    void Open() {
        std::string error;
        ASSERT_TRUE(watchdog.Open(error)) << error;
    }

    // Members are made in this order and destroyed in reverse. The watchdog holds the kernel and
    // callbacks that write into lost, back and asked, so it must stay below them.
    TestSession session;
    FakeKernel kernel;
    std::vector<std::string> lost;
    int back = 0;
    int asked = 0;
    // What the watchdog reports lands in the fields above.
    KernelWatchdog::Reports Recorded() {
        return {.lost = [this](const std::string& text) { lost.push_back(text); },
                .back = [this] { ++back; },
                .note = {},
                .ask = [this] { ++asked; }};
    }
    // The same fake is passed as process and as probe. The empty last argument sets no silence
    // limit, so a lack of reports alone is no loss here.
    KernelWatchdog watchdog{kernel, kernel, Recorded(), {}};
};

TEST_F(KernelWatchdogTest, StartsTheKernelAndSaysSoOnceItAnswers) {
    Open();
    EXPECT_EQ(kernel.startedAt.size(), 1u);
    EXPECT_EQ(back, 0);
    session.Advance(kPeriod);
    EXPECT_EQ(back, 1) << "the status view is named to the kernel";
    EXPECT_EQ(watchdog.GetState(), KernelWatchdog::State::Answering);
    session.Advance(10 * kPeriod);
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(lost.empty());
    EXPECT_EQ(kernel.startedAt.size(), 1u);
}

TEST_F(KernelWatchdogTest, AKernelThatEndedIsLostAtTheNextCheckAndStartedAgainAfterTheBackOff) {
    Open();
    session.Advance(kPeriod);
    kernel.Kill();
    // Killed at 500 ms, the kernel is found ended at 1000; the back-off of 2000 counts from there,
    // so the second start is due at 3000. The next advance stops at 2500, one check short of it.
    session.Advance(kPeriod);
    EXPECT_EQ(lost, std::vector<std::string>{KernelWatchdog::EndedText});
    session.Advance(2000 - kPeriod);
    EXPECT_EQ(kernel.startedAt.size(), 1u) << "not before the back-off";
    session.Advance(kPeriod);
    ASSERT_EQ(kernel.startedAt.size(), 2u);
    EXPECT_EQ(kernel.startedAt[1], 3000u);
    session.Advance(kPeriod);
    EXPECT_EQ(back, 2) << "the restarted kernel is named the status view";
    EXPECT_EQ(lost.size(), 1u);
}

TEST_F(KernelWatchdogTest, TheBackOffDoublesWhileTheKernelKeepsEndingAndStartsAfreshOnceItAnswers) {
    kernel.crashes = true;
    Open();
    // The start at 0 is seen ended at 500 and repeated 2000 later, at 2500; that one is seen at
    // 3000 and repeated 4000 later, at 7000. The start at 64500 is seen at 65000, so the next is
    // due at 97000, after this advance.
    session.Advance(70000);
    // Each end is seen at the next check, and the start follows 2, 4, 8, 16 s later, then 32 s at most.
    EXPECT_EQ(kernel.startedAt, (std::vector<DWORD>{0, 2500, 7000, 15500, 32000, 64500}));
    EXPECT_EQ(lost, std::vector<std::string>{KernelWatchdog::EndedText}) << "reported once";
    kernel.crashes = false;
    // Runs to 110000, past the start due at 97000, which now succeeds and resets the back-off once
    // it answers.
    session.Advance(40000);
    ASSERT_EQ(kernel.startedAt.size(), 7u);
    session.Advance(kPeriod);
    EXPECT_EQ(back, 1);
    kernel.Kill();
    const DWORD killedAt = ::GetTickCount();
    // Killed at 110500 and seen at 111000, the kernel is due again at 113000, within these three
    // seconds. Without the reset the delay would still be 32 s.
    session.Advance(3000);
    ASSERT_EQ(kernel.startedAt.size(), 8u);
    EXPECT_EQ(kernel.startedAt.back(), killedAt + kPeriod + 2000) << "the first delay again";
}

TEST_F(KernelWatchdogTest, AKernelThatStopsAnsweringIsLostAfterTwoMissedProbesAndLeftRunning) {
    Open();
    session.Advance(kPeriod);
    // One row for each check. The answer in the second row clears the first miss, so it takes the
    // third and fourth rows, two misses running, to make the loss; further misses do not report it
    // again.
    const struct {
        bool hung;
        std::size_t lostAfter;
    } checks[] = {{true, 0}, {false, 0}, {true, 0}, {true, 1}, {true, 1}, {true, 1}};
    for (const auto& check : checks) {
        kernel.hung = check.hung;
        session.Advance(kPeriod);
        EXPECT_EQ(lost.size(), check.lostAfter);
    }
    EXPECT_EQ(lost, std::vector<std::string>{KernelWatchdog::SilentText});
    session.Advance(60000);
    EXPECT_EQ(kernel.startedAt.size(), 1u) << "a hung kernel is not started again";
    EXPECT_TRUE(kernel.running);
    EXPECT_EQ(back, 1);
    kernel.hung = false;
    session.Advance(kPeriod);
    EXPECT_EQ(back, 2) << "resumed, the kernel is named the status view again";
    EXPECT_EQ(watchdog.GetState(), KernelWatchdog::State::Answering);
}

TEST_F(KernelWatchdogTest, AKernelStartedByHandIsTakenInsteadOfStartingAnother) {
    kernel.byHand = true;
    Open();
    EXPECT_TRUE(kernel.startedAt.empty());
    session.Advance(kPeriod);
    EXPECT_EQ(back, 1);
    session.Advance(60000);
    EXPECT_TRUE(kernel.startedAt.empty());
    EXPECT_TRUE(lost.empty());
    // HasEnded was true all along, so the loss comes from two missed probes and carries the silent
    // text. The start follows at that same check, with no back-off before it.
    kernel.byHand = false;
    session.Advance(2 * kPeriod);
    EXPECT_EQ(lost, std::vector<std::string>{KernelWatchdog::SilentText});
    ASSERT_EQ(kernel.startedAt.size(), 1u) << "with the person's kernel gone, the host starts its own";
    session.Advance(kPeriod);
    EXPECT_EQ(back, 2);
}

TEST_F(KernelWatchdogTest, AKernelThatCannotStartIsReportedOnceAndTriedAgain) {
    kernel.cannotStart = true;
    Open();
    EXPECT_EQ(lost, std::vector<std::string>{KernelWatchdog::NotStartedText});
    // A failed start is known at once, so the delay counts from the try itself: 0, then 2000, then
    // 4000 later at 6000.
    session.Advance(2000);
    EXPECT_EQ(kernel.startedAt.size(), 2u);
    kernel.cannotStart = false;
    session.Advance(4000);
    EXPECT_EQ(kernel.startedAt.size(), 3u);
    session.Advance(kPeriod);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(lost.size(), 1u);
}

constexpr DWORD kSilence = 2000;

// The same watchdog with the kernel's reports watched; the kernel reports every 200 ms while a test
// says so.
class KernelWatchdogReportsTest : public KernelWatchdogTest {
protected:
    void OpenWatched() {
        std::string error;
        ASSERT_TRUE(watched.Open(error)) << error;
    }
    void Run(DWORD milliseconds, bool reporting) {
        // Steps are whole 200 ms, so a length that is no multiple is rounded up: Run(500) advances
        // 600 ms. A report comes before its step, which puts the last one 200 ms before the end.
        for (DWORD passed = 0; passed < milliseconds; passed += 200) {
            if (reporting)
                watched.ReportArrived();
            session.Advance(200);
        }
    }

    KernelWatchdog watched{kernel, kernel, Recorded(), {.silenceForLoss = kSilence}};
};

TEST_F(KernelWatchdogReportsTest, ReportsThatStopWhileTheKernelAnswersAreALossUntilTheyArriveAgain) {
    OpenWatched();
    Run(10000, true);
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(lost.empty()) << "reports every 200 ms";
    // The last report came at 9800, so the limit passes at 11800 and the check at 12000 finds it.
    // This run ends at 12600, before a first repeated request 2000 ms after the loss.
    Run(kSilence + kPeriod, false);
    EXPECT_EQ(lost, std::vector<std::string>{KernelWatchdog::QuietText});
    EXPECT_EQ(watched.GetState(), KernelWatchdog::State::Lost);
    EXPECT_EQ(asked, 0) << "the loss shows before the kernel is asked again";
    // Twenty seconds hold ten spans of 2000 ms; the bound of nine below leaves room for how they
    // fall on the checks.
    Run(10 * kSilence, false);
    EXPECT_EQ(lost.size(), 1u) << "reported once";
    EXPECT_EQ(back, 1) << "not back while nothing arrives";
    EXPECT_GE(asked, 9) << "named the status view again every " << kSilence << " ms";
    Run(kPeriod, true);
    EXPECT_EQ(back, 2);
    EXPECT_EQ(watched.GetState(), KernelWatchdog::State::Answering);
    Run(10000, true);
    EXPECT_EQ(lost.size(), 1u);
}

// A loaded kernel answers the probes too late, but its reports keep coming: it is busy, not lost.
// Once it reports nothing either, the probes it leaves unanswered make the loss as before.
TEST_F(KernelWatchdogReportsTest, AKernelThatAnswersLateButReportsIsNeverLost) {
    // Both watchdogs share the fake and the recorded fields, so lost is cleared and the first
    // window destroyed before the second opens. The second finds the kernel still running and
    // answering.
    for (KernelWatchdog* tried : {&watchdog, &watched}) {
        SCOPED_TRACE(tried == &watched ? "reports watched" : "reports not watched");
        lost.clear();
        kernel.hung = false;
        std::string error;
        ASSERT_TRUE(tried->Open(error)) << error;
        Run(kPeriod, true);
        kernel.hung = true;
        for (DWORD passed = 0; passed < 10 * kPeriod; passed += 200) {
            tried->ReportArrived();
            session.Advance(200);
        }
        EXPECT_TRUE(lost.empty()) << lost.front();
        EXPECT_EQ(tried->GetState(), KernelWatchdog::State::Answering);
        // 1500 ms is enough for two missed probes but below the 2000 ms silence limit, so the
        // watched one also reports the silent text and not the quiet one.
        session.Advance(3 * kPeriod);
        EXPECT_EQ(lost, std::vector<std::string>{KernelWatchdog::SilentText});
        tried->DestroyWindow();
    }
}

TEST_F(KernelWatchdogReportsTest, AKernelGivenTheStatusViewHasTheLimitForItsFirstReport) {
    OpenWatched();
    // This run takes 1600 ms, and the kernel is named the status view at 500. After the next run
    // the clock stands at 2600, past 500 + 2000.
    Run(kSilence - kPeriod, false);
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(lost.empty());
    Run(2 * kPeriod, false);
    EXPECT_EQ(lost, std::vector<std::string>{KernelWatchdog::QuietText});
}

TEST_F(KernelWatchdogReportsTest, AKernelThatEndsWhileSilentIsStartedAndNamedTheStatusViewAgain) {
    OpenWatched();
    Run(kSilence + 2 * kPeriod, false);
    ASSERT_EQ(lost.size(), 1u);
    kernel.Kill();
    // Killed at 3000, seen at 3500 and started 2000 later at 5500; the run ends at 6000.
    Run(2000 + 2 * kPeriod, false);
    ASSERT_EQ(kernel.startedAt.size(), 2u);
    Run(kPeriod, false);
    EXPECT_EQ(back, 2) << "the restarted kernel is named the status view";
}

TEST_F(KernelWatchdogTest, UnwatchedReportsNeverLoseAKernelThatAnswers) {
    Open();
    session.Advance(60000);
    EXPECT_TRUE(lost.empty());
    EXPECT_EQ(back, 1);
}

} // namespace
