// The sample queue with the simulated LC in the host's process on the virtual clock: the injections
// run one after another through the kernel, each with its own vial and volume in a method as run kept
// beside its results; pause, skip and abort; a leak stops the queue with the injection aborted and
// why, and nothing runs until the operator resumes; a host started again finds the injection that was
// running aborted and goes on with the next, running none twice.

#include "apps/audit/Sha256.h"
#include "apps/orvantis/samplelist/HostSampleQueue.h"
#include "apps/orvantis/samplelist/InjectionRunner.h"
#include "host/method/CorvanMirelMethod.h"
#include "tests/apps/samplelist/HostWithKernel.h"
#include "tests/apps/samplelist/SampleRows.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Result = InjectionRecord::Result;
using ::testing::HasSubstr;

// Runs sample lists through the queue, the kernel and the simulated LC, with time passing only
// when a test advances the session. Each test starts a host, with a planned leak if it needs one,
// opens the queue on the list file, starts it with rows and advances the clock until an injection
// is over or a fixed time has passed. It then compares the results of all injections in order,
// where a row with several injections counts once for each. Stopped marks an injection the
// operator ended, Aborted one ended by a leak, a lost kernel or a host that went away.
constexpr const char* kLeak = "Leak detected at the pump head";
// Longer than a run of 0.2 minutes with its injection and its post-run.
constexpr DWORD kOneRun = 40000;
// The clock moves in steps of half a second, so a condition is noticed at most that much late.
constexpr DWORD kStep = 500;

// The time is in seconds while the constants above are in milliseconds, hence the division by 1000
// where kOneRun is passed in.
KernelOptions WithALeakAt(double seconds) {
    KernelOptions options;
    std::string error;
    EXPECT_TRUE(options.faults.Add({seconds, FaultScenario::Kind::Leak, 4.0, {}}, error)) << error;
    return options;
}

class SampleQueueRunTest : public HostWithKernel {
protected:
    void SetUp() override {
        HostWithKernel::SetUp();
        // Kept before anything runs, to prove later that the operator's file was not rewritten.
        methodText = ReadFile(methodFile);
    }
    // The queue was opened on the frame's status reports, so it has to go while the frame is still
    // there.
    void BeforeTheHostCloses() override { queue.reset(); }
    // Not done in SetUp because each test chooses its own faults, and these must be in the options
    // before the kernel starts.
    void StartTheHostAndQueue(KernelOptions options = {}) {
        StartTheHost(std::move(options));
        OpenTheQueue();
        session.Advance(1000);
    }
    void OpenTheQueue() {
        // The queue gets its time from the same tick count the tests advance, so started and ended
        // can be compared with it.
        queue = std::make_unique<HostSampleQueue>([] { return static_cast<std::int64_t>(::GetTickCount()); });
        std::string problem;
        ASSERT_TRUE(queue->Open(frame->StatusReports(), listFile, problem)) << problem;
    }
    std::vector<SampleRow> Rows(int count) const {
        std::vector<SampleRow> rows;
        for (int row = 0; row < count; ++row) {
            // Rows(2) gives S1 in B2 with 2.0 and S2 in B3 with 3.0. Vial numbers end at 12 by
            // default, so more than 11 rows would no longer be valid.
            SampleRow sample = ValidRow("S" + std::to_string(row + 1), "B" + std::to_string(row + 2),
                                        2.0f + static_cast<float>(row));
            sample.methodFile = methodFile;
            rows.push_back(sample);
        }
        return rows;
    }
    void Start(const std::vector<SampleRow>& rows) {
        std::string problem;
        ASSERT_TRUE(queue->Queue().Start(rows, problem)) << problem;
    }
    // One entry per injection, in the order of the queue, so a whole run can be compared in one
    // line.
    std::vector<Result> Results() const {
        std::vector<Result> results;
        for (const InjectionRecord& injection : queue->Queue().Injections())
            results.push_back(injection.result);
        return results;
    }
    // Advances the clock until `done` holds, no longer than `limit`.
    bool AdvanceUntil(const std::function<bool()>& done, DWORD limit = 4 * kOneRun) {
        // The condition is asked before the first step, so one that already holds costs no time.
        // The default limit is 160 seconds, or 320 steps.
        for (DWORD waited = 0; !done() && waited < limit; waited += kStep)
            session.Advance(kStep);
        // Asked once more, because the last step may have made it true just as the limit was
        // reached.
        return done();
    }
    // Injections are numbered from 1, as in their records, and the vector from 0. A number outside
    // the queue throws instead of reading past its end.
    const InjectionRecord& Injection(int number) const { return queue->Queue().Injections().at(number - 1); }

    // The results go into a folder named after this path with ".results" added. The base class
    // holds folder and is built first, so it can be used here.
    const std::string listFile = folder.File("plate.samples");
    std::string methodText;
    std::unique_ptr<HostSampleQueue> queue;
};

TEST_F(SampleQueueRunTest, TheInjectionsRunInOrderEachWithItsOwnVialAndVolumeInAMethodAsRun) {
    StartTheHostAndQueue();
    std::vector<SampleRow> rows = Rows(2);
    // The first row is injected twice, which makes three injections: two from B2, then one from
    // B3.
    rows[0].injections = 2;
    Start(rows);
    // The first is Running as soon as Start returns, before the clock has moved.
    EXPECT_EQ(Results(), (std::vector<Result>{Result::Running, Result::Pending, Result::Pending}));
    ASSERT_TRUE(AdvanceUntil([&] { return Injection(1).IsOver(); }));
    // The next injection is begun in the same step that ends the one before it.
    EXPECT_EQ(Results(), (std::vector<Result>{Result::Done, Result::Running, Result::Pending}));
    ASSERT_TRUE(AdvanceUntil([&] { return Injection(3).IsOver(); }));
    EXPECT_EQ(Results(), (std::vector<Result>{Result::Done, Result::Done, Result::Done}));
    EXPECT_EQ(queue->Queue().GetState(), SampleQueue::State::Finished);

    for (int number = 1; number <= 3; ++number) {
        const InjectionRecord& injection = Injection(number);
        SCOPED_TRACE(number);
        EXPECT_LT(injection.started, injection.ended);
        if (number > 1) {
            // Equal times are allowed, since one injection may start at the very tick at which the
            // last one ended.
            EXPECT_LE(Injection(number - 1).ended, injection.started) << "one at a time";
        }
        CorvanMirelMethod asRun;
        // The method is loaded back from disk, so the vial and volume are checked in the file kept
        // with the results, not just in the record.
        ASSERT_TRUE(asRun.GetMethodFromDiskFile(injection.methodAsRun.c_str())) << injection.methodAsRun;
        EXPECT_EQ(asRun.samplerInitialCons->vialReference, CString(injection.vialReference.c_str()));
        EXPECT_EQ(asRun.samplerInitialCons->injectionVolume, injection.injectionVolume);
        // The recorded hash must be that of the file as it now lies on disk, byte for byte.
        EXPECT_EQ(injection.methodSha256, Sha256::Hex(ReadFile(injection.methodAsRun)));
        // For the first injection this is "plate.samples.results/1 S1/"; the number keeps two
        // injections of one sample apart.
        EXPECT_THAT(injection.methodAsRun, HasSubstr(listFile + ".results/" + std::to_string(number) + " " +
                                                     injection.sample + "/"));
    }
    EXPECT_EQ(Injection(2).vialReference, "B2");
    EXPECT_EQ(Injection(3).injectionVolume, 3.0f);
    EXPECT_EQ(ReadFile(methodFile), methodText) << "the operator's method file is not rewritten";
}

TEST_F(SampleQueueRunTest, PauseWaitsForTheInjectionUnderWayASkippedOneNeverRunsAndResumeGoesOn) {
    StartTheHostAndQueue();
    Start(Rows(3));
    session.Advance(5000);
    // Asked five seconds into the first injection, which is still allowed to finish.
    queue->Queue().PauseAfterCurrent();
    // 120 seconds would be enough for all three, so the two still pending were held back by the
    // pause.
    session.Advance(3 * kOneRun);
    EXPECT_EQ(Results(), (std::vector<Result>{Result::Done, Result::Pending, Result::Pending}));
    EXPECT_EQ(queue->Queue().GetState(), SampleQueue::State::Paused);
    // The argument is the number of the injection, here the second one.
    EXPECT_TRUE(queue->Queue().Skip(2));
    queue->Queue().Resume();
    ASSERT_TRUE(AdvanceUntil([&] { return Injection(3).IsOver(); }));
    EXPECT_EQ(Results(), (std::vector<Result>{Result::Done, Result::Skipped, Result::Done}));
    EXPECT_FALSE(queue->Queue().Skip(1)) << "only what has not run";
}

TEST_F(SampleQueueRunTest, AbortStopsTheRunNowAndNothingRunsAfterIt) {
    StartTheHostAndQueue();
    Start(Rows(2));
    session.Advance(10000);
    // Makes sure the abort meets a run that is really under way, unlike in the next test.
    ASSERT_TRUE(kernel->Lc().IsBusy());
    queue->Queue().Abort();
    session.Advance(1000);
    EXPECT_FALSE(kernel->Lc().IsBusy());
    // Long enough for the second injection to have run, had the queue gone on.
    session.Advance(2 * kOneRun);
    EXPECT_EQ(Results(), (std::vector<Result>{Result::Stopped, Result::Pending}));
    EXPECT_EQ(Injection(1).why, SampleQueue::abortedByOperator);
    EXPECT_EQ(queue->Queue().GetState(), SampleQueue::State::Stopped);
}

TEST_F(SampleQueueRunTest, AnAbortBeforeTheKernelWasAskedKeepsTheRunFromStarting) {
    StartTheHostAndQueue();
    Start(Rows(2));
    // No time passes between Start and Abort, so the kernel has not been asked yet. The record is
    // already Running, though, and has to become Stopped.
    queue->Queue().Abort();
    session.Advance(5000);
    EXPECT_FALSE(kernel->Lc().IsBusy());
    EXPECT_EQ(Results(), (std::vector<Result>{Result::Stopped, Result::Pending}));
}

TEST_F(SampleQueueRunTest, ALeakAbortsTheInjectionWithWhyAndTheQueueWaitsForTheOperator) {
    // The leak is set at 40 seconds, after the first injection is over and during the second.
    StartTheHostAndQueue(WithALeakAt(kOneRun / 1000.0));
    Start(Rows(3));
    ASSERT_TRUE(AdvanceUntil([&] { return Injection(1).IsOver(); }));
    // If the first injection took longer than this, the leak would hit the wrong one and the test
    // would prove nothing.
    ASSERT_LT(::GetTickCount(), kOneRun) << "the leak comes during the second injection";
    ASSERT_TRUE(AdvanceUntil([&] { return Injection(2).IsOver(); }));
    EXPECT_EQ(Results(), (std::vector<Result>{Result::Done, Result::Aborted, Result::Pending}));
    EXPECT_EQ(Injection(2).why, kLeak);
    // The leak must be among the events of the injection as well as being the reason it ended.
    EXPECT_THAT(Injection(2).events, ::testing::Contains(kLeak));
    session.Advance(3 * kOneRun);
    EXPECT_EQ(Injection(3).result, Result::Pending) << "nothing runs without the operator";
    EXPECT_FALSE(kernel->Lc().IsBusy());

    // Goes on with the third injection; the aborted second one is not run again.
    queue->Queue().Resume();
    ASSERT_TRUE(AdvanceUntil([&] { return Injection(3).IsOver(); }));
    EXPECT_EQ(Results(), (std::vector<Result>{Result::Done, Result::Aborted, Result::Done}));
}

TEST_F(SampleQueueRunTest, AKernelLostDuringAnInjectionAbortsItWithWhyAndStopsTheQueue) {
    StartTheHostAndQueue();
    Start(Rows(2));
    session.Advance(10000);
    watch->Process().Kill();
    // The loss must be noticed within 10 seconds, far less than the usual limit of this helper.
    ASSERT_TRUE(AdvanceUntil([&] { return Injection(1).IsOver(); }, 10000));
    EXPECT_EQ(Injection(1).result, Result::Aborted);
    // The reason is the watchdog's own text, as no report can come from a kernel that is gone.
    EXPECT_EQ(Injection(1).why, KernelWatchdog::EndedText);
    session.Advance(2 * kOneRun);
    EXPECT_EQ(Injection(2).result, Result::Pending) << "nothing runs without the operator";
    EXPECT_EQ(queue->Queue().GetState(), SampleQueue::State::Stopped);
}

TEST_F(SampleQueueRunTest, WithSkipOnFaultTheQueueGoesOnWithTheNextSample) {
    StartTheHostAndQueue(WithALeakAt(10.0));
    // Set before the start, so that it already holds when the leak comes at 10 seconds, during the
    // first injection.
    queue->Queue().SetSkipOnFault(true);
    Start(Rows(2));
    session.Advance(3 * kOneRun);
    // The faulty injection stays Aborted and the second runs through without a Resume, unlike in
    // the leak test above.
    EXPECT_EQ(Results(), (std::vector<Result>{Result::Aborted, Result::Done}));
}

// What a host killed mid-injection leaves is what each change committed: a host started again reads
// the same file.
TEST_F(SampleQueueRunTest, AHostStartedAgainFindsTheRunningInjectionAbortedAndGoesOnWithTheNext) {
    StartTheHostAndQueue();
    Start(Rows(3));
    ASSERT_TRUE(AdvanceUntil([&] { return Injection(2).result == Result::Running; }));
    session.Advance(5000);
    ASSERT_EQ(Results(), (std::vector<Result>{Result::Done, Result::Running, Result::Pending}));

    // A second queue on the same file, opened while the first is still in place and has not been
    // closed, sees just what was committed so far. Its clock stands still at 0, as nothing is run
    // with it.
    HostSampleQueue again([] { return std::int64_t{0}; });
    std::string problem;
    ASSERT_TRUE(again.Open(frame->StatusReports(), listFile, problem)) << problem;
    const std::vector<InjectionRecord>& found = again.Queue().Injections();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].result, Result::Done);
    EXPECT_EQ(found[1].result, Result::Aborted);
    EXPECT_EQ(found[1].why, SampleQueue::hostEnded);
    // The hash is there although the injection never ended, so it was stored no later than while
    // the injection was running.
    EXPECT_EQ(found[1].methodSha256, Injection(2).methodSha256);
    EXPECT_EQ(again.Queue().GetState(), SampleQueue::State::Stopped);
    // Must stop the test when there is no next injection, as the pointer is followed below.
    ASSERT_NE(again.Queue().NextPending(), nullptr);
    EXPECT_EQ(again.Queue().NextPending()->number, 3);
}

} // namespace
