#pragma once
// The items of the inlet status block "GLOBAL_STATUS_INLET", in the order every reader and the writer
// declare them (item 11 comes before item 10). Texts hold 255 characters.

#include "host/sharedstatus/CShareMem.h"

#include <array>

class GlobalStatusInletLayout {
public:
    static constexpr const char* BlockName = "GLOBAL_STATUS_INLET";
    static constexpr int DataSize = 4000;
    static constexpr int MaxItems = 100;
    static constexpr int TextSize = 256;

    // What the items carry, by number.
    enum Item : int {
        ErrorState = 1, // 0 unknown, 1 good, 2 fault
        ErrorText = 2,
        NotReadyState = 3, // as ErrorState
        NotReadyText = 4,
        GeneralStatusText = 6,
        PumpPressure = 8, // psi
        AuxiliaryPumpPressure = 11,
        PumpFlow = 12,
        AuxiliaryPumpFlow = 13,
        PercentA = 14,
        PercentB = 15,
        PercentC = 16,
        PercentD = 17,
        ColumnTemperature = 21, // degrees C
        SampleTemperature = 23,
        RunTime = 24, // minutes
    };

    struct Declaration {
        int item;
        CShareMem::ItemKind kind;
    };

    static constexpr std::array<Declaration, 25> Declarations{{
        {1, CShareMem::ItemKind::Integer},  {2, CShareMem::ItemKind::String},
        {3, CShareMem::ItemKind::Integer},  {4, CShareMem::ItemKind::String},
        {5, CShareMem::ItemKind::String},   {6, CShareMem::ItemKind::String},
        {7, CShareMem::ItemKind::Integer},  {8, CShareMem::ItemKind::Float},
        {9, CShareMem::ItemKind::Float},    {11, CShareMem::ItemKind::Float},
        {10, CShareMem::ItemKind::Float},   {12, CShareMem::ItemKind::Float},
        {13, CShareMem::ItemKind::Float},   {14, CShareMem::ItemKind::Float},
        {15, CShareMem::ItemKind::Float},   {16, CShareMem::ItemKind::Float},
        {17, CShareMem::ItemKind::Float},   {18, CShareMem::ItemKind::Integer},
        {19, CShareMem::ItemKind::Integer}, {20, CShareMem::ItemKind::Integer},
        {21, CShareMem::ItemKind::Float},   {22, CShareMem::ItemKind::Float},
        {23, CShareMem::ItemKind::Float},   {24, CShareMem::ItemKind::Float},
        {25, CShareMem::ItemKind::Integer},
    }};

    // Declares the 25 items on `block`; FALSE when one is refused.
    static BOOL Declare(CShareMem& block);
};
