#include "platform/testing/TestSession.h"

#include "platform/system/HelpViewer.h"

#include <memory>

TestSession::TestSession() {
    auto clock = std::make_unique<VirtualClock>();
    m_clock = clock.get();
    auto session = std::make_unique<CWindowSession>(std::move(clock));
    m_session = session.get();
    m_session->Prompts().SetMessageBoxHandler(&m_messageBoxes);
    m_session->Prompts().SetModalLoopHandler(&m_modalLoop);
    m_previousSession = CWindowSession::Install(std::move(session));
    InstallSystemServices();
}

TestSession::~TestSession() {
    // Windows still open go while the test session is current, so their handlers see it.
    m_session->DestroyAllWindows();
    const std::unique_ptr<CWindowSession> ours = CWindowSession::Install(std::move(m_previousSession));
    if (ours.get() != m_session)
        ADD_FAILURE() << "another window session was left installed over the test session";
    if (m_restoreSystemServices)
        m_restoreSystemServices();
}

void TestSession::InstallSystemServices() {
    // The help viewer is process-wide, so the test gets a fresh one, and so does the next test.
    HelpViewer::Reset();
    m_restoreSystemServices = [] { HelpViewer::Reset(); };
}
