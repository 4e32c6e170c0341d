/*
 * Turns readings into display text with printf formats whose minimum widths pad short numbers with
 * leading blanks, so 7 degrees becomes "  7.0".
 */
#include "status/StatusValueFormat.h"

void StatusValueFormat::Time(CString& text, float minutes) {
    // Decimals give way as the value grows: 12.5 gives "12.50", 250 gives "250.0" and 1200 gives
    // "1000".
    if (minutes < 100.0f)
        text.Format("%5.2f", minutes);
    else if (minutes <= 999.9f)
        text.Format("%5.1f", minutes);
    else
        text = "1000";
}

void StatusValueFormat::Flow(CString& text, float microlitresPerMinute) {
    text.Format("%6.3f", microlitresPerMinute);
}

void StatusValueFormat::Pressure(CString& text, float psi) {
    text.Format("%5.0f", psi);
}

void StatusValueFormat::Temperature(CString& text, float celsius) {
    text.Format("%5.1f", celsius);
}

void StatusValueFormat::PercentA(CString& text, float percent) {
    // 100 gives "100", while 99.5 gives "99.5".
    if (percent == 100.0f)
        text.Format("%3.0f", percent);
    else
        text.Format("%4.1f", percent);
}

void StatusValueFormat::Percent(CString& text, float percent) {
    text.Format("%4.1f", percent);
}
