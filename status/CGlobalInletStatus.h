#pragma once
// Reads the inlet kernel's status block "GLOBAL_STATUS_INLET" through the module's reader. Holds no data:
// make a local one where the values are needed. Every read goes to the block; a failed read, or one
// while the module is not started, gives 0, 0.0 or the empty text.

#include "platform/base/CString.h"

class CGlobalInletStatus {
public:
    virtual ~CGlobalInletStatus() = default;

    // State words: 0 unknown, 1 good, 2 fault.
    int GetErrorState() const;
    int GetNotReadyState() const;
    CString GetErrorText() const;
    CString GetNotReadyText() const;
    CString GetGeneralStatusText() const;

    float GetPumpPressure() const;    // psi
    float GetAuxPumpPressure() const; // psi
    float GetPumpFlow() const;
    float GetAuxPumpFlow() const;
    float GetPercentA() const;
    float GetPercentB() const;
    float GetPercentC() const;
    float GetRunTime() const; // minutes

private:
    static int ReadInteger(int item);
    static float ReadReal(int item);
    static CString ReadText(int item);
};
