#include "apps/orvantis/publisher/StatusRecordTap.h"

#include "host/inlet/RegisteredMessageNumber.h"

namespace {

const RegisteredMessageNumber kInstrumentStatus("Brenmar_CorvanMirel_ExtraStatus");
const RegisteredMessageNumber kInstrumentStatusDirect("Brenmar_CorvanMirel_ExtraStatus_Direct");

} // namespace

StatusRecordTap::StatusRecordTap(Sink sink)
    : sink_(std::move(sink)) {}

StatusRecordTap::~StatusRecordTap() {
    Follow(nullptr);
}

void StatusRecordTap::Follow(HWND statusView) {
    if (m_hWnd == statusView)
        return;
    if (m_hWnd != nullptr)
        UnsubclassWindow();
    if (statusView != nullptr)
        SubclassWindow(statusView);
}

bool StatusRecordTap::IsInstrumentRecord(UINT message) {
    return message != 0 && (message == kInstrumentStatusDirect || message == kInstrumentStatus);
}

LRESULT StatusRecordTap::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DefWindowProc(message, wParam, lParam);
    // The view answers 0 to a record it did not take (none, or before it has its pages); so does the tap.
    // A copy-data record reaches the view again as the message it names, and is taken then.
    if (result != 0 && lParam != 0 && IsInstrumentRecord(message)) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(lParam);
        if (std::optional<InstrumentSnapshot> snapshot =
                InstrumentSnapshot::FromRecord({bytes, InstrumentSnapshot::RecordSize})) {
            snapshot->ReadSharedStates();
            sink_(*snapshot);
        }
    }
    return result;
}
