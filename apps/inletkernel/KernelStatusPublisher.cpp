/*
 * Carries one state of the LC to everyone who reads it: the shared block, the numbered status
 * items, the records sent to the status window, and the log. Publish runs these in that order, so
 * a host that gets a record and then looks at the block or the items finds the same state there.
 * Without a status window only the records are left out, and the report still counts. The sender
 * and the status window are set from outside and may change between reports.
 */
#include "apps/inletkernel/KernelStatusPublisher.h"

#include "apps/inletkernel/KernelStatusRecords.h"
#include "apps/inletkernel/SessionLog.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/StatusReportMessages.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"

#include <cstdio>

namespace {

// The operate lamp's colour index: red under an error, green while the pump delivers, grey otherwise.
int OperateColour(const LcState& state) {
    // The error is tested first, so it outranks a running pump. Only the value 2 counts: error 1
    // with the pump on still gives 1.
    if (state.error == 2)
        return 2;
    return state.pumpOn ? 1 : 0;
}

std::string Describe(const LcState& state) {
    char line[512];
    // An overlong status text is cut at the end of the buffer, taking the figures after it along.
    // The error and not-ready texts are added to the string below, so they keep their full length.
    std::snprintf(line, sizeof line,
                  "status \"%s\" pump=%d flow=%.4f ml/min B=%.1f%% C=%.1f%% pressure=%.0f psi run=%.2f min "
                  "inject=%d running=%d post=%d lamp=%d scans=%d column=%.1f C sample=%.1f C error=%d "
                  "notready=%d",
                  state.statusText.c_str(), state.pumpOn, state.flow, state.percentB, state.percentC,
                  state.pressure, state.runMinutes, state.injectCycle, state.running, state.postRunning,
                  state.lamp, state.dadScan, state.columnTemperature, state.sampleTemperature, state.error,
                  state.notReady);
    std::string text = line;
    if (!state.errorText.empty())
        text += " error=\"" + state.errorText + "\"";
    if (!state.notReadyText.empty())
        text += " notready=\"" + state.notReadyText + "\"";
    return text;
}

} // namespace

KernelStatusPublisher::KernelStatusPublisher(RecordChannel channel, SessionLog& log)
    : m_channel(channel)
    , m_log(log) {}

void KernelStatusPublisher::Publish(const LcState& state, double seconds, SystemRecord system) {
    WriteBlock(state);
    WriteStatusItems(state);
    SendRecords(state, system);
    // Counted after sending, so the first report sees 0 and carries the generic record, as do the
    // sixth and the eleventh. At the default tick of 200 ms, five reports make one second.
    ++m_reports;
    // The line is most of a report's cost in this process: made only for a log that is open.
    if (m_log.IsOpen())
        m_log.Write(seconds, Describe(state));
}

void KernelStatusPublisher::SendRecords(const LcState& state, SystemRecord system) {
    // A window gone meanwhile answers 0: asking first would cost a round trip to the host per report.
    if (m_statusWindow == nullptr)
        return;
    const KernelStatusRecords::InstrumentRecord record = KernelStatusRecords::Instrument(state);
    Deliver(WM_CORVANMIREL_EXTRASTATUS_DIRECT, record.data(), record.size());
    if (system == SystemRecord::Now || m_reports % ReportsPerSystemRecord == 0) {
        // From here the name means the record and hides the parameter, which the condition has
        // already used.
        const KernelStatusRecords::SystemRecord system = KernelStatusRecords::System(state);
        Deliver(WM_INLETKERNEL_SYSTEMSTATUS, system.data(), system.size());
    }
}

void KernelStatusPublisher::Deliver(UINT message, const void* bytes, std::size_t size) {
    // The record's address means nothing in another process: there it always travels as copy-data.
    const bool sameProcess = CWindowSession::Current().Windows().IsWindow(m_statusWindow);
    // Both conditions are needed: a direct channel with a window in another process falls through
    // to copy-data.
    if (m_channel == RecordChannel::DirectMessage && sameProcess) {
        // The record lives on the caller's stack. That works because SendMessage returns only
        // after the window has handled it; a posted message would find it gone.
        SendMessage(m_statusWindow, message, 0, reinterpret_cast<LPARAM>(bytes));
        return;
    }
    COPYDATASTRUCT copyData;
    // The message number tells the receiver which of the two records the bytes hold.
    copyData.dwData = message;
    copyData.cbData = static_cast<DWORD>(size);
    copyData.lpData = const_cast<void*>(bytes);
    // A report waits for no other work (no timer tick reports inside a report) and not for a host
    // that let one run out.
    DWORD_PTR answer = 0;
    // The result and the answer are not looked at: a report that does not arrive is dropped, and
    // the next one carries newer values anyway.
    SendMessageTimeout(m_statusWindow, WM_COPYDATA, reinterpret_cast<WPARAM>(m_sender),
                       reinterpret_cast<LPARAM>(&copyData), SMTO_BLOCK | SMTO_ABORTIFHUNG,
                       CWindowSession::Current().SendLimit(), &answer);
}

void KernelStatusPublisher::WriteBlock(const LcState& state) {
    using Item = GlobalStatusInletLayout;
    m_block.SetInteger(Item::ErrorState, state.error);
    m_block.SetText(Item::ErrorText, state.errorText.c_str());
    m_block.SetInteger(Item::NotReadyState, state.notReady);
    m_block.SetText(Item::NotReadyText, state.notReadyText.c_str());
    m_block.SetText(Item::GeneralStatusText, state.statusText.c_str());
    m_block.SetFloat(Item::PumpPressure, state.pressure);
    m_block.SetFloat(Item::AuxiliaryPumpPressure, state.auxPressure);
    // The state holds flow in ml/min and the block takes it in µl/min: 0.3 becomes 300. The
    // records and the log line keep ml/min.
    m_block.SetFloat(Item::PumpFlow, state.flow * 1000.0f);
    m_block.SetFloat(Item::AuxiliaryPumpFlow, state.auxFlow * 1000.0f);
    m_block.SetFloat(Item::PercentA, state.percentA);
    m_block.SetFloat(Item::PercentB, state.percentB);
    m_block.SetFloat(Item::PercentC, state.percentC);
    m_block.SetFloat(Item::PercentD, 0.0f);
    m_block.SetFloat(Item::ColumnTemperature, state.columnTemperature);
    m_block.SetFloat(Item::SampleTemperature, state.sampleTemperature);
    m_block.SetFloat(Item::RunTime, state.runMinutes);
}

// These items belong to no publisher object, so the method is static and needs nothing but the
// state.
void KernelStatusPublisher::WriteStatusItems(const LcState& state) {
    OrvStatusSetInt(OrvStatusItems::ErrorState, state.error);
    OrvStatusSetString(OrvStatusItems::ErrorText, state.errorText.c_str());
    OrvStatusSetInt(OrvStatusItems::NotReadyState, state.notReady);
    OrvStatusSetString(OrvStatusItems::NotReadyText, state.notReadyText.c_str());
    OrvStatusSetFloat(OrvStatusItems::RetentionTime, state.runMinutes);
    OrvStatusSetInt(OrvStatusItems::OperateColour, OperateColour(state));
}
