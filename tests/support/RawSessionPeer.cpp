#include "tests/support/RawSessionPeer.h"

#include "platform/base/SessionScope.h"
#include "platform/system/UnixSocket.h"
#include "platform/window/WindowMessages.h"
#include "platform/window/WireMessage.h"

#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <utility>

std::string RawSessionPeer::SocketOf(pid_t process) {
    return SessionScope::RuntimeDirectory() + "/peer-" + std::to_string(process);
}

RawSessionPeer::RawSessionPeer(pid_t process)
    : m_fd(UnixSocket::Connect(SocketOf(process)))
    , m_reader(WireMessage::HighestFrame) {}

bool RawSessionPeer::Write(std::uint16_t type, const std::vector<std::uint8_t>& payload) {
    const std::vector<std::uint8_t> bytes = FrameReader::Encode(type, payload);
    return send(m_fd.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

bool RawSessionPeer::WriteMessage(std::uint16_t type, std::uint32_t id, HWND window, UINT message,
                                  LPARAM lParam) {
    WireWriter writer;
    writer.U32(id);
    WireMessage::Write(writer, window, message, 0, lParam);
    return Write(type, writer.Get());
}

bool RawSessionPeer::WriteCopyData(std::uint32_t id, HWND window, ULONG_PTR tag,
                                   std::vector<std::uint8_t> bytes) {
    COPYDATASTRUCT copyData;
    copyData.dwData = tag;
    copyData.cbData = static_cast<DWORD>(bytes.size());
    copyData.lpData = bytes.data();
    WireWriter writer;
    writer.U32(id);
    WireMessage::Write(writer, window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
    return Write(WireMessage::SendFrame, writer.Get());
}

bool RawSessionPeer::WriteAnswer(std::uint32_t id, std::uint64_t result) {
    WireWriter writer;
    writer.U32(id).U64(result);
    return Write(WireMessage::AnswerFrame, writer.Get());
}

std::optional<std::uint64_t> RawSessionPeer::AnswerTo(std::uint32_t id,
                                                      const std::function<void()>& meanwhile) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        while (m_reader.HasFrame()) {
            const Frame frame = m_reader.TakeFrame();
            WireReader reader(frame.payload);
            if (frame.type == WireMessage::AnswerFrame && reader.U32() == id)
                return reader.U64();
        }
        if (meanwhile)
            meanwhile();
        pollfd watched{m_fd.Get(), POLLIN, 0};
        std::uint8_t buffer[4096];
        if (poll(&watched, 1, meanwhile ? 10 : 100) == 1) {
            const ssize_t count = recv(m_fd.Get(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (count <= 0 || !m_reader.Feed({buffer, static_cast<std::size_t>(count)}))
                return std::nullopt;
        }
    }
    return std::nullopt;
}
