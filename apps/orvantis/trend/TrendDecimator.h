#pragma once
// What of a long run a chart draws: every report while they fit in the limit, then buckets of a power
// of two reports, each drawn as its lowest and its highest value in the order they came, so a short
// pressure spike still shows. The bucket size only ever doubles, so a chart appends whole buckets as
// they fill and redraws everything only when the size doubles.

#include "apps/orvantis/trend/TrendSample.h"

#include <cstddef>
#include <span>
#include <vector>

struct TrendPoint {
    float minutes = 0.0f;
    float value = 0.0f;

    bool operator==(const TrendPoint&) const = default;
};

class TrendDecimator {
public:
    static constexpr std::size_t DefaultMaxPoints = 4000;

    explicit TrendDecimator(std::size_t maxPoints = DefaultMaxPoints);

    // Reports per bucket for a run of `count` reports.
    std::size_t StrideFor(std::size_t count) const;
    // The end of what can be drawn now: all reports in single buckets, else the last whole bucket.
    static std::size_t DrawableEnd(std::size_t count, std::size_t stride);
    // The points of reports [from, to), `from` and `to` on bucket bounds.
    static void Append(std::span<const TrendSample> samples, std::size_t from, std::size_t to,
                       std::size_t stride, TrendTrace trace, std::vector<TrendPoint>& points);

private:
    std::size_t m_maxPoints;
};
