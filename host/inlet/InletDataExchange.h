#pragma once
// The inlet utilities' real-number exchange and checks for edit fields shown with a fixed number of
// decimals. Like the platform's DDX_/DDV_ calls they check only when taking data from the controls,
// and a refused value shows its message, focuses the control and fails the exchange.

#include "platform/base/CString.h"
#include "platform/dialogs/CDataExchange.h"

#include <string>

// Shows `value` with `decimals` digits after the point ("%.2f" for 2; none below 1); reads back any
// number the user typed, as typed. A text that is not a number fails with "Please enter a number.".
void DDX_EditFloat(CDataExchange* exchange, int id, float& value, int decimals);
void DDX_EditFloat(CDataExchange* exchange, int id, double& value, int decimals);

// A value outside [minimum, maximum] fails with "Please enter a number between X and Y.", the
// minimum shown with `minimumDecimals` and the maximum with `maximumDecimals` decimals.
void DDV_MinMaxFloat(CDataExchange* exchange, float value, float minimum, float maximum, int minimumDecimals,
                     int maximumDecimals);

// The first `count` of `values` must not add up to more than `maximum`; otherwise `message` is shown
// and the exchange fails (focusing the control prepared last).
void DDV_TotalVal(CDataExchange* exchange, const float* values, int count, float maximum, LPCTSTR message);

// `value` with exactly `decimals` digits after the point, whatever the process locale.
std::string FixedDecimals(double value, int decimals);
