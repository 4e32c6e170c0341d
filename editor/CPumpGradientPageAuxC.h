#pragma once
// The pump's "Auxiliary Pump" page: the auxiliary pump C's flow timetable, rows of time, flow and
// curve in the same three columns whatever the gradient mode.

#include "editor/CPumpTimetablePage.h"

class CPumpGradientPageAuxC : public CPumpTimetablePage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* templateName = "CorvanMirel_PumpGradient_AuxC";
    static const TimetableKind kind;

    CPumpGradientPageAuxC();
    explicit CPumpGradientPageAuxC(LPCTSTR templateName);
};
