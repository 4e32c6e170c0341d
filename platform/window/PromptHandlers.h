#pragma once
// How the session asks a person: message boxes and modal loops go through replaceable handlers (a
// scripted one in tests, a real one in the presentation), and the application's title is the
// caption message boxes get when they name none.

#include "platform/base/Types.h"
#include "platform/window/MessageBoxHandler.h"
#include "platform/window/ModalLoopHandler.h"

#include <string>
#include <utility>

class CWindowSession;
class CWnd;

class PromptHandlers {
public:
    explicit PromptHandlers(CWindowSession& session);
    PromptHandlers(const PromptHandlers&) = delete;
    PromptHandlers& operator=(const PromptHandlers&) = delete;

    // Null restores the built-in handler. Not owned.
    MessageBoxHandler* SetMessageBoxHandler(MessageBoxHandler* handler);
    ModalLoopHandler* SetModalLoopHandler(ModalLoopHandler* handler);
    // Without a handler nothing is shown: the default button answers.
    int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT flags);
    // Without a handler, the session's blocking loop.
    int RunModalLoop(CWnd& window);

    void SetApplicationTitle(std::string title) { m_applicationTitle = std::move(title); }
    const std::string& ApplicationTitle() const { return m_applicationTitle; }

private:
    CWindowSession& m_session;
    MessageBoxHandler* m_messageBoxHandler = nullptr;
    ModalLoopHandler* m_modalLoopHandler = nullptr;
    std::string m_applicationTitle;
};
