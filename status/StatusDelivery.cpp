/*
 * Unwraps a copy-data block into an ordinary message, checking the number first and the block's
 * length second.
 */
#include "status/StatusDelivery.h"

#include "host/inlet/StatusReportMessages.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/CWnd.h"

BOOL StatusDelivery::DeliverCopyData(CWnd& window, WPARAM wParam, LPARAM copyData) {
    const auto* descriptor = reinterpret_cast<const COPYDATASTRUCT*>(copyData);
    // Tested at full width before the cast: where dwData has 64 bits, 0x10000C001 would otherwise
    // shrink to 0xC001 and pass.
    if (descriptor == nullptr || descriptor->dwData < MIN_REGISTERED_MESSAGE ||
        descriptor->dwData > MAX_REGISTERED_MESSAGE)
        return TRUE;
    const auto message = static_cast<UINT>(descriptor->dwData);
    const std::size_t recordSize = StatusReportMessages::RecordSizeOf(message);
    if (recordSize == 0 && !IsRegistered(message))
        return TRUE;
    // With a record size of 0 this always holds, so lpData is passed on whatever its length.
    const bool holdsRecord = descriptor->cbData >= recordSize;
    const LPARAM record = holdsRecord ? reinterpret_cast<LPARAM>(descriptor->lpData) : 0;
    window.SendMessage(message, wParam, record);
    return TRUE;
}

// The status messages are registered at start-up; any other number is looked up in the session.
bool StatusDelivery::IsRegistered(UINT message) {
    return !CWindowSession::Current().RegisteredMessages().NameOf(message).empty();
}
