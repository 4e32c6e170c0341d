// The trend's data without a window: reading the record, the runs and their markers, the decimation,
// and the CSV and Base64 forms.

#include "apps/inletkernel/KernelStatusRecords.h"
#include "apps/orvantis/trend/Base64.h"
#include "apps/orvantis/trend/TrendCsvFormat.h"
#include "apps/orvantis/trend/TrendDecimator.h"
#include "apps/orvantis/trend/TrendRecordReader.h"
#include "apps/orvantis/trend/TrendRecorder.h"
#include "host/inlet/InstrumentRecordLayout.h"
#include "platform/base/LittleEndian.h"
#include "tests/apps/trend/RunningSample.h"
#include "tests/support/DecimalCommaLocale.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace {

// A default sample has neither running nor runActive set, which the recorder takes as no run under
// way.
TrendSample Idle() {
    return {};
}

// Moves the run from the running flag to runActive. The recorder counts this as a run too, but as
// one without an injection.
TrendSample GradientOnly(float minutes) {
    TrendSample sample = RunningSample(minutes);
    sample.running = false;
    sample.runActive = true;
    return sample;
}

// Joins label and time into one text for comparison. The time is the first four characters of
// six-decimal text, so 0.2 gives "0.200000" and then "0.20"; from ten minutes on only one decimal
// would be left.
std::vector<std::string> Labels(const TrendRecorder& recorder) {
    std::vector<std::string> labels;
    for (const TrendMarker& marker : recorder.Markers())
        labels.push_back(marker.label + "@" + std::to_string(marker.minutes).substr(0, 4));
    return labels;
}

// Each number differs from the others, so a field read from another one's place would show. Exact
// comparison holds because the record carries the same 32-bit floats.
TEST(TrendRecordReaderTest, ReadsTheValuesTheKernelWrites) {
    LcState state;
    state.runMinutes = 1.25f;
    state.pressure = 2345.5f;
    state.flow = 0.0075f;
    state.auxFlow = 0.002f;
    state.percentA = 55.5f;
    state.percentB = 40.0f;
    state.percentC = 4.5f;
    state.running = true;
    state.injectCycle = true;
    const KernelStatusRecords::InstrumentRecord record = KernelStatusRecords::Instrument(state);
    const std::optional<TrendSample> sample = TrendRecordReader::Read(record);
    ASSERT_TRUE(sample.has_value());
    EXPECT_EQ(sample->minutes, 1.25f);
    EXPECT_EQ(sample->pressure, 2345.5f);
    EXPECT_EQ(sample->flow, 0.0075f);
    EXPECT_EQ(sample->auxFlow, 0.002f);
    EXPECT_EQ(sample->percentA, 55.5f);
    EXPECT_EQ(sample->percentB, 40.0f);
    EXPECT_EQ(sample->percentC, 4.5f);
    EXPECT_TRUE(sample->running);
    EXPECT_FALSE(sample->runActive);
    EXPECT_TRUE(sample->injectCycle);
    // Swaps the two run flags and writes the record again, so that runActive is seen both clear
    // and set.
    state.running = false;
    state.runActive = true;
    EXPECT_TRUE(TrendRecordReader::Read(KernelStatusRecords::Instrument(state))->runActive);
}

// A block one byte short, an empty one, and a full one with a single value that is not finite must
// each give no sample.
TEST(TrendRecordReaderTest, RefusesAShortBlockAndValuesThatAreNoNumbers) {
    const KernelStatusRecords::InstrumentRecord whole = KernelStatusRecords::Instrument(LcState{});
    EXPECT_FALSE(TrendRecordReader::Read(std::span(whole).first(InstrumentRecordLayout::Size - 1)));
    EXPECT_FALSE(TrendRecordReader::Read({}));
    struct Case {
        std::size_t offset;
        float value;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const Case& bad : {Case{3092, nan}, Case{3132, infinity}, Case{3108, -infinity}, Case{3120, nan}}) {
        // Starts from the whole record each time, so exactly one bad value is present and a
        // refusal can only come from it.
        KernelStatusRecords::InstrumentRecord record = whole;
        LittleEndian::WriteFloat32(record, bad.offset, bad.value);
        EXPECT_FALSE(TrendRecordReader::Read(record)) << "offset " << bad.offset;
    }
}

TEST(TrendRecorderTest, ARunLastsWhileOneIsUnderWayAndStaysUntilTheNext) {
    struct Step {
        TrendSample report;
        int run;
        std::size_t kept;
        bool underWay;
    };
    // The run number goes up at the first report under way after an idle one, and the samples
    // start again from one. A change from a gradient run to a running sample stays in run 2, even
    // though the minutes go back from 0.05 to 0. Idle reports add no sample and leave the finished
    // run in place.
    const std::vector<Step> steps = {
        {Idle(), 0, 0, false},
        {RunningSample(0.0f), 1, 1, true},
        {RunningSample(0.1f), 1, 2, true},
        {Idle(), 1, 2, false},
        {Idle(), 1, 2, false},
        {GradientOnly(0.0f), 2, 1, true},
        {GradientOnly(0.05f), 2, 2, true},
        {RunningSample(0.0f), 2, 3, true},
        {Idle(), 2, 3, false},
        {RunningSample(0.0f), 3, 1, true},
    };
    TrendRecorder recorder;
    int index = 0;
    for (const Step& step : steps) {
        recorder.Add(step.report);
        EXPECT_EQ(recorder.RunNumber(), step.run) << "step " << index;
        EXPECT_EQ(recorder.Samples().size(), step.kept) << "step " << index;
        EXPECT_EQ(recorder.IsRunUnderWay(), step.underWay) << "step " << index;
        ++index;
    }
    // Idle reports count as received although none is kept.
    EXPECT_EQ(recorder.Received(), steps.size());
}

// The plan is out of order on purpose of its times: 0.5, -1, 0.2 and 3 minutes. The recorder must
// ask for it once, at the start of the run, and bring out each event when its time has come.
TEST(TrendRecorderTest, MarksTheInjectionAndEachTimedEventOnceTheRunReachesIt) {
    int asked = 0;
    TrendRecorder recorder([&asked] {
        ++asked;
        return std::vector<TrendMarker>{{TrendMarker::Kind::TimedEvent, 0.5f, "Switch 1 On"},
                                        {TrendMarker::Kind::TimedEvent, -1.0f, "Vent Valve Vent"},
                                        {TrendMarker::Kind::TimedEvent, 0.2f, "Stream Position 2"},
                                        {TrendMarker::Kind::TimedEvent, 3.0f, "Switch 1 Off"}};
    });
    recorder.Add(Idle());
    EXPECT_EQ(asked, 0);
    recorder.Add(RunningSample(0.0f));
    EXPECT_EQ(asked, 1);
    // The event at -1 minutes is due at once and is marked at 0, behind the injection.
    EXPECT_EQ(Labels(recorder), (std::vector<std::string>{"Injection@0.00", "Vent Valve Vent@0.00"}));
    recorder.Add(RunningSample(0.19f));
    EXPECT_EQ(recorder.Markers().size(), 2u) << "not before its time";
    recorder.Add(RunningSample(0.6f));
    // The report jumps from 0.19 to 0.6 minutes and passes two events. Both are marked at their
    // planned times, not at 0.6, and in order of time although the plan names the later one first.
    EXPECT_EQ(Labels(recorder), (std::vector<std::string>{"Injection@0.00", "Vent Valve Vent@0.00",
                                                          "Stream Position 2@0.20", "Switch 1 On@0.50"}));
    recorder.Add(Idle());
    EXPECT_EQ(recorder.Markers().size(), 4u) << "the run stopped before the last event";
    EXPECT_EQ(recorder.Markers().front().kind, TrendMarker::Kind::Injection);
}

// The planned event would be due at 0 minutes, so only the lack of an injection keeps it out. The
// plan is not even asked for.
TEST(TrendRecorderTest, AGradientRunWithoutInjectionMarksNothing) {
    int asked = 0;
    TrendRecorder recorder([&asked] {
        ++asked;
        return std::vector<TrendMarker>{{TrendMarker::Kind::TimedEvent, 0.0f, "Switch 1 On"}};
    });
    recorder.Add(GradientOnly(0.0f));
    recorder.Add(GradientOnly(0.5f));
    EXPECT_TRUE(recorder.Markers().empty());
    EXPECT_EQ(asked, 0);
}

TEST(TrendRecorderTest, CountsWhatItCannotKeepAndWhatItCannotRead) {
    // Room for three samples: of the reports at 0.0 to 0.4 minutes, those at 0.0, 0.1 and 0.2 stay
    // and two are counted as not kept. Refused records have a count of their own.
    TrendRecorder recorder({}, 3);
    for (int report = 0; report < 5; ++report)
        recorder.Add(RunningSample(static_cast<float>(report) / 10.0f));
    recorder.Refuse();
    EXPECT_EQ(recorder.Samples().size(), 3u);
    EXPECT_EQ(recorder.Samples().back().minutes, 0.2f) << "the first ones are kept";
    EXPECT_EQ(recorder.NotKept(), 2u);
    EXPECT_EQ(recorder.Refused(), 1u);
    recorder.Add(Idle());
    recorder.Add(RunningSample(0.0f));
    EXPECT_EQ(recorder.NotKept(), 0u) << "a new run starts afresh";
}

// Compares revisions only for being equal or not, never for their size. A new sample and the end
// of a run must change it, while an idle report with no run to end must not.
TEST(TrendRecorderTest, ItsRevisionChangesWithWhatIsShownOnly) {
    TrendRecorder recorder;
    const std::uint64_t start = recorder.Revision();
    recorder.Add(Idle());
    EXPECT_EQ(recorder.Revision(), start);
    recorder.Add(RunningSample(0.0f));
    const std::uint64_t running = recorder.Revision();
    EXPECT_NE(running, start);
    recorder.Add(RunningSample(0.1f));
    EXPECT_NE(recorder.Revision(), running);
    const std::uint64_t last = recorder.Revision();
    recorder.Add(Idle());
    EXPECT_NE(recorder.Revision(), last) << "the run's end is shown";
    const std::uint64_t ended = recorder.Revision();
    recorder.Add(Idle());
    EXPECT_EQ(recorder.Revision(), ended);
}

// A bucket yields two points, its lowest and its highest, so buckets of two would save nothing and
// the stride goes from 1 straight to 4. With a limit of 8, 16 reports make four buckets and 8
// points; the 17th would need a fifth bucket, so the stride doubles to 8.
TEST(TrendDecimatorTest, KeepsEveryReportWhileTheyFitThenBucketsOfDoublingSize) {
    const TrendDecimator decimator(8);
    struct Case {
        std::size_t count;
        std::size_t stride;
    };
    for (const Case& c :
         {Case{0, 1}, Case{8, 1}, Case{9, 4}, Case{16, 4}, Case{17, 8}, Case{32, 8}, Case{33, 16}})
        EXPECT_EQ(decimator.StrideFor(c.count), c.stride) << c.count << " reports";
    EXPECT_EQ(TrendDecimator::DrawableEnd(10, 1), 10u);
    // Only whole buckets are drawn: of ten reports in fours, the last two wait until their bucket
    // is full.
    EXPECT_EQ(TrendDecimator::DrawableEnd(10, 4), 8u);
}

TEST(TrendDecimatorTest, ABucketShowsItsLowestAndHighestInTheOrderTheyCame) {
    std::vector<TrendSample> samples;
    // The vector's size before the push serves as the minutes, so a point's time is also the index
    // of its sample.
    for (const float pressure : {100.0f, 100.0f, 900.0f, 100.0f, 50.0f, 120.0f, 100.0f, 100.0f})
        samples.push_back(RunningSample(static_cast<float>(samples.size()), pressure));
    std::vector<TrendPoint> points;
    TrendDecimator::Append(samples, 0, 8, 4, TrendTrace::Pressure, points);
    // In the first bucket 100 comes three times and the first of them, at 0, is the one shown,
    // followed by 900 at 2. In the second, the lowest comes at 4 and the highest at 5.
    EXPECT_EQ(points,
              (std::vector<TrendPoint>{{0.0f, 100.0f}, {2.0f, 900.0f}, {4.0f, 50.0f}, {5.0f, 120.0f}}))
        << "the spike and the dip survive";
    // Append adds to the points already there, so they are cleared first. At a stride of 1 each
    // sample gives one point, not a low and a high that are equal.
    points.clear();
    TrendDecimator::Append(samples, 6, 8, 1, TrendTrace::Pressure, points);
    EXPECT_EQ(points, (std::vector<TrendPoint>{{6.0f, 100.0f}, {7.0f, 100.0f}}));
}

// Splits at commas and reads each part with from_chars, which ignores the locale and accepts only
// a decimal point. The whole part must be used up, so stray characters fail.
std::vector<float> Fields(const std::string& line) {
    std::vector<float> values;
    std::size_t at = 0;
    // The end of the line is included, so a trailing comma leads to one more, empty field, which
    // fails to read. For "1,2" the position goes 0, 2, 4 and the loop ends past the length of 3.
    while (at <= line.size()) {
        const std::size_t comma = std::min(line.find(',', at), line.size());
        float value = 0.0f;
        const auto [end, error] = std::from_chars(line.data() + at, line.data() + comma, value);
        EXPECT_EQ(error, std::errc{}) << line;
        EXPECT_EQ(end, line.data() + comma) << line;
        values.push_back(value);
        at = comma + 1;
    }
    return values;
}

TEST(TrendCsvFormatTest, EveryReportReadsBackAsItCameWhateverTheLocale) {
    const DecimalCommaLocale comma;
    ASSERT_TRUE(comma.IsActive());
    // A third, a seventh part and very small values have no short exact decimal form, so the text
    // must carry enough digits to give back the identical float.
    TrendSample odd = RunningSample(1.0f / 3.0f, 1234.5678f);
    odd.flow = 0.0049999999f;
    odd.auxFlow = 1e-7f;
    odd.percentC = 100.0f / 7.0f;
    odd.injectCycle = true;
    TrendSample gradient = GradientOnly(12.75f);
    gradient.pressure = 0.0f;
    const std::vector<TrendSample> samples = {odd, gradient, RunningSample(0.0f)};
    std::istringstream text(TrendCsvFormat::Text(samples));
    std::string line;
    ASSERT_TRUE(std::getline(text, line));
    EXPECT_EQ(line, TrendCsvFormat::Header);
    for (const TrendSample& sample : samples) {
        ASSERT_TRUE(std::getline(text, line));
        const std::vector<float> fields = Fields(line);
        // A decimal comma in the text would split a number in two and make more than ten fields.
        ASSERT_EQ(fields.size(), 10u) << line;
        // Fills the sample by position, so the columns must come in the order of its members. The
        // last three are flags, where anything but 0 means set.
        TrendSample read{fields[0], fields[1], fields[2],         fields[3],         fields[4],
                         fields[5], fields[6], fields[7] != 0.0f, fields[8] != 0.0f, fields[9] != 0.0f};
        EXPECT_EQ(read, sample) << line;
    }
    EXPECT_FALSE(std::getline(text, line));
}

// Lengths from none to six bytes cover both kinds of padding and none. The last vector has bytes
// above 0x7f and a zero byte: its 24 bits split into 63, 63, 56 and 0, which are "//4A".
TEST(Base64Test, EncodesAsTheStandardsVectors) {
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> vectors = {
        {{}, ""},
        {{'f'}, "Zg=="},
        {{'f', 'o'}, "Zm8="},
        {{'f', 'o', 'o'}, "Zm9v"},
        {{'f', 'o', 'o', 'b'}, "Zm9vYg=="},
        {{'f', 'o', 'o', 'b', 'a'}, "Zm9vYmE="},
        {{'f', 'o', 'o', 'b', 'a', 'r'}, "Zm9vYmFy"},
        {{0xff, 0xfe, 0x00}, "//4A"},
    };
    for (const auto& [bytes, encoded] : vectors)
        EXPECT_EQ(Base64::Encode(bytes), encoded);
}

} // namespace
