/*
 * Moves real and integer entry fields between a dialog and its variables. Showing is left to the
 * plain exchange calls, while reading is done here: fetch the control's text, parse it, test the
 * range and store last, so a refused entry leaves the variable as it was. The range builders pair
 * the bounds with the finished message that a failed real entry reports.
 */
#include "editor/CheckedEntryExchange.h"

#include "host/inlet/InletDataExchange.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DataExchangeMessages.h"
#include "platform/dialogs/NumberText.h"
#include "platform/window/CWnd.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace {

// No value means there is no control to read, and the callers then return without storing; an
// empty edit still gives a text.
std::optional<std::string> EditText(CDataExchange* exchange, int id) {
    const HWND control = exchange->PrepareEditCtrl(id);
    if (control == nullptr)
        return std::nullopt;
    CString text;
    CWnd::FromHandle(control)->GetWindowText(text);
    return text.GetStdString();
}

float RoundedTo(double value, int decimals) {
    // Halves go away from zero: 1.25 at one decimal becomes 12.5, then 13, then 1.3.
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::round(value * scale) / scale);
}

} // namespace

RealEntryRange InletRealRange(float minimum, float maximum, int decimals) {
    return {minimum, maximum, decimals,
            DataExchangeMessages::NumberBetween(FixedDecimals(minimum, decimals),
                                                FixedDecimals(maximum, decimals))};
}

RealEntryRange StandardRealRange(float minimum, float maximum, int decimals) {
    return {minimum, maximum, decimals,
            DataExchangeMessages::NumberBetween(NumberText::FromReal(minimum, NumberText::floatDigits),
                                                NumberText::FromReal(maximum, NumberText::floatDigits))};
}

void DDX_CheckedFloat(CDataExchange* exchange, int id, float& value, const RealEntryRange& range) {
    if (!exchange->m_bSaveAndValidate) {
        DDX_EditFloat(exchange, id, value, range.decimals);
        return;
    }
    const std::optional<std::string> text = EditText(exchange, id);
    if (!text)
        return;
    std::optional<double> number = NumberText::ParseReal(*text);
    // Dropped before the casts below, because a double beyond the float range has no defined
    // conversion to float.
    if (number && std::fabs(*number) > FLT_MAX)
        number.reset();
    // Compared as stored, so a bound typed exactly is accepted.
    const float read = !number         ? 0.0f
                       : range.rounded ? RoundedTo(*number, range.decimals)
                                       : static_cast<float>(*number);
    // Fail must not return, as the store follows unconditionally. A maximum of 655.55f is held as
    // about 655.549988, so a typed 655.55 passes as a float but would not as a double.
    if (!number || read < range.minimum || read > range.maximum)
        exchange->Fail(range.message);
    value = read;
}

void DDX_CheckedInt(CDataExchange* exchange, int id, int& value, int minimum, int maximum) {
    if (!exchange->m_bSaveAndValidate) {
        DDX_Text(exchange, id, value);
        return;
    }
    const std::optional<std::string> text = EditText(exchange, id);
    if (!text)
        return;
    const std::optional<long long> number = NumberText::ParseInteger(*text);
    // Compared as long long, so a number too large for int is refused before the narrowing cast.
    if (!number || *number < minimum || *number > maximum)
        exchange->Fail(DataExchangeMessages::IntegerBetween(minimum, maximum));
    value = static_cast<int>(*number);
}
