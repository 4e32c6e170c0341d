/*
 * Keeps a sorted list of pump points and works out the values between them. The constructor clamps
 * the initial point and the usable table rows, then sorts the rows; At and Course rely on that
 * order.
 */
#include "apps/inletkernel/GradientProgram.h"

#include "host/method/PumpGradient.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

float Between(float from, float to, double share) {
    return static_cast<float>(from + (to - from) * share);
}

float Within(float value, float low, float high) {
    return std::isfinite(value) ? std::clamp(value, low, high) : low;
}

// Straight lines between deliverable points stay deliverable, so clamping the rows is enough.
GradientProgram::Point Deliverable(GradientProgram::Point point) {
    point.percentB = Within(point.percentB, 0.0f, 100.0f);
    // B comes first because it sets C's upper limit: B 70 with C 50 becomes B 70 with C 30.
    point.percentC = Within(point.percentC, 0.0f, 100.0f - point.percentB);
    point.flow = Within(point.flow, 0.0f, std::numeric_limits<float>::max());
    return point;
}

} // namespace

GradientProgram::GradientProgram(Point initial, const PumpGradient& rows)
    : m_initial(Deliverable(initial)) {
    for (int index = 0; index < PumpGradient::maxEntries; ++index) {
        const GradTimeTableEntry* row = rows.TableEntry(index);
        if (row != nullptr && std::isfinite(row->time) && row->time >= 0.0f)
            m_rows.push_back(Deliverable({row->time, row->percentB, row->percentC, row->flow}));
    }
    // Stable, so rows with the same time keep their table order and form a step: At gives the last
    // of them at that time.
    std::ranges::stable_sort(m_rows, {}, &Point::minutes);
}

GradientProgram::Point GradientProgram::At(double minutes) const {
    Point before = m_initial;
    before.minutes = 0.0;
    for (const Point& row : m_rows) {
        if (minutes < row.minutes) {
            const double span = row.minutes - before.minutes;
            // From B 10 at 0 min to B 50 at 4 min, minute 1 has share 0.25 and gives B 20.
            const double share = span > 0.0 ? (minutes - before.minutes) / span : 1.0;
            return {minutes, Between(before.percentB, row.percentB, share),
                    Between(before.percentC, row.percentC, share), Between(before.flow, row.flow, share)};
        }
        before = row;
    }
    before.minutes = minutes;
    return before;
}

std::vector<GradientProgram::Point> GradientProgram::Course(double minutes) const {
    Point start = m_initial;
    start.minutes = 0.0;
    std::vector<Point> course{start};
    for (const Point& row : m_rows) {
        // A row exactly at the end is left out, since the closing At call supplies that point.
        if (row.minutes >= minutes)
            break;
        course.push_back(row);
    }
    course.push_back(At(minutes));
    return course;
}
