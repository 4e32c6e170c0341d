#include "StatusFeed.h"

#include "host/inlet/InletKernelMessages.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "module/ModuleMessages.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"
#include "status/CInletSystemStatus.h"

namespace {

using Item = GlobalStatusInletLayout::Item;

// The record gives flows in ml/min; the block, as the bar shows them, in µl/min.
constexpr float kMicrolitresPerMillilitre = 1000.0f;

} // namespace

StatusFeed::StatusFeed(const CCorvanMirelStatus& record)
    : m_record(record) {}

BOOL StatusFeed::Publish(std::string& error) {
    if (!m_block.IsPublished()) {
        error = "the status block could not be made: " + m_block.LastError();
        return FALSE;
    }
    PublishBlock();
    PublishStatusItems();
    return TRUE;
}

void StatusFeed::PublishBlock() {
    m_block.SetInteger(Item::ErrorState, m_record.error);
    m_block.SetText(Item::ErrorText, m_record.GetErrorInfo());
    m_block.SetInteger(Item::NotReadyState, m_record.notReady);
    m_block.SetText(Item::NotReadyText, m_record.GetNotReadyInfo());
    m_block.SetText(Item::GeneralStatusText, m_record.GetStatusInfo());
    m_block.SetFloat(Item::PumpPressure, m_record.pressure);
    m_block.SetFloat(Item::AuxiliaryPumpPressure, m_record.auxPressure);
    m_block.SetFloat(Item::PumpFlow, m_record.flow * kMicrolitresPerMillilitre);
    m_block.SetFloat(Item::AuxiliaryPumpFlow, m_record.auxFlow * kMicrolitresPerMillilitre);
    m_block.SetFloat(Item::PercentA, m_record.percentA);
    m_block.SetFloat(Item::PercentB, m_record.percentB);
    m_block.SetFloat(Item::PercentC, m_record.percentC);
    m_block.SetFloat(Item::ColumnTemperature, m_record.columnTemperature);
    m_block.SetFloat(Item::SampleTemperature, m_record.sampleTemperature);
    m_block.SetFloat(Item::RunTime, m_record.time);
}

void StatusFeed::PublishStatusItems() const {
    OrvStatusSetInt(OrvStatusItems::ErrorState, m_record.error);
    OrvStatusSetString(OrvStatusItems::ErrorText, m_record.GetErrorInfo());
    OrvStatusSetInt(OrvStatusItems::NotReadyState, m_record.notReady);
    OrvStatusSetString(OrvStatusItems::NotReadyText, m_record.GetNotReadyInfo());
}

void StatusFeed::Report(HWND view) const {
    auto record = m_record.ToWire();
    COPYDATASTRUCT copyData;
    copyData.dwData = WM_CORVANMIREL_EXTRASTATUS;
    copyData.cbData = static_cast<DWORD>(record.size());
    copyData.lpData = record.data();
    SendMessage(view, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));

    CInletSystemStatus system;
    system.SetStatusInfo(m_record.GetStatusInfo());
    const auto systemBytes = system.ToWire();
    SendMessage(view, WM_INLETKERNEL_SYSTEMSTATUS.Number(), 0, reinterpret_cast<LPARAM>(systemBytes.data()));
}
