// The payload of a send or post frame from another process: the request's id and a message with its
// parameters or its copy-data record. What decodes is written again as this process would send it
// and must decode to the same message.

#include "platform/window/WindowMessages.h"
#include "platform/window/WireMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::optional<WireMessage> Decode(const std::vector<std::uint8_t>& payload) {
    WireReader reader(payload);
    reader.U32();
    return WireMessage::Read(reader);
}

std::vector<std::uint8_t> Encode(WireMessage& wire) {
    WireWriter writer;
    writer.U32(1);
    LPARAM lParam = wire.lParam;
    if (wire.kind == WireMessage::CopyData) {
        wire.copyData.lpData = wire.copyBytes.empty() ? nullptr : wire.copyBytes.data();
        lParam = reinterpret_cast<LPARAM>(&wire.copyData);
    }
    if (!WireMessage::CopyDataFits(wire.message, lParam))
        std::abort();
    WireMessage::Write(writer, wire.window, wire.message, wire.wParam, lParam);
    return writer.Get();
}

bool SameMessage(const WireMessage& first, const WireMessage& second) {
    const bool sameParameters =
        first.kind == WireMessage::CopyData
            ? first.copyData.dwData == second.copyData.dwData && first.copyBytes == second.copyBytes
            : first.lParam == second.lParam;
    return first.window == second.window && first.message == second.message &&
           first.wParam == second.wParam && first.kind == second.kind && sameParameters;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<WireMessage> wire = Decode(std::vector<std::uint8_t>(data, data + size));
    if (!wire)
        return 0;
    if (wire->kind == WireMessage::CopyData &&
        (wire->message != WM_COPYDATA || wire->copyBytes.size() > WireMessage::maxCopyData))
        std::abort();
    const std::optional<WireMessage> again = Decode(Encode(*wire));
    if (!again || !SameMessage(*wire, *again))
        std::abort();
    return 0;
}
