/*
 * Installs a new window session for the lifetime of the object and restores the previous one
 * afterwards.
 */
#include "tests/support/CrossProcessSession.h"

#include <chrono>

namespace {

constexpr auto patience = std::chrono::seconds(20);

} // namespace

CrossProcessSession::CrossProcessSession() {
    auto session = std::make_unique<CWindowSession>();
    // The raw pointer is taken before ownership moves into Install.
    m_session = session.get();
    m_previous = CWindowSession::Install(std::move(session));
}

CrossProcessSession::~CrossProcessSession() {
    CWindowSession::Install(std::move(m_previous));
}

bool CrossProcessSession::PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < end) {
        m_session->DispatchPending();
        if (done())
            return true;
        m_session->Link().Pump(10);
    }
    // One last test, since the final pump may have fulfilled the condition just as time ran out.
    return done();
}
