#pragma once
// Range checks (DDV_) of the value the preceding DDX_ read. They check only when taking data from
// the controls; a value out of range shows the message naming both bounds (formatted as the
// exchange shows them), focuses the control and fails the exchange.

#include "platform/base/CString.h"
#include "platform/dialogs/CDataExchange.h"

void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum);
void DDV_MinMaxUInt(CDataExchange* exchange, UINT value, UINT minimum, UINT maximum);
void DDV_MinMaxLong(CDataExchange* exchange, long value, long minimum, long maximum);
void DDV_MinMaxFloat(CDataExchange* exchange, float value, float minimum, float maximum);
void DDV_MinMaxDouble(CDataExchange* exchange, double value, double minimum, double maximum);
// Towards the controls it limits the edit field to `count` characters; back, a longer text fails.
void DDV_MaxChars(CDataExchange* exchange, const CString& value, int count);
