#pragma once
// A message and its parameters as they travel between the processes of a session, in the payload of
// a send or a post frame after the request's id; the copy-data record rides along as bytes. Read takes
// nothing on trust: a payload that is short, long, of an unknown kind or of a record over the limit is
// no message.

#include "platform/window/WindowTypes.h"
#include "platform/window/WireReader.h"
#include "platform/window/WireWriter.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct WireMessage {
    // The frame types of the session's stream.
    enum FrameType : std::uint16_t {
        SendFrame = 1,
        PostFrame,
        AnswerFrame,
        IsWindowFrame,
        HighestFrame = IsWindowFrame
    };

    enum ParameterKind : std::uint8_t { PlainParameters = 0, CopyData = 1 };
    static constexpr std::size_t maxCopyData = std::size_t{1} << 20;

    HWND window = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    ParameterKind kind = PlainParameters;
    COPYDATASTRUCT copyData;
    std::vector<std::uint8_t> copyBytes;

    // WM_COPYDATA's lParam is read as its record, every other lParam is written as it is.
    static void Write(WireWriter& writer, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The rest of the payload, to its end.
    static std::optional<WireMessage> Read(WireReader& reader);
    // A copy-data message crosses with its record, and only with one of the limit's size.
    static bool CopyDataFits(UINT message, LPARAM lParam);
};
