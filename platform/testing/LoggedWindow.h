#pragma once
// A window class of a test (a control's wrapper, a host window) that writes every message it
// receives into a MessageLog before handling it as `Window` does. It is the window's own object, so
// everything that finds the window's object still finds a `Window`.

#include "platform/testing/MessageLog.h"

#include <string>
#include <utility>

template <class Window> class LoggedWindow : public Window {
public:
    using Window::Window;

    void LogInto(MessageLog& log, std::string name) {
        m_log = &log;
        m_name = std::move(name);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (m_log != nullptr)
            m_log->Record(m_name, message, wParam, lParam);
        return Window::WindowProc(message, wParam, lParam);
    }

private:
    MessageLog* m_log = nullptr;
    std::string m_name;
};
