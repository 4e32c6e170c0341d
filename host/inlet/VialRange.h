#pragma once
// The vial numbers a reference may name, for the process (1 to 12 until set), and the check of a vial
// reference against them. A reference is a vial number within the range, alone or directly after a
// plate row letter A to H (either case), blanks around it ignored: "7", "B12", "a1".

#include "platform/base/CString.h"
#include "platform/base/Types.h"

enum VialReferenceFault : int {
    VialReferenceValid = 0,
    VialReferenceEmpty = 1,
    VialReferenceMalformed = 2,  // not digits, alone or after a row letter A..H
    VialReferenceOutOfRange = 3, // a vial number outside the current range
};

class VialRange {
public:
    static constexpr int DefaultLow = 1;
    static constexpr int DefaultHigh = 12;
};

BOOL GetVialRange(int& low, int& high);
// FALSE, and the range unchanged, unless 1 <= low <= high.
BOOL SetVialRange(int low, int high);
// Back to DefaultLow..DefaultHigh.
BOOL SetVialRange();
// Nonzero when the reference is valid. Otherwise `reason` is its VialReferenceFault (whatever it held
// before) and `message` the text to show the user; both are cleared for a valid reference.
BOOL IsValidVialReference(LPCTSTR reference, int& reason, CString& message);
