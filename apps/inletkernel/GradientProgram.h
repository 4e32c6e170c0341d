#pragma once
// A pump timetable: the composition and flow at any time of a run, from the method's starting
// conditions and its rows. Between rows the values change along a straight line (every curve is drawn
// straight); after the last row its values hold. Every row is taken as the pump can deliver it: B within
// 0 to 100 %, C within what B leaves, no negative flow.

#include <vector>

class PumpGradient;

class GradientProgram {
public:
    struct Point {
        double minutes = 0.0;
        float percentB = 0.0f;
        float percentC = 0.0f;
        float flow = 0.0f; // µl/min
    };

    GradientProgram() = default;
    GradientProgram(Point initial, const PumpGradient& rows);

    Point At(double minutes) const;
    // The points the values pass through from the start to `minutes`, in time order, ending at
    // `minutes`: straight lines between them give At for every time in between.
    std::vector<Point> Course(double minutes) const;
    const Point& Initial() const { return m_initial; }
    int RowCount() const { return static_cast<int>(m_rows.size()); }

private:
    Point m_initial;
    std::vector<Point> m_rows; // ascending time
};
