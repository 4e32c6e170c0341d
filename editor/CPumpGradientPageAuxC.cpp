/*
 * Describes the auxiliary pump's flow table to the shared timetable page, which does the editing;
 * the column function ignores its mode argument, so a mode change never alters the headings.
 */
#include "editor/CPumpGradientPageAuxC.h"

namespace {

// The widths add up to 85 + 95 + 92 = 272 pixels, the same total as the gradient page's binary and
// ternary sets.
constexpr TimetableColumn kFlowColumns[] = {
    {"  Time", 85, TimetableField::Time},
    {"Flow", 95, TimetableField::Flow},
    {"Curve", 92, TimetableField::Curve},
};

std::span<const TimetableColumn> FlowColumns(int) {
    return kFlowColumns;
}

} // namespace

const TimetableKind CPumpGradientPageAuxC::kind{"Auxiliary Pump", "Flow Table",
                                                &CorvanMirelMethod::auxPumpGradient, false, &FlowColumns};

const CRuntimeClass CPumpGradientPageAuxC::runtimeClass =
    RuntimeClassFor<CPumpGradientPageAuxC, CPumpTimetablePage>("CPumpGradientPageAuxC");

CPumpGradientPageAuxC::CPumpGradientPageAuxC()
    : CPumpGradientPageAuxC(templateName) {}

CPumpGradientPageAuxC::CPumpGradientPageAuxC(LPCTSTR templateName)
    : CPumpTimetablePage(kind, templateName) {}
