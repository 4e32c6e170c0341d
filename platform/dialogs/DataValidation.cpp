/*
 * Checks values against limits once they have been read from the controls. The typed functions
 * differ only in their message and in the digits used to show the bounds; the comparison itself is
 * in CheckRange, and a refusal leaves through Fail, which throws. Each check belongs directly
 * after the exchange of the same value, since DDV_MaxChars works on the control the exchange
 * handled last.
 */
#include "platform/dialogs/DataValidation.h"

#include "platform/controls/ControlMessages.h"
#include "platform/dialogs/DataExchangeMessages.h"
#include "platform/dialogs/NumberText.h"
#include "platform/window/WindowApi.h"

namespace {

// Only values taken from the controls are checked; `message` makes the text naming the bounds.
template <class Value, class Message>
void CheckRange(CDataExchange* exchange, Value value, Value minimum, Value maximum, Message message) {
    // Both bounds are allowed: with 1 to 31, the values 1 and 31 pass and 32 fails. The message is
    // a callable so that its text is built only on a refusal.
    if (exchange->m_bSaveAndValidate && (value < minimum || value > maximum))
        exchange->Fail(message());
}

template <class Real>
void CheckRealRange(CDataExchange* exchange, Real value, Real minimum, Real maximum, int significantDigits) {
    // The bounds are formatted with the same digit count as the DDX_Text overload for that type,
    // so the message shows them as the edit field would.
    CheckRange(exchange, value, minimum, maximum, [&] {
        return DataExchangeMessages::NumberBetween(NumberText::FromReal(minimum, significantDigits),
                                                   NumberText::FromReal(maximum, significantDigits));
    });
}

} // namespace

void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum) {
    CheckRange(exchange, value, minimum, maximum,
               [&] { return DataExchangeMessages::IntegerBetween(minimum, maximum); });
}

void DDV_MinMaxUInt(CDataExchange* exchange, UINT value, UINT minimum, UINT maximum) {
    CheckRange(exchange, value, minimum, maximum,
               [&] { return DataExchangeMessages::UnsignedBetween(minimum, maximum); });
}

void DDV_MinMaxLong(CDataExchange* exchange, long value, long minimum, long maximum) {
    CheckRange(exchange, value, minimum, maximum,
               [&] { return DataExchangeMessages::IntegerBetween(minimum, maximum); });
}

void DDV_MinMaxFloat(CDataExchange* exchange, float value, float minimum, float maximum) {
    CheckRealRange(exchange, value, minimum, maximum, NumberText::floatDigits);
}

void DDV_MinMaxDouble(CDataExchange* exchange, double value, double minimum, double maximum) {
    CheckRealRange(exchange, value, minimum, maximum, NumberText::doubleDigits);
}

void DDV_MaxChars(CDataExchange* exchange, const CString& value, int count) {
    if (!exchange->m_bSaveAndValidate) {
        // The last control is null when there is no window to limit, and then nothing is sent.
        if (exchange->m_idLastControl != nullptr)
            ::SendMessage(exchange->m_idLastControl, EM_LIMITTEXT, static_cast<WPARAM>(count));
        return;
    }
    // EM_LIMITTEXT restricts what the user types, not text the program puts in, so the length is
    // checked again on the way back. A text of exactly count characters passes.
    if (value.GetLength() > count)
        exchange->Fail(DataExchangeMessages::NoMoreCharactersThan(count));
}
