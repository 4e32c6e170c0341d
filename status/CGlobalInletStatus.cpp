/*
 * Maps each named inlet value to an item number of the shared status block and reads it through
 * one of three helpers, chosen by type: integer, real or text. Each getter makes its own read, so
 * a state and its text can stem from different updates of the block.
 */
#include "status/CGlobalInletStatus.h"

#include "host/sharedstatus/GlobalStatusInletLayout.h"
#include "module/CorvanMirelModule.h"

#include <array>

using Item = GlobalStatusInletLayout::Item;

int CGlobalInletStatus::GetErrorState() const {
    return ReadInteger(Item::ErrorState);
}

int CGlobalInletStatus::GetNotReadyState() const {
    return ReadInteger(Item::NotReadyState);
}

CString CGlobalInletStatus::GetErrorText() const {
    return ReadText(Item::ErrorText);
}

CString CGlobalInletStatus::GetNotReadyText() const {
    return ReadText(Item::NotReadyText);
}

CString CGlobalInletStatus::GetGeneralStatusText() const {
    return ReadText(Item::GeneralStatusText);
}

float CGlobalInletStatus::GetPumpPressure() const {
    return ReadReal(Item::PumpPressure);
}

float CGlobalInletStatus::GetAuxPumpPressure() const {
    return ReadReal(Item::AuxiliaryPumpPressure);
}

float CGlobalInletStatus::GetPumpFlow() const {
    return ReadReal(Item::PumpFlow);
}

float CGlobalInletStatus::GetAuxPumpFlow() const {
    return ReadReal(Item::AuxiliaryPumpFlow);
}

float CGlobalInletStatus::GetPercentA() const {
    return ReadReal(Item::PercentA);
}

float CGlobalInletStatus::GetPercentB() const {
    return ReadReal(Item::PercentB);
}

float CGlobalInletStatus::GetPercentC() const {
    return ReadReal(Item::PercentC);
}

float CGlobalInletStatus::GetRunTime() const {
    return ReadReal(Item::RunTime);
}

// The reader leaves the value alone when it fails, so starting from zero gives the failed read's 0.
int CGlobalInletStatus::ReadInteger(int item) {
    int value = 0;
    // The block is asked for on each read and not cached, so a reader works as soon as the module
    // has one and copes with its absence.
    if (CShareMem* block = CorvanMirelModule::StatusBlock())
        block->GetValue(item, value);
    return value;
}

float CGlobalInletStatus::ReadReal(int item) {
    // The type of this variable selects the float form of GetValue, so it must match the item
    // read.
    float value = 0.0f;
    if (CShareMem* block = CorvanMirelModule::StatusBlock())
        block->GetValue(item, value);
    return value;
}

CString CGlobalInletStatus::ReadText(int item) {
    // Zero-filled, so a failed read that leaves it alone yields the empty text.
    std::array<char, GlobalStatusInletLayout::TextSize> buffer{};
    if (CShareMem* block = CorvanMirelModule::StatusBlock())
        block->GetValue(item, buffer.data(), static_cast<int>(buffer.size()));
    return CString(buffer.data());
}
