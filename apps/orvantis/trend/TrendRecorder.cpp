/*
 * Keeps the current run as a small state machine driven by one report at a time. Add first settles
 * an earlier communication loss, then detects the start or end of a run, then stores the sample
 * and marks the events it has reached. The revision rises with visible changes, which the redraw
 * pacer relies on.
 */
#include "apps/orvantis/trend/TrendRecorder.h"

#include <algorithm>
#include <utility>

TrendRecorder::TrendRecorder(EventPlan plan, std::size_t maxSamples)
    : m_plan(std::move(plan))
    , m_maxSamples(maxSamples) {}

void TrendRecorder::Add(const TrendSample& sample) {
    ++m_received;
    // Must come before the exchange below: an abort clears m_underWay, so the same report can
    // begin the next run.
    if (!m_lostWith.empty())
        RegainCommunication(sample);
    const bool wasUnderWay = std::exchange(m_underWay, sample.IsRunUnderWay());
    if (!m_underWay) {
        if (wasUnderWay)
            ++m_revision;
        return;
    }
    if (!wasUnderWay)
        BeginRun(sample);
    if (m_samples.size() >= m_maxSamples) {
        ++m_notKept;
        return;
    }
    m_samples.push_back(sample);
    if (sample.running)
        MarkDueEvents(sample.minutes);
    ++m_revision;
}

// An empty m_lostWith means nothing is lost, hence the substitute for an empty error text. Between
// runs a loss is only counted.
void TrendRecorder::LoseCommunication(const std::string& errorText) {
    ++m_received;
    // The first error names the loss; what it says later changes nothing.
    if (m_underWay && m_lostWith.empty())
        m_lostWith = errorText.empty() ? std::string("Communication Error") : errorText;
}

void TrendRecorder::RegainCommunication(const TrendSample& sample) {
    const std::string cause = std::exchange(m_lostWith, {});
    const float lastMinutes = m_samples.empty() ? 0.0f : m_samples.back().minutes;
    // Run time that went backwards means another run: after 12.5 minutes, a report at 0.1 aborts
    // the old one at 12.5.
    if (sample.IsRunUnderWay() && sample.minutes >= lastMinutes)
        return;
    m_underWay = false;
    m_abortCause = cause;
    m_markers.push_back({TrendMarker::Kind::Aborted, lastMinutes, "Aborted: " + cause});
    ++m_revision;
}

void TrendRecorder::BeginRun(const TrendSample& first) {
    ++m_runNumber;
    m_abortCause.clear();
    m_samples.clear();
    m_markers.clear();
    m_pending.clear();
    m_nextPending = 0;
    m_notKept = 0;
    // A gradient run without injection runs no timed events.
    if (!first.running)
        return;
    // The run time counts from the injection.
    m_markers.push_back({TrendMarker::Kind::Injection, 0.0f, "Injection"});
    if (m_plan)
        m_pending = m_plan();
    // MarkDueEvents stops at the first event not yet due, so times must ascend; the stable sort
    // keeps the plan's order for equal times.
    std::stable_sort(m_pending.begin(), m_pending.end(),
                     [](const TrendMarker& a, const TrendMarker& b) { return a.minutes < b.minutes; });
}

void TrendRecorder::MarkDueEvents(float minutes) {
    // The index is kept between reports, so an event is marked once. With events at 0.5 and 2.0, a
    // report at 0.6 marks the first and waits at the second.
    for (; m_nextPending < m_pending.size() && m_pending[m_nextPending].minutes <= minutes; ++m_nextPending) {
        TrendMarker marker = m_pending[m_nextPending];
        // Events of the start of the run ("Init") are marked where the run starts.
        marker.minutes = std::max(marker.minutes, 0.0f);
        m_markers.push_back(std::move(marker));
    }
}
