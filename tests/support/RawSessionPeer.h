#pragma once
// A hostile process of the same user on a process's session socket, for tests: frames written as they
// are and answers read as they come, without the window system.

#include "platform/system/FileDescriptor.h"
#include "platform/system/FrameReader.h"
#include "platform/window/WindowTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class RawSessionPeer {
public:
    // The socket the session link of `process` listens on.
    static std::string SocketOf(pid_t process);

    explicit RawSessionPeer(pid_t process);
    bool IsOpen() const { return m_fd.IsOpen(); }
    int Descriptor() const { return m_fd.Get(); }

    bool Write(std::uint16_t type, const std::vector<std::uint8_t>& payload);
    // A send (id not 0) or post frame of the message, wParam 0.
    bool WriteMessage(std::uint16_t type, std::uint32_t id, HWND window, UINT message, LPARAM lParam);
    // A send frame of WM_COPYDATA with the record `bytes` tagged `tag`.
    bool WriteCopyData(std::uint32_t id, HWND window, ULONG_PTR tag, std::vector<std::uint8_t> bytes);
    bool WriteAnswer(std::uint32_t id, std::uint64_t result);
    // The answer to question `id`; nothing when the connection closed or none came within seconds.
    // `meanwhile` runs between looks (a process that answers itself pumps its messages there).
    std::optional<std::uint64_t> AnswerTo(std::uint32_t id, const std::function<void()>& meanwhile = {});

private:
    FileDescriptor m_fd;
    FrameReader m_reader;
};
