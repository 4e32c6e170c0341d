/*
 * Turns a method into a plain text report, one section after another, and leaves all output to the
 * CGenericPrint it is given. Print walks the method's parts in a fixed order, and each section
 * function reads one part without changing it. Single settings pass through a formatter such as
 * Number or NameByIndex and then Value, which lines them up in two columns. The timetables and
 * events format their own rows under a heading line whose spacing must match the row format.
 * Nothing is kept between calls.
 */
#include "host/method/MethodReport.h"

#include "host/framework/CGenericPrint.h"
#include "host/method/CorvanMirelMethod.h"
#include "host/method/MethodChoiceNames.h"

#include <array>

namespace {

// format must hold exactly one floating-point conversion, since it is used as a printf-style
// format with a single double. It also sets the precision shown: "%.1f" prints 4000 as 4000.0.
CString Number(const char* format, float value) {
    CString text;
    text.Format(format, static_cast<double>(value));
    return text;
}

CString Whole(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

// Any nonzero flag prints as Yes, not just TRUE.
CString YesNo(BOOL flag) {
    return flag ? "Yes" : "No";
}

// An index outside names still prints, as its number: method type 1 gives "Column Condition
// Method", while 7 gives "7".
template <std::size_t Size> CString NameByIndex(const std::array<const char*, Size>& names, int index) {
    return MethodChoiceNames::ByIndex(names, index).c_str();
}

void Value(CGenericPrint& printer, const char* label, const CString& value) {
    CString line;
    // Values start after 35 characters: two spaces, the label padded to 32, one space. A longer
    // label is not cut but pushes its value out of line; the longest one used here has 31
    // characters.
    line.Format("  %-32s %s", label, value.GetString());
    printer.PrintLine(line);
}

// The blank line comes before the heading, so sections need not end with one and the first is set
// apart from the report title.
void Section(CGenericPrint& printer, const char* heading) {
    printer.PrintBlankLine();
    printer.PrintHeading(heading);
}

void PrintPumpInitialCons(const PumpInitialCons& pump, CGenericPrint& printer) {
    Section(printer, "Pump Initial Conditions");
    Value(printer, "Solvent A1", pump.solventNameA1);
    Value(printer, "Solvent A2", pump.solventNameA2);
    Value(printer, "Solvent A3", pump.solventNameA3);
    // Prints the position, not the solvent's own name: index 1 gives "A2", and the reader finds
    // the name in the "Solvent A2" line above.
    Value(printer, "Selected A solvent", NameByIndex(MethodChoiceNames::solventsA, pump.selectedSolventA));
    Value(printer, "Solvent B", pump.solventNameB);
    Value(printer, "B (%)", Number("%.1f", pump.percentB));
    Value(printer, "Solvent C / auxiliary pump", pump.solventNameC);
    Value(printer, "C (%)", Number("%.1f", pump.percentC));
    Value(printer, "Flow (ul/min)", Number("%.3f", pump.flow));
    Value(printer, "Run time (mins)", Number("%.2f", pump.runTime));
    Value(printer, "Low pressure (psi)", Number("%.1f", pump.lowPressure));
    Value(printer, "High pressure (psi)", Number("%.1f", pump.highPressure));
    Value(printer, "Auxiliary flow (ul/min)", Number("%.3f", pump.auxFlow));
    Value(printer, "Auxiliary low pressure (psi)", Number("%.1f", pump.auxLowPressure));
    Value(printer, "Auxiliary high pressure (psi)", Number("%.1f", pump.auxHighPressure));
    Value(printer, "Column", pump.columnName);
    Value(printer, "Column temperature (C)", Number("%.1f", pump.columnTemperature));
    Value(printer, "Column temperature range (+/-C)", Number("%.1f", pump.columnTemperatureRange));
    Value(printer, "Pump synchronisation", YesNo(pump.pumpSynchronisation));
}

void PrintInitialEvents(const PumpInitialCons& pump, CGenericPrint& printer) {
    Section(printer, "Initial Events");
    Value(printer, "Switch 1", ActionTypeName(pump.switch1));
    Value(printer, "Switch 2", ActionTypeName(pump.switch2));
    Value(printer, "Stream select", ActionTypeName(pump.streamSelect));
    Value(printer, "Vent valve", ActionTypeName(pump.ventValve));
    Value(printer, "Diverter", ActionTypeName(pump.diverter));
}

void PrintMethodType(const PumpInitialCons& pump, CGenericPrint& printer) {
    Section(printer, "Method Type");
    Value(printer, "Method type", NameByIndex(MethodChoiceNames::methodTypes, pump.methodType));
    Value(printer, "Run event table", YesNo(pump.runEventTable));
    Value(printer, "Purge/prime solvent A", YesNo(pump.purgeA));
    Value(printer, "Purge/prime solvent B", YesNo(pump.purgeB));
    Value(printer, "Purge/prime solvent C", YesNo(pump.purgeC));
    Value(printer, "Number of volumes", Whole(pump.numberOfVolumes));
}

void PrintChart(const PumpInitialCons& pump, CGenericPrint& printer) {
    Section(printer, "Chart Recording");
    Value(printer, "Chart record 1", pump.chartOutput1);
    Value(printer, "Chart record 2", pump.chartOutput2);
}

// Tests for <= 0 because the count is a public field. A pump table holding -1 is treated as having
// no rows, so its loop prints none and this line appears instead.
void PrintIfEmpty(int numberOfEntries, CGenericPrint& printer) {
    if (numberOfEntries <= 0)
        printer.PrintLine("  (no rows)");
}

void PrintGradient(const PumpGradient& table, CGenericPrint& printer) {
    Section(printer, "Gradient Timetable");
    // Each heading ends where its right-aligned column ends: "Time" at character 10 (2 + 8), "B%"
    // at 18 (1 + 7 more). Change a width below and this text must change too.
    printer.PrintLine("      Time      B%      C%      D%      Flow  Curve");
    // The null from TableEntry ends the loop. It checks against the clamped row count, so a stored
    // count of 20 still stops after 15 rows.
    for (int index = 0; const GradTimeTableEntry* row = table.TableEntry(index); ++index) {
        CString line;
        // Two decimals for the time match the precision at which rows count as having the same
        // time. With one decimal, separate rows at 1.02 and 1.04 would both show 1.0.
        line.Format("  %8.2f %7.1f %7.1f %7.1f %9.3f %6d", static_cast<double>(row->time),
                    static_cast<double>(row->percentB), static_cast<double>(row->percentC),
                    static_cast<double>(row->percentD), static_cast<double>(row->flow), row->curve);
        printer.PrintLine(line);
    }
    PrintIfEmpty(table.numberOfEntries, printer);
}

// The rows have the same type as the gradient's, but only time, flow and curve are printed; the
// percentages are left out.
void PrintAuxFlow(const PumpGradient& table, CGenericPrint& printer) {
    Section(printer, "Auxiliary Pump Flow Timetable");
    printer.PrintLine("      Time      Flow  Curve");
    for (int index = 0; const GradTimeTableEntry* row = table.TableEntry(index); ++index) {
        CString line;
        line.Format("  %8.2f %9.3f %6d", static_cast<double>(row->time), static_cast<double>(row->flow),
                    row->curve);
        printer.PrintLine(line);
    }
    PrintIfEmpty(table.numberOfEntries, printer);
}

void PrintMix(const MixMethod& mix, CGenericPrint& printer) {
    Section(printer, "Mix Method");
    Value(printer, "Mix delay (mins)", Number("%.2f", mix.mixDelay));
    Value(printer, "Mix cycles", Whole(mix.mixCycles));
    Value(printer, "Reagent A position", Whole(mix.reagentAPosition));
    Value(printer, "Reagent A volume (ul)", Number("%.2f", mix.reagentAVolume));
    Value(printer, "Reagent B position", Whole(mix.reagentBPosition));
    Value(printer, "Reagent B volume (ul)", Number("%.2f", mix.reagentBVolume));
}

void PrintEvents(const CCorvanMirelExternalEventTable& table, CGenericPrint& printer) {
    Section(printer, "Timed Events");
    printer.PrintLine("  Time     Event            Action         Value");
    CCorvanMirelExternalEvent event;
    // One event object is refilled for each row, and a zero result from GetTableEntry ends the
    // loop.
    for (int index = 0; table.GetTableEntry(index, event); ++index) {
        CString line;
        line.Format("  %-8s %-16s %-14s %s", event.GetTimeString().GetString(),
                    event.GetEventString().GetString(), event.GetActionString().GetString(),
                    event.GetParameterString().GetString());
        // The first three columns are padded, so an event with an empty value would otherwise end
        // in blanks.
        printer.PrintLine(line.TrimRight());
    }
    PrintIfEmpty(table.numberOfEntries, printer);
}

void PrintSampler(const SamplerInitialCons& sampler, CGenericPrint& printer) {
    Section(printer, "Sampler Initial Conditions");
    Value(printer, "Vial reference", sampler.vialReference);
    Value(printer, "Injection volume (ul)", Number("%.2f", sampler.injectionVolume));
    Value(printer, "Injection type", NameByIndex(MethodChoiceNames::injectionTypes, sampler.injectionType));
    Value(printer, "Draw speed", NameByIndex(MethodChoiceNames::drawSpeeds, sampler.drawSpeed));
    // Printed without decimals because the height is kept in whole millimetres; a stored 2.6 would
    // show as 3.
    Value(printer, "Draw height (mm)", Number("%.0f", sampler.drawHeight));
    Value(printer, "Flush volume (ul)", Number("%.1f", sampler.flushVolume));
    Value(printer, "Wash volume (ul)", Number("%.1f", sampler.washVolume));
    Value(printer, "Sample temperature (C)", Number("%.1f", sampler.sampleTemperature));
    Value(printer, "Temperature limit (C)", Number("%.1f", sampler.temperatureLimit));
    Value(printer, "Head space pressure", YesNo(sampler.headSpacePressure));
    Value(printer, "Air space segment", YesNo(sampler.airSpaceSegment));
    Value(printer, "High efficiency mode", YesNo(sampler.highEfficiencyMode));
}

} // namespace

// The parts are dereferenced without a test, so all of them must exist before the call. The call
// order is the order on paper, and the first four sections share pumpInitialCons.
void MethodReport::Print(const CorvanMirelMethod& method, CGenericPrint& printer) {
    printer.PrintHeading(title);
    PrintPumpInitialCons(*method.pumpInitialCons, printer);
    PrintInitialEvents(*method.pumpInitialCons, printer);
    PrintMethodType(*method.pumpInitialCons, printer);
    PrintChart(*method.pumpInitialCons, printer);
    PrintGradient(*method.pumpGradient, printer);
    PrintAuxFlow(*method.auxPumpGradient, printer);
    PrintEvents(*method.eventTable, printer);
    PrintMix(*method.mixMethod, printer);
    PrintSampler(*method.samplerInitialCons, printer);
}
