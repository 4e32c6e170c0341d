/*
 * Listens without ever calling accept, so the system completes connections while clients wait for
 * an answer. The port stays 0 when binding fails.
 */
#include "apps/broker/SilentBroker.h"

#include "apps/broker/PrivateBroker.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kBacklog = 16;

} // namespace

SilentBroker::SilentBroker() {
    m_socket = PrivateBroker::BindLoopback(m_port);
    if (m_socket >= 0)
        ::listen(m_socket, kBacklog);
}

SilentBroker::~SilentBroker() {
    if (m_socket >= 0)
        ::close(m_socket);
}
