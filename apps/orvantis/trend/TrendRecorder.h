#pragma once
// The trend's data: every report of the current run at the rate it arrives, and the run's markers.
// A run begins with the first report that shows a run under way after one that did not, and ends with
// the first that shows none; the finished run stays until the next begins. A method run marks its
// injection where it starts, and each timed event of its method once a report's run time reaches it.
// Reports between runs belong to no run.
//
// While the LC cannot be reached the reports say nothing of the run: it goes on, one run, when they
// show it again. When they show none (or a run that began anew) the run was aborted: its end is
// marked with the communication error that hid it.

#include "apps/orvantis/trend/TrendMarker.h"
#include "apps/orvantis/trend/TrendSample.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TrendRecorder {
public:
    // More than two hours at a thousand reports a second; reports beyond it are counted, not kept.
    static constexpr std::size_t MaxSamples = std::size_t{1} << 23;

    // The timed events of the method a run starts, asked for when a method run begins.
    using EventPlan = std::function<std::vector<TrendMarker>()>;

    explicit TrendRecorder(EventPlan plan = {}, std::size_t maxSamples = MaxSamples);

    void Add(const TrendSample& sample);
    // A report that tells the LC cannot be reached, with its error text.
    void LoseCommunication(const std::string& errorText);
    // A report that could not be read.
    void Refuse() { ++m_refused; }

    const std::vector<TrendSample>& Samples() const { return m_samples; }
    const std::vector<TrendMarker>& Markers() const { return m_markers; }
    // 0 before the first run.
    int RunNumber() const { return m_runNumber; }
    bool IsRunUnderWay() const { return m_underWay; }
    // Why the last run was aborted (the communication error); empty when it was not.
    const std::string& AbortCause() const { return m_abortCause; }
    // Changes whenever what is shown changes.
    std::uint64_t Revision() const { return m_revision; }
    std::uint64_t Received() const { return m_received; }
    std::uint64_t Refused() const { return m_refused; }
    // Reports of the run beyond the limit.
    std::uint64_t NotKept() const { return m_notKept; }

private:
    void BeginRun(const TrendSample& first);
    // The first report since communication was lost: the run goes on, or was aborted.
    void RegainCommunication(const TrendSample& sample);
    void MarkDueEvents(float minutes);

    EventPlan m_plan;
    std::size_t m_maxSamples;
    std::vector<TrendSample> m_samples;
    std::vector<TrendMarker> m_markers;
    std::vector<TrendMarker> m_pending;
    std::size_t m_nextPending = 0;
    int m_runNumber = 0;
    bool m_underWay = false;
    // The error that hides the run under way; empty while the reports tell of it.
    std::string m_lostWith;
    std::string m_abortCause;
    std::uint64_t m_revision = 0;
    std::uint64_t m_received = 0;
    std::uint64_t m_refused = 0;
    std::uint64_t m_notKept = 0;
};
