/*
 * Takes posted messages oldest first and keeps a quit request apart from them, so posting one
 * leaves waiting messages in place.
 */
#include "platform/window/MessageQueue.h"

std::optional<MSG> MessageQueue::Take() {
    if (m_messages.empty())
        return std::nullopt;
    MSG message = m_messages.front();
    m_messages.pop_front();
    return message;
}

void MessageQueue::PostQuit(int exitCode) {
    m_quit = exitCode;
}

int MessageQueue::TakeQuit() {
    // Without a pending request this gives 0, the same as a quit with code 0.
    const int exitCode = m_quit.value_or(0);
    m_quit.reset();
    return exitCode;
}
