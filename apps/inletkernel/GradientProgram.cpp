#include "apps/inletkernel/GradientProgram.h"

#include "host/method/PumpGradient.h"

#include <algorithm>
#include <cmath>

namespace {

float Between(float from, float to, double share) {
    return static_cast<float>(from + (to - from) * share);
}

} // namespace

GradientProgram::GradientProgram(Point initial, const PumpGradient& rows)
    : initial_(initial) {
    for (int index = 0; index < PumpGradient::maxEntries; ++index) {
        const GradTimeTableEntry* row = rows.TableEntry(index);
        if (row != nullptr && std::isfinite(row->time) && row->time >= 0.0f)
            rows_.push_back({row->time, row->percentB, row->percentC, row->flow});
    }
    std::ranges::stable_sort(rows_, {}, &Point::minutes);
}

GradientProgram::Point GradientProgram::At(double minutes) const {
    Point before = initial_;
    before.minutes = 0.0;
    for (const Point& row : rows_) {
        if (minutes < row.minutes) {
            const double span = row.minutes - before.minutes;
            const double share = span > 0.0 ? (minutes - before.minutes) / span : 1.0;
            return {minutes, Between(before.percentB, row.percentB, share),
                    Between(before.percentC, row.percentC, share), Between(before.flow, row.flow, share)};
        }
        before = row;
    }
    before.minutes = minutes;
    return before;
}
