#include "host/inlet/StatusReportMessages.h"

#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/InstrumentRecordLayout.h"
#include "host/inlet/SystemRecordLayout.h"
#include "platform/window/WindowMessages.h"

#include <array>

const RegisteredMessageNumber WM_CORVANMIREL_EXTRASTATUS("Brenmar_CorvanMirel_ExtraStatus");
const RegisteredMessageNumber WM_CORVANMIREL_EXTRASTATUS_DIRECT("Brenmar_CorvanMirel_ExtraStatus_Direct");

namespace {

struct RecordMessage {
    const RegisteredMessageNumber* number; // read at each use: the numbers belong to the current session
    std::size_t recordSize;
};

const std::array<RecordMessage, 3>& RecordMessages() {
    static const std::array<RecordMessage, 3> messages{{
        {&WM_CORVANMIREL_EXTRASTATUS, InstrumentRecordLayout::Size},
        {&WM_CORVANMIREL_EXTRASTATUS_DIRECT, InstrumentRecordLayout::Size},
        {&WM_INLETKERNEL_SYSTEMSTATUS, SystemRecordLayout::Size},
    }};
    return messages;
}

} // namespace

std::size_t StatusReportMessages::RecordSizeOf(UINT message) {
    // Most messages asked about are no registered ones.
    if (message < MIN_REGISTERED_MESSAGE)
        return 0;
    for (const RecordMessage& candidate : RecordMessages()) {
        if (candidate.number->Number() == message)
            return candidate.recordSize;
    }
    return 0;
}

bool StatusReportMessages::IsInstrumentStatus(UINT message) {
    return RecordSizeOf(message) == InstrumentRecordLayout::Size;
}
