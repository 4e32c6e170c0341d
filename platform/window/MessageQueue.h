#pragma once
// Posted messages waiting for the message loop, and the quit request.

#include "platform/window/WindowTypes.h"

#include <deque>
#include <optional>

class MessageQueue {
public:
    void Post(const MSG& message) { m_messages.push_back(message); }
    std::optional<MSG> Take();
    bool IsEmpty() const { return m_messages.empty(); }
    std::size_t Size() const { return m_messages.size(); }

    void PostQuit(int exitCode);
    bool QuitPosted() const { return m_quit.has_value(); }
    // The quit's exit code; the request is consumed.
    int TakeQuit();

private:
    std::deque<MSG> m_messages;
    std::optional<int> m_quit;
};
