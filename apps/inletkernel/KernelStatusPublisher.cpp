#include "apps/inletkernel/KernelStatusPublisher.h"

#include "apps/inletkernel/KernelStatusRecords.h"
#include "apps/inletkernel/SessionLog.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/sharedstatus/OrvStatus.h"
#include "host/sharedstatus/OrvStatusItems.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"

#include <cstdio>

namespace {

const RegisteredMessageNumber kInstrumentStatusDirect("Brenmar_CorvanMirel_ExtraStatus_Direct");

// The operate lamp's colour index: red under an error, green while the pump delivers, grey otherwise.
int OperateColour(const LcState& state) {
    if (state.error == 2)
        return 2;
    return state.pumpOn ? 1 : 0;
}

std::string Describe(const LcState& state) {
    char line[512];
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
    : channel_(channel)
    , log_(log) {}

void KernelStatusPublisher::Publish(const LcState& state, double seconds, SystemRecord system) {
    WriteBlock(state);
    WriteStatusItems(state);
    SendRecords(state, system);
    ++reports_;
    // The line is most of a report's cost in this process: made only for a log that is open.
    if (log_.IsOpen())
        log_.Write(seconds, Describe(state));
}

void KernelStatusPublisher::SendRecords(const LcState& state, SystemRecord system) {
    // A window gone meanwhile answers 0: asking first would cost a round trip to the host per report.
    if (statusWindow_ == nullptr)
        return;
    const KernelStatusRecords::InstrumentRecord record = KernelStatusRecords::Instrument(state);
    Deliver(kInstrumentStatusDirect, record.data(), record.size());
    if (system == SystemRecord::Now || reports_ % ReportsPerSystemRecord == 0) {
        const KernelStatusRecords::SystemRecord system = KernelStatusRecords::System(state);
        Deliver(WM_INLETKERNEL_SYSTEMSTATUS, system.data(), system.size());
    }
}

void KernelStatusPublisher::Deliver(UINT message, const void* bytes, std::size_t size) {
    // The record's address means nothing in another process: there it always travels as copy-data.
    const bool sameProcess = CWindowSession::Current().IsWindow(statusWindow_);
    if (channel_ == RecordChannel::DirectMessage && sameProcess) {
        SendMessage(statusWindow_, message, 0, reinterpret_cast<LPARAM>(bytes));
        return;
    }
    COPYDATASTRUCT copyData;
    copyData.dwData = message;
    copyData.cbData = static_cast<DWORD>(size);
    copyData.lpData = const_cast<void*>(bytes);
    // A report waits for no other work (no timer tick reports inside a report) and not for a host
    // that let one run out.
    DWORD_PTR answer = 0;
    SendMessageTimeout(statusWindow_, WM_COPYDATA, reinterpret_cast<WPARAM>(sender_),
                       reinterpret_cast<LPARAM>(&copyData), SMTO_BLOCK | SMTO_ABORTIFHUNG,
                       CWindowSession::Current().SendLimit(), &answer);
}

void KernelStatusPublisher::WriteBlock(const LcState& state) {
    using Item = GlobalStatusInletLayout;
    block_.SetInteger(Item::ErrorState, state.error);
    block_.SetText(Item::ErrorText, state.errorText.c_str());
    block_.SetInteger(Item::NotReadyState, state.notReady);
    block_.SetText(Item::NotReadyText, state.notReadyText.c_str());
    block_.SetText(Item::GeneralStatusText, state.statusText.c_str());
    block_.SetFloat(Item::PumpPressure, state.pressure);
    block_.SetFloat(Item::AuxiliaryPumpPressure, state.auxPressure);
    block_.SetFloat(Item::PumpFlow, state.flow * 1000.0f);
    block_.SetFloat(Item::AuxiliaryPumpFlow, state.auxFlow * 1000.0f);
    block_.SetFloat(Item::PercentA, state.percentA);
    block_.SetFloat(Item::PercentB, state.percentB);
    block_.SetFloat(Item::PercentC, state.percentC);
    block_.SetFloat(Item::PercentD, 0.0f);
    block_.SetFloat(Item::ColumnTemperature, state.columnTemperature);
    block_.SetFloat(Item::SampleTemperature, state.sampleTemperature);
    block_.SetFloat(Item::RunTime, state.runMinutes);
}

void KernelStatusPublisher::WriteStatusItems(const LcState& state) {
    OrvStatusSetInt(OrvStatusItems::ErrorState, state.error);
    OrvStatusSetString(OrvStatusItems::ErrorText, state.errorText.c_str());
    OrvStatusSetInt(OrvStatusItems::NotReadyState, state.notReady);
    OrvStatusSetString(OrvStatusItems::NotReadyText, state.notReadyText.c_str());
    OrvStatusSetFloat(OrvStatusItems::RetentionTime, state.runMinutes);
    OrvStatusSetInt(OrvStatusItems::OperateColour, OperateColour(state));
}
