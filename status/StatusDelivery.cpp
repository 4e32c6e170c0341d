/*
 * Unpacks a copy-data block and sends the message it names to the window. A small table gives the
 * record size for each status message; a number outside it must be registered in the session.
 */
#include "status/StatusDelivery.h"

#include "host/inlet/InletKernelMessages.h"
#include "module/ModuleMessages.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"
#include "status/CCorvanMirelStatus.h"
#include "status/CInletSystemStatus.h"

#include <array>

namespace {

struct RecordMessage {
    const RegisteredMessageNumber* number; // read at delivery: the numbers belong to the current session
    std::size_t recordSize;
};

const std::array<RecordMessage, 3>& RecordMessages() {
    static const std::array<RecordMessage, 3> messages{{
        {&WM_CORVANMIREL_EXTRASTATUS, CCorvanMirelStatus::WireSize},
        {&WM_CORVANMIREL_EXTRASTATUS_DIRECT, CCorvanMirelStatus::WireSize},
        {&WM_INLETKERNEL_SYSTEMSTATUS, CInletSystemStatus::WireSize},
    }};
    return messages;
}

UINT NumberOf(const RecordMessage& message) {
    return message.number->Number();
}

} // namespace

BOOL StatusDelivery::DeliverCopyData(CWnd& window, WPARAM wParam, LPARAM copyData) {
    const auto* descriptor = reinterpret_cast<const COPYDATASTRUCT*>(copyData);
    if (descriptor == nullptr || descriptor->dwData < MIN_REGISTERED_MESSAGE ||
        descriptor->dwData > MAX_REGISTERED_MESSAGE)
        return TRUE;
    const auto message = static_cast<UINT>(descriptor->dwData);
    const std::size_t recordSize = RecordSizeOf(message);
    // A table message has a nonzero size and skips the session lookup.
    if (recordSize == 0 && !IsRegistered(message))
        return TRUE;
    // A system status block of 2135 bytes falls short of 2136 and goes out with lParam 0. For a
    // message outside the table the size is 0, so this holds and lpData passes as it came.
    const bool holdsRecord = descriptor->cbData >= recordSize;
    const LPARAM record = holdsRecord ? reinterpret_cast<LPARAM>(descriptor->lpData) : 0;
    // The send must be synchronous: copy-data memory is valid only while WM_COPYDATA is being
    // handled.
    window.SendMessage(message, wParam, record);
    return TRUE;
}

// The status messages are registered at start-up; any other number is looked up in the session.
bool StatusDelivery::IsRegistered(UINT message) {
    return !CWindowSession::Current().RegisteredMessages().NameOf(message).empty();
}

std::size_t StatusDelivery::RecordSizeOf(UINT message) {
    for (const RecordMessage& candidate : RecordMessages()) {
        // Zero matches no entry, even one whose own number is 0.
        if (message != 0 && NumberOf(candidate) == message)
            return candidate.recordSize;
    }
    return 0;
}
