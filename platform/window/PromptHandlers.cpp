#include "platform/window/PromptHandlers.h"

#include "platform/window/CWindowSession.h"
#include "platform/window/MessageBox.h"

#include <iostream>

namespace {

// The default handling shows nothing: it answers the default button and leaves a trace.
int AnswerWithoutAsking(const std::string& text, const std::string& caption, UINT flags) {
    std::cerr << "[message box] " << caption << ": " << text << '\n';
    return MessageBoxButtons::DefaultAnswer(flags);
}

} // namespace

PromptHandlers::PromptHandlers(CWindowSession& session)
    : m_session(session) {}

MessageBoxHandler* PromptHandlers::SetMessageBoxHandler(MessageBoxHandler* handler) {
    return std::exchange(m_messageBoxHandler, handler);
}

ModalLoopHandler* PromptHandlers::SetModalLoopHandler(ModalLoopHandler* handler) {
    return std::exchange(m_modalLoopHandler, handler);
}

int PromptHandlers::ShowMessageBox(HWND owner, const std::string& text, const std::string& caption,
                                   UINT flags) {
    if (m_messageBoxHandler != nullptr)
        return m_messageBoxHandler->Show(owner, text, caption, flags);
    return AnswerWithoutAsking(text, caption, flags);
}

int PromptHandlers::RunModalLoop(CWnd& window) {
    if (m_modalLoopHandler != nullptr)
        return m_modalLoopHandler->RunModalLoop(window);
    return m_session.RunBlockingModalLoop(window);
}
