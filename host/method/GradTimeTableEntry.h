#pragma once
// One row of a pump timetable: from this time on, these percentages, this flow and this curve.
// A new row holds what an empty table's entry fields show.

struct GradTimeTableEntry {
    float time = 0.0f;     // minutes
    float percentB = 0.0f; // %
    float percentC = 0.0f; // %
    float percentD = 0.0f; // %
    float flow = 5.0f;     // µl/min
    int curve = 6;         // 1 to 11; 6 is a straight line

    bool operator==(const GradTimeTableEntry&) const = default;
};
