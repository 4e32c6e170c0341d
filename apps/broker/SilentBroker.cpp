#include "apps/broker/SilentBroker.h"

#include "apps/broker/PrivateBroker.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kBacklog = 16;

} // namespace

SilentBroker::SilentBroker() {
    socket_ = PrivateBroker::BindLoopback(port_);
    if (socket_ >= 0)
        ::listen(socket_, kBacklog);
}

SilentBroker::~SilentBroker() {
    if (socket_ >= 0)
        ::close(socket_);
}
