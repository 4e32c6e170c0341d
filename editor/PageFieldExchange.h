#pragma once
// Data exchange of the method pages' ranged number fields. A field whose control the page's
// template lacks (the gradient mode changed while the editor was open, so the page shows another
// mode's layout) is skipped both ways and keeps its stored value. Taken from the control, a text
// naming no finite decimal number ("nan", "inf", hexadecimal) is refused with the field's range
// message, like a number outside the range, and nothing is stored.

#include "platform/dialogs/CDataExchange.h"

// Whether the exchange's window has the control; prepares nothing.
bool HasControl(const CDataExchange* exchange, int id);

// DDX_EditFloat with `decimals`, then DDV_MinMaxFloat with the same decimals for both bounds.
void ExchangeRangedReal(CDataExchange* exchange, int id, float& value, int decimals, float minimum,
                        float maximum);
// DDX_Text, then DDV_MinMaxInt.
void ExchangeRangedInteger(CDataExchange* exchange, int id, int& value, int minimum, int maximum);
