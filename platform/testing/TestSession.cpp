#include "platform/testing/TestSession.h"

#include "platform/base/SessionScope.h"
#include "platform/system/HelpViewer.h"
#include "platform/system/MemoryRegistryBackend.h"
#include "platform/system/Registry.h"
#include "platform/system/SharedMemory.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::string FreshSessionName() {
    static std::atomic<int> counter{0};
    return "test-" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

} // namespace

TestSession::TestSession()
    : m_previousSessionName(SessionScope::Name())
    , m_sessionName(FreshSessionName()) {
    SessionScope::SetName(m_sessionName);
    auto clock = std::make_unique<VirtualClock>();
    m_clock = clock.get();
    auto session = std::make_unique<CWindowSession>(std::move(clock));
    m_session = session.get();
    m_session->SetMessageBoxHandler(&m_messageBoxes);
    m_session->SetModalLoopHandler(&m_modalLoop);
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
    RemoveRuntimeFiles();
    SessionScope::SetName(m_previousSessionName);
}

void TestSession::InstallSystemServices() {
    // Shared memory is scoped by the session name already; the registry and the help viewer are
    // process-wide, so the test gets fresh ones and the previous ones come back afterwards.
    auto previousRegistry = std::make_shared<std::unique_ptr<RegistryBackend>>(
        Registry::Install(std::make_unique<MemoryRegistryBackend>()));
    HelpViewer::Reset();
    m_restoreSystemServices = [previousRegistry] {
        Registry::Install(std::move(*previousRegistry));
        HelpViewer::Reset();
    };
}

void TestSession::RemoveRuntimeFiles() {
    try {
        const std::string directory = SessionScope::RuntimeDirectory();
        std::remove((directory + "/" + RegisteredMessageTable::fileName).c_str());
        SharedMemory::RemoveSessionBlocks(SessionScope::Name());
        rmdir(directory.c_str());
    } catch (const std::exception&) {
        // Nothing was made there.
    }
}
