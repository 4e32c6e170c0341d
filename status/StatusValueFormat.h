#pragma once
// The fixed formats the status displays (solvent page, dialog bar) give their values. Each writes the
// text of one value into `text`.

#include "platform/base/CString.h"

class StatusValueFormat {
public:
    // Below 100 "%5.2f", up to 999.9 (single precision) "%5.1f", above that the text "1000".
    static void Time(CString& text, float minutes);
    static void Flow(CString& text, float microlitresPerMinute);
    static void Pressure(CString& text, float psi);
    static void Temperature(CString& text, float celsius);
    // Only exactly 100 drops the decimal, so 99.96 still reads "100.0".
    static void PercentA(CString& text, float percent);
    static void Percent(CString& text, float percent);
};
