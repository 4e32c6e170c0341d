#include "platform/window/WireMessage.h"

#include "platform/window/WindowMessages.h"

void WireMessage::Write(WireWriter& writer, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    writer.U64(ValueOfHandle(window)).U32(message).U64(wParam);
    if (message != WM_COPYDATA) {
        writer.U64(static_cast<std::uint64_t>(lParam)).U8(PlainParameters);
        return;
    }
    const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    writer.U64(0).U8(CopyData).U64(copyData->dwData).U32(copyData->cbData);
    writer.Bytes(copyData->lpData, copyData->lpData != nullptr ? copyData->cbData : 0);
}

bool WireMessage::CopyDataFits(UINT message, LPARAM lParam) {
    if (message != WM_COPYDATA)
        return true;
    if (lParam == 0)
        return false;
    const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    return copyData->cbData <= maxCopyData && (copyData->lpData != nullptr || copyData->cbData == 0);
}

std::optional<WireMessage> WireMessage::Read(WireReader& reader) {
    WireMessage wire;
    wire.window = HandleFromValue(static_cast<std::uintptr_t>(reader.U64()));
    wire.message = reader.U32();
    wire.wParam = static_cast<WPARAM>(reader.U64());
    wire.lParam = static_cast<LPARAM>(reader.U64());
    const std::uint8_t kind = reader.U8();
    if (kind == CopyData && wire.message == WM_COPYDATA) {
        wire.copyData.dwData = static_cast<ULONG_PTR>(reader.U64());
        const std::uint32_t size = reader.U32();
        if (size > maxCopyData)
            return std::nullopt;
        const std::uint8_t* bytes = reader.Bytes(size);
        if (bytes == nullptr)
            return std::nullopt;
        wire.copyBytes.assign(bytes, bytes + size);
        wire.copyData.cbData = size;
    } else if (kind != PlainParameters || wire.message == WM_COPYDATA) {
        return std::nullopt;
    }
    wire.kind = static_cast<ParameterKind>(kind);
    if (!reader.Whole())
        return std::nullopt;
    return wire;
}
