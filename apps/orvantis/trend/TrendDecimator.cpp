/*
 * Thins a run to the points a chart draws. The caller gets a stride from StrideFor, cuts the count
 * to whole buckets with DrawableEnd, and appends that range trace by trace.
 */
#include "apps/orvantis/trend/TrendDecimator.h"

#include <algorithm>

// At least 2, because one bucket already gives two points and StrideFor's loop would never end
// under a smaller limit.
TrendDecimator::TrendDecimator(std::size_t maxPoints)
    : m_maxPoints(std::max<std::size_t>(maxPoints, 2)) {}

std::size_t TrendDecimator::StrideFor(std::size_t count) const {
    if (count <= m_maxPoints)
        return 1;
    std::size_t stride = 2;
    // Two points a bucket.
    while ((count + stride - 1) / stride * 2 > m_maxPoints)
        stride *= 2;
    return stride;
}

std::size_t TrendDecimator::DrawableEnd(std::size_t count, std::size_t stride) {
    // At stride 4, 4010 reports are drawable up to 4008.
    return stride <= 1 ? count : count / stride * stride;
}

void TrendDecimator::Append(std::span<const TrendSample> samples, std::size_t from, std::size_t to,
                            std::size_t stride, TrendTrace trace, std::vector<TrendPoint>& points) {
    to = std::min(to, samples.size());
    if (stride <= 1) {
        for (std::size_t at = from; at < to; ++at)
            points.push_back({samples[at].minutes, samples[at].Value(trace)});
        return;
    }
    for (std::size_t bucket = from; bucket < to; bucket += stride) {
        const auto first = samples.begin() + static_cast<std::ptrdiff_t>(bucket);
        const auto last = samples.begin() + static_cast<std::ptrdiff_t>(std::min(bucket + stride, to));
        const auto [low, high] =
            std::minmax_element(first, last, [trace](const TrendSample& a, const TrendSample& b) {
                return a.Value(trace) < b.Value(trace);
            });
        // A bucket of one report gives the same point twice, so the count stays two a bucket.
        const auto& earlier = low < high ? *low : *high;
        const auto& later = low < high ? *high : *low;
        points.push_back({earlier.minutes, earlier.Value(trace)});
        points.push_back({later.minutes, later.Value(trace)});
    }
}
