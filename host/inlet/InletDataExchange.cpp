/*
 * Moves real numbers between edit fields and variables, and checks them on the way in. Both
 * DDX_EditFloat overloads share one template that formats with FixedDecimals or parses the typed
 * text, depending on the direction of the exchange. The DDV_ checks test the variables rather than
 * the controls, so they belong after the DDX_ calls that fill them.
 */
#include "host/inlet/InletDataExchange.h"

#include "platform/dialogs/DataExchangeMessages.h"
#include "platform/dialogs/NumberText.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>
#include <type_traits>

namespace {

// More decimals than a double holds only add noise.
constexpr int maximumDecimals = 17;

template <class Real> void ExchangeFixedReal(CDataExchange* exchange, int id, Real& value, int decimals) {
    const HWND control = exchange->PrepareEditCtrl(id);
    if (control == nullptr)
        return;
    if (!exchange->m_bSaveAndValidate) {
        ::SetWindowText(control, FixedDecimals(value, decimals).c_str());
        return;
    }
    CString text;
    CWnd::FromHandle(control)->GetWindowText(text);
    const std::optional<double> number = NumberText::ParseReal(text.GetStdString());
    // A typed 1e39 is refused for a float, which cannot hold it, but accepted for a double. The
    // assignment below relies on Fail not returning, as number may be empty here.
    if (!number || (std::is_same_v<Real, float> && std::fabs(*number) > FLT_MAX))
        exchange->Fail(DataExchangeMessages::enterNumber);
    value = static_cast<Real>(*number);
}

} // namespace

std::string FixedDecimals(double value, int decimals) {
    // The longest fixed text fits: a sign, 309 digits before the point, the point and 17 decimals
    // make 328 characters.
    std::array<char, 400> text{};
    const int precision = std::clamp(decimals, 0, maximumDecimals);
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, precision);
    return written.ec == std::errc() ? std::string(text.data(), written.ptr) : std::string();
}

void DDX_EditFloat(CDataExchange* exchange, int id, float& value, int decimals) {
    ExchangeFixedReal(exchange, id, value, decimals);
}

void DDX_EditFloat(CDataExchange* exchange, int id, double& value, int decimals) {
    ExchangeFixedReal(exchange, id, value, decimals);
}

void DDV_MinMaxFloat(CDataExchange* exchange, float value, float minimum, float maximum, int minimumDecimals,
                     int maximumDecimals) {
    // A NaN fails both comparisons and is therefore refused like a value out of range.
    if (!exchange->m_bSaveAndValidate || (value >= minimum && value <= maximum))
        return;
    // The parameter maximumDecimals hides the constant of that name in this function;
    // FixedDecimals still clamps to the constant.
    exchange->Fail(DataExchangeMessages::NumberBetween(FixedDecimals(minimum, minimumDecimals),
                                                       FixedDecimals(maximum, maximumDecimals)));
}

void DDV_TotalVal(CDataExchange* exchange, const float* values, int count, float maximum, LPCTSTR message) {
    if (!exchange->m_bSaveAndValidate || values == nullptr || count <= 0)
        return;
    // Values typed with a few decimals (12.34 + 87.66) can add up a hair above the maximum as
    // floats; a margin far below any shown decimal keeps them within.
    const double total = std::accumulate(values, values + count, 0.0);
    // With a maximum of 100, a total of 100.00005 passes and 100.001 is refused.
    if (total > static_cast<double>(maximum) + 1e-4)
        exchange->Fail(message != nullptr ? message : "");
}
