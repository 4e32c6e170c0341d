/*
 * Gives the shared timetable page its gradient column sets: a function picks one of three arrays
 * from the gradient mode, and `kind` carries a pointer to it together with the method's timetable
 * member. The editing itself is done by the base class, which calls the function when it rebuilds
 * the list's columns.
 */
#include "editor/CPumpGradientPage.h"

namespace {

constexpr TimetableColumn kIsocraticColumns[] = {
    {"Isocratic Mode selected. Timetable not available.", 271, TimetableField::None},
};
constexpr TimetableColumn kBinaryColumns[] = {
    {"  Time", 70, TimetableField::Time},
    {"B%", 62, TimetableField::PercentB},
    {"Flow", 65, TimetableField::Flow},
    {"Curve", 75, TimetableField::Curve},
};
constexpr TimetableColumn kTernaryColumns[] = {
    {"  Time", 60, TimetableField::Time}, {"B%", 49, TimetableField::PercentB},
    {"C%", 49, TimetableField::PercentC}, {"Flow", 51, TimetableField::Flow},
    {"Curve", 63, TimetableField::Curve},
};

// Mode 1 gets the single notice column and 3 adds C%; other values, such as 2 or 4, fall through
// to the binary set. The arrays have static storage, so the returned span stays valid after the
// call.
std::span<const TimetableColumn> GradientColumns(int gradientMode) {
    if (gradientMode == 1)
        return kIsocraticColumns;
    if (gradientMode == 3)
        return kTernaryColumns;
    return kBinaryColumns;
}

} // namespace

const TimetableKind CPumpGradientPage::kind{"Gradient", "Gradient Table", &CorvanMirelMethod::pumpGradient,
                                            true, &GradientColumns};

const CRuntimeClass CPumpGradientPage::runtimeClass =
    RuntimeClassFor<CPumpGradientPage, CPumpTimetablePage>("CPumpGradientPage");

CPumpGradientPage::CPumpGradientPage()
    : CPumpGradientPage(templateName) {}

CPumpGradientPage::CPumpGradientPage(LPCTSTR templateName)
    : CPumpTimetablePage(kind, templateName) {}
