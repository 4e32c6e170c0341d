#pragma once
// The trend's data: every report of the current run at the rate it arrives, and the run's markers.
// A run begins with the first report that shows a run under way after one that did not, and ends with
// the first that shows none; the finished run stays until the next begins. A method run marks its
// injection where it starts, and each timed event of its method once a report's run time reaches it.
// Reports between runs belong to no run.

#include "apps/orvantis/trend/TrendMarker.h"
#include "apps/orvantis/trend/TrendSample.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class TrendRecorder {
public:
    // More than two hours at a thousand reports a second; reports beyond it are counted, not kept.
    static constexpr std::size_t MaxSamples = std::size_t{1} << 23;

    // The timed events of the method a run starts, asked for when a method run begins.
    using EventPlan = std::function<std::vector<TrendMarker>()>;

    explicit TrendRecorder(EventPlan plan = {}, std::size_t maxSamples = MaxSamples);

    void Add(const TrendSample& sample);
    // A report that could not be read.
    void Refuse() { ++refused_; }

    const std::vector<TrendSample>& Samples() const { return samples_; }
    const std::vector<TrendMarker>& Markers() const { return markers_; }
    // 0 before the first run.
    int RunNumber() const { return runNumber_; }
    bool IsRunUnderWay() const { return underWay_; }
    // Changes whenever what is shown changes.
    std::uint64_t Revision() const { return revision_; }
    std::uint64_t Received() const { return received_; }
    std::uint64_t Refused() const { return refused_; }
    // Reports of the run beyond the limit.
    std::uint64_t NotKept() const { return notKept_; }

private:
    void BeginRun(const TrendSample& first);
    void MarkDueEvents(float minutes);

    EventPlan plan_;
    std::size_t maxSamples_;
    std::vector<TrendSample> samples_;
    std::vector<TrendMarker> markers_;
    std::vector<TrendMarker> pending_;
    std::size_t nextPending_ = 0;
    int runNumber_ = 0;
    bool underWay_ = false;
    std::uint64_t revision_ = 0;
    std::uint64_t received_ = 0;
    std::uint64_t refused_ = 0;
    std::uint64_t notKept_ = 0;
};
