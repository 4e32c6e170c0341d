#pragma once
// Data exchange of the method pages' ranged number fields. A field whose control the page's
// template lacks (the gradient mode changed while the editor was open, so the page shows another
// mode's layout) is skipped both ways and keeps its stored value. Taken from a real field, a text
// naming a number that is no finite float ("nan", "inf", hexadecimal, beyond the float range) is
// refused with the field's range message, like a number outside the range, and nothing is stored;
// other text is no number at all and gets the exchange's own message asking for a number. An integer
// field reads with the platform's exchange alone: whatever is no decimal integer asks for an integer.

#include "platform/dialogs/CDataExchange.h"

#include <string>

struct RealFieldRange {
    float minimum;
    float maximum;
    // Digits after the point the field shows.
    int decimals;
    std::string message;
    // Whether the value read is rounded to those digits (a time that must match its shown text).
    bool rounded = false;
};

// The range with the inlet utilities' message: bounds shown with the field's decimals.
RealFieldRange InletRealRange(float minimum, float maximum, int decimals);
// The same with each bound named with a precision of its own (DDV_MinMaxFloat's two precisions).
RealFieldRange InletRealRange(float minimum, float maximum, int decimals, int minimumPrecision,
                              int maximumPrecision);
// The range with the platform's standard message: bounds in the general form.
RealFieldRange StandardRealRange(float minimum, float maximum, int decimals);
// The platform's standard message for a real range: "Please enter a number between 0 and 655.55.".
std::string StandardRealRangeMessage(float minimum, float maximum);

// Whether the exchange's window has the control; prepares nothing.
bool HasControl(const CDataExchange* exchange, int id);

// The field shown with the range's decimals; read and checked against the range.
void ExchangeRangedReal(CDataExchange* exchange, int id, float& value, const RealFieldRange& range);
// With the inlet utilities' message (DDX_EditFloat, then DDV_MinMaxFloat with `decimals` for both bounds).
void ExchangeRangedReal(CDataExchange* exchange, int id, float& value, int decimals, float minimum,
                        float maximum);
// DDX_Text, then DDV_MinMaxInt.
void ExchangeRangedInteger(CDataExchange* exchange, int id, int& value, int minimum, int maximum);
