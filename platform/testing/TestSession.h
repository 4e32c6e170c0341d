#pragma once
// A fresh window system for one test: a new session name (so registered messages, atoms and
// shared names never meet another test's), a new window session on a virtual clock, scripted
// message boxes and modal scripts. Everything is put back as it was when it goes.
//
//     TestSession session;
//     session.ExpectMessageBox("Delete the row?", IDYES);
//     session.ExpectModal<CInjectDialog>([](CInjectDialog& dialog) { ... click OK ... });
//     session.Advance(5000);

#include "platform/base/Types.h"
#include "platform/system/TemporarySession.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/ScriptedModalLoop.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/VirtualClock.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class TestSession {
public:
    TestSession();
    ~TestSession();
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;

    CWindowSession& Session() { return *m_session; }
    const std::string& SessionName() const { return m_temporarySession.Name(); }
    VirtualClock& Clock() { return *m_clock; }
    // Fires the timers that fall due, in order, with the messages they cause.
    void Advance(DWORD milliseconds) { m_clock->Advance(milliseconds); }
    int DispatchPending() { return m_session->DispatchPending(); }

    ScriptedMessageBoxes& MessageBoxes() { return m_messageBoxes; }
    void AnswerNextMessageBox(int answer) { m_messageBoxes.AnswerNext(answer); }
    void ExpectMessageBox(std::string text, int answer = IDOK) {
        m_messageBoxes.Expect(std::move(text), answer);
    }
    void ExpectMessageBox(std::string text, UINT flags, int answer) {
        m_messageBoxes.Expect(std::move(text), flags, answer);
    }

    ScriptedModalLoop& ModalLoop() { return m_modalLoop; }
    void ExpectModal(ScriptedModalLoop::Script script) { m_modalLoop.Expect(std::move(script)); }
    // The next modal window must be a T; the script gets it as one.
    template <class T> void ExpectModal(std::function<void(T&)> script) {
        m_modalLoop.Expect([script = std::move(script)](CWnd& window) {
            T* typed = dynamic_cast<T*>(&window);
            if (typed == nullptr) {
                ADD_FAILURE() << "the modal window is not of the expected class";
                return;
            }
            script(*typed);
        });
    }

private:
    // Where the system services of platform/system that the temporary session leaves alone (the help
    // viewer) are installed for the test; what it installs is undone by m_restoreSystemServices.
    void InstallSystemServices();

    // First, so it goes last: the session name, registry and runtime files outlive every window.
    TemporarySession m_temporarySession{"test"};
    ScriptedMessageBoxes m_messageBoxes;
    ScriptedModalLoop m_modalLoop;
    VirtualClock* m_clock = nullptr;
    std::unique_ptr<CWindowSession> m_previousSession;
    CWindowSession* m_session = nullptr;
    std::function<void()> m_restoreSystemServices;
};
