#pragma once
// The time field of the timed events page: minutes, or "Init" for the start of the run (-1).

#include "platform/base/CString.h"

class EventTimeText {
public:
    // "Init" anywhere in the text (case-sensitive) stands for -1; then the text's leading decimal
    // number, or 0 when it begins with none. A leading "nan", "inf", hexadecimal or a number too large
    // for a float gives NaN, which every range test refuses.
    static float Parse(const CString& text);
};
