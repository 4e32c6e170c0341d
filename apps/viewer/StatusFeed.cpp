/*
 * Puts one status record where status readers look for it. The feed keeps its own copy, so later
 * changes to the caller's record have no effect. Publish fills the status block and then sets the
 * shared-status items; Report sends the same copy to one window and touches neither of them.
 */
#include "StatusFeed.h"

#include "StatusReport.h"

namespace {

using Item = GlobalStatusInletLayout::Item;

// The record gives flows in ml/min; the block, as the bar shows them, in µl/min.
constexpr float kMicrolitresPerMillilitre = 1000.0f;

} // namespace

StatusFeed::StatusFeed(const CCorvanMirelStatus& record)
    : m_record(record) {}

BOOL StatusFeed::Publish(std::string& error) {
    // The block is made together with the feed, so a failure to make it is reported here, before
    // any value or item is written.
    if (!m_block.IsPublished()) {
        error = "the status block could not be made: " + m_block.LastError();
        return FALSE;
    }
    PublishBlock();
    StatusReport::PublishStates(m_record);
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
    // A record flow of 1.5 ml/min goes out as 1500 µl/min. The auxiliary flow is scaled alike; the
    // other values pass unscaled.
    m_block.SetFloat(Item::PumpFlow, m_record.flow * kMicrolitresPerMillilitre);
    m_block.SetFloat(Item::AuxiliaryPumpFlow, m_record.auxFlow * kMicrolitresPerMillilitre);
    m_block.SetFloat(Item::PercentA, m_record.percentA);
    m_block.SetFloat(Item::PercentB, m_record.percentB);
    m_block.SetFloat(Item::PercentC, m_record.percentC);
    m_block.SetFloat(Item::ColumnTemperature, m_record.columnTemperature);
    m_block.SetFloat(Item::SampleTemperature, m_record.sampleTemperature);
    m_block.SetFloat(Item::RunTime, m_record.time);
}

void StatusFeed::Report(HWND view) const {
    StatusReport::Send(view, m_record);
}
