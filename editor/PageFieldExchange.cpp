#include "editor/PageFieldExchange.h"

#include "host/inlet/InletDataExchange.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DataExchangeMessages.h"
#include "platform/dialogs/DataValidation.h"
#include "platform/window/CWnd.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// What a lenient C reader would take for a number although it is no finite decimal one: a
// not-a-number, an infinity or a hexadecimal number, blanks and a sign before it allowed.
bool NamesNonDecimalNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return false;
    text.remove_prefix(start);
    if (text.front() == '+' || text.front() == '-')
        text.remove_prefix(1);
    constexpr std::array<std::string_view, 3> prefixes = {"nan", "inf", "0x"};
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [text](std::string_view prefix) { return StartsWithIgnoringCase(text, prefix); });
}

// Taking data from the control: a text naming no finite decimal number fails with `rangeMessage`.
void RefuseNonDecimalNumber(CDataExchange* exchange, int id, const std::string& rangeMessage) {
    if (!exchange->m_bSaveAndValidate)
        return;
    const HWND control = exchange->PrepareEditCtrl(id);
    CString text;
    CWnd::FromHandle(control)->GetWindowText(text);
    if (NamesNonDecimalNumber(text.GetStdString()))
        exchange->Fail(rangeMessage);
}

} // namespace

bool HasControl(const CDataExchange* exchange, int id) {
    return exchange->m_pDlgWnd != nullptr && exchange->m_pDlgWnd->GetDlgItem(id) != nullptr;
}

void ExchangeRangedReal(CDataExchange* exchange, int id, float& value, int decimals, float minimum,
                        float maximum) {
    if (!HasControl(exchange, id))
        return;
    RefuseNonDecimalNumber(exchange, id,
                           DataExchangeMessages::NumberBetween(FixedDecimals(minimum, decimals),
                                                               FixedDecimals(maximum, decimals)));
    DDX_EditFloat(exchange, id, value, decimals);
    DDV_MinMaxFloat(exchange, value, minimum, maximum, decimals, decimals);
}

void ExchangeRangedInteger(CDataExchange* exchange, int id, int& value, int minimum, int maximum) {
    if (!HasControl(exchange, id))
        return;
    RefuseNonDecimalNumber(exchange, id, DataExchangeMessages::IntegerBetween(minimum, maximum));
    DDX_Text(exchange, id, value);
    DDV_MinMaxInt(exchange, value, minimum, maximum);
}
