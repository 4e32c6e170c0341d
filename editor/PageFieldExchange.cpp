#include "editor/PageFieldExchange.h"

#include "editor/NonDecimalNumber.h"
#include "host/inlet/InletDataExchange.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DataExchangeMessages.h"
#include "platform/dialogs/DataValidation.h"
#include "platform/dialogs/NumberText.h"
#include "platform/window/CWnd.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace {

// Needs an existing control, which the callers establish with HasControl, because the handle is
// used without a test.
std::string ControlText(CDataExchange* exchange, int id) {
    const HWND control = exchange->PrepareEditCtrl(id);
    CString text;
    CWnd::FromHandle(control)->GetWindowText(text);
    return text.GetStdString();
}

bool IsBeyondFloat(const std::string& text) {
    const std::optional<double> number = NumberText::ParseReal(text);
    // A text that does not parse answers false here, leaving its message to the exchange call that
    // follows.
    return number && std::fabs(*number) > FLT_MAX;
}

// Taking data from the control: a text naming a number that is no finite float fails with
// `rangeMessage`.
void RefuseNonFloatNumber(CDataExchange* exchange, int id, const std::string& rangeMessage) {
    if (!exchange->m_bSaveAndValidate)
        return;
    const std::string text = ControlText(exchange, id);
    if (StartsWithNonDecimalNumber(text) || IsBeyondFloat(text))
        exchange->Fail(rangeMessage);
}

// Stays in double so that the only narrowing to float happens in the caller, after the rounding:
// 2.345678 at two decimals gives 234.5678, then 235, then 2.35.
double RoundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

RealFieldRange InletRealRange(float minimum, float maximum, int decimals) {
    return InletRealRange(minimum, maximum, decimals, decimals, decimals);
}

RealFieldRange InletRealRange(float minimum, float maximum, int decimals, int minimumPrecision,
                              int maximumPrecision) {
    return {minimum, maximum, decimals,
            DataExchangeMessages::NumberBetween(FixedDecimals(minimum, minimumPrecision),
                                                FixedDecimals(maximum, maximumPrecision))};
}

RealFieldRange StandardRealRange(float minimum, float maximum, int decimals) {
    return {minimum, maximum, decimals, StandardRealRangeMessage(minimum, maximum)};
}

std::string StandardRealRangeMessage(float minimum, float maximum) {
    return DataExchangeMessages::NumberBetween(NumberText::FromReal(minimum, NumberText::floatDigits),
                                               NumberText::FromReal(maximum, NumberText::floatDigits));
}

bool HasControl(const CDataExchange* exchange, int id) {
    // A null dialog window counts as a lacking control, so the field is skipped.
    return exchange->m_pDlgWnd != nullptr && exchange->m_pDlgWnd->GetDlgItem(id) != nullptr;
}

void ExchangeRangedReal(CDataExchange* exchange, int id, float& value, const RealFieldRange& range) {
    if (!HasControl(exchange, id))
        return;
    RefuseNonFloatNumber(exchange, id, range.message);
    // Read as a double so that a rounded value rounds the text typed, not its float.
    double read = value;
    DDX_EditFloat(exchange, id, read, range.decimals);
    if (!exchange->m_bSaveAndValidate)
        return;
    // Compared as stored, so a bound typed exactly is accepted.
    const float stored = static_cast<float>(range.rounded ? RoundedTo(read, range.decimals) : read);
    if (stored < range.minimum || stored > range.maximum)
        exchange->Fail(range.message);
    value = stored;
}

void ExchangeRangedReal(CDataExchange* exchange, int id, float& value, int decimals, float minimum,
                        float maximum) {
    ExchangeRangedReal(exchange, id, value, InletRealRange(minimum, maximum, decimals));
}

void ExchangeRangedInteger(CDataExchange* exchange, int id, int& value, int minimum, int maximum) {
    if (!HasControl(exchange, id))
        return;
    // The platform's own parse, as where the field is exchanged without its range test: a text that
    // is no decimal integer asks for an integer either way.
    DDX_Text(exchange, id, value);
    DDV_MinMaxInt(exchange, value, minimum, maximum);
}
