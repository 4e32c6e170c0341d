#pragma once
// The pump's starting conditions, and with them the initial events, the method type and the chart
// outputs. The defaults of a new method lie inside every range the editor pages test.

#include "host/method/ActionType.h"
#include "platform/base/CString.h"

struct PumpInitialCons {
    float flow = 5.0f;            // µl/min, 0 to 40
    float highPressure = 4000.0f; // psi, 0 to 5000
    float lowPressure = 0.0f;     // psi, 0 to 4500
    float runTime = 10.0f;        // minutes, 0 to 999.99
    float percentB = 0.0f;        // %, 0 to 100
    float percentC = 0.0f;        // %, 0 to 100; B + C at most 100
    CString solventNameA1 = "A1";
    CString solventNameA2 = "A2";
    CString solventNameA3 = "A3";
    CString solventNameB = "B";
    CString solventNameC = "C";          // also the auxiliary pump's name
    float auxFlow = 0.0f;                // µl/min, 0 to 40
    float auxHighPressure = 4000.0f;     // psi, auxiliary low pressure to 5000
    float auxLowPressure = 0.0f;         // psi, 0 to 4500
    float columnTemperature = 30.0f;     // °C, 9 to 65
    float columnTemperatureRange = 2.0f; // ± °C, 0 to 20
    CString columnName;
    int selectedSolventA = 0; // 0 A1, 1 A2, 2 A3
    BOOL pumpSynchronisation = FALSE;
    ActionType switch1 = ActionNoChange;
    ActionType switch2 = ActionNoChange;
    ActionType diverter = ActionNoChange;
    ActionType ventValve = ActionVentToSystem;
    ActionType streamSelect = ActionStreamPosition1;
    int methodType = 0; // 0 normal, 1 column condition, 2 equilibrate, 3 wet prime
    BOOL runEventTable = TRUE;
    BOOL purgeA = FALSE;
    BOOL purgeB = FALSE;
    BOOL purgeC = FALSE;
    int numberOfVolumes = 1; // 1 to 10
    CString chartOutput1 = "None";
    CString chartOutput2 = "None";

    bool operator==(const PumpInitialCons&) const = default;
};
