#pragma once
// The pump's "Gradient" page: the method's gradient timetable, with the solvent columns of the
// configured gradient mode.

#include "editor/CPumpTimetablePage.h"

class CPumpGradientPage : public CPumpTimetablePage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* templateName = "CorvanMirel_PumpGradient";
    static const TimetableKind kind;

    CPumpGradientPage();
    explicit CPumpGradientPage(LPCTSTR templateName);
};
