#include "apps/orvantis/trend/TrendRecorder.h"

#include <algorithm>
#include <utility>

TrendRecorder::TrendRecorder(EventPlan plan, std::size_t maxSamples)
    : plan_(std::move(plan))
    , maxSamples_(maxSamples) {}

void TrendRecorder::Add(const TrendSample& sample) {
    ++received_;
    const bool wasUnderWay = std::exchange(underWay_, sample.IsRunUnderWay());
    if (!underWay_) {
        if (wasUnderWay)
            ++revision_;
        return;
    }
    if (!wasUnderWay)
        BeginRun(sample);
    if (samples_.size() >= maxSamples_) {
        ++notKept_;
        return;
    }
    samples_.push_back(sample);
    if (sample.running)
        MarkDueEvents(sample.minutes);
    ++revision_;
}

void TrendRecorder::BeginRun(const TrendSample& first) {
    ++runNumber_;
    samples_.clear();
    markers_.clear();
    pending_.clear();
    nextPending_ = 0;
    notKept_ = 0;
    // A gradient run without injection runs no timed events.
    if (!first.running)
        return;
    // The run time counts from the injection.
    markers_.push_back({TrendMarker::Kind::Injection, 0.0f, "Injection"});
    if (plan_)
        pending_ = plan_();
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const TrendMarker& a, const TrendMarker& b) { return a.minutes < b.minutes; });
}

void TrendRecorder::MarkDueEvents(float minutes) {
    for (; nextPending_ < pending_.size() && pending_[nextPending_].minutes <= minutes; ++nextPending_) {
        TrendMarker marker = pending_[nextPending_];
        // Events of the start of the run ("Init") are marked where the run starts.
        marker.minutes = std::max(marker.minutes, 0.0f);
        markers_.push_back(std::move(marker));
    }
}
