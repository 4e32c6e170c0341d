#pragma once
// Entry fields read with their range test in one step: a text that is no number ("nan", "inf" and
// hexadecimal included) is refused with the same range message as a number outside the range, so
// the user learns what is wanted. Towards the controls they show the value as DDX_EditFloat and
// DDX_Text do. A control the page lacks is skipped and the value kept.

#include "platform/dialogs/CDataExchange.h"

#include <string>

struct RealEntryRange {
    float minimum;
    float maximum;
    // Digits after the point the field shows.
    int decimals;
    std::string message;
    // Whether the value read is rounded to those digits (a time that must match its shown text).
    bool rounded = false;
};

// The range with the inlet utilities' message: bounds shown with the field's decimals.
RealEntryRange InletRealRange(float minimum, float maximum, int decimals);
// The range with the platform's standard message: bounds in the general form.
RealEntryRange StandardRealRange(float minimum, float maximum, int decimals);

void DDX_CheckedFloat(CDataExchange* exchange, int id, float& value, const RealEntryRange& range);
// Integers with the platform's standard range message.
void DDX_CheckedInt(CDataExchange* exchange, int id, int& value, int minimum, int maximum);
