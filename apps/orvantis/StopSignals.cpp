/*
 * Turns a stop signal into a plain call on the Qt loop: the constructor sets up the pipe, its
 * notifier and then the handlers, and the destructor puts the old handlers back. The write end is
 * a file-wide variable because a signal handler is given no object, so only one instance can be
 * served at a time.
 */
#include "apps/orvantis/StopSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t writeEnd = -1;

void Tell(int) {
    // write may change errno under the code that the signal interrupted.
    const int saved = errno;
    const char byte = 1;
    // A pipe that is full holds a stop already.
    if (writeEnd >= 0)
        (void)!write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals(std::function<void()> stop)
    : m_stop(std::move(stop)) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_read = FileDescriptor(ends[0]);
    m_write = FileDescriptor(ends[1]);
    // Set before the handlers are installed, so the first signal already finds the pipe.
    writeEnd = m_write.Get();
    m_notifier = std::make_unique<QSocketNotifier>(m_read.Get(), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { Take(); });
    struct sigaction action {};
    action.sa_handler = Tell;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &m_previousTerm);
    sigaction(SIGINT, &action, &m_previousInt);
}

StopSignals::~StopSignals() {
    // When the pipe could not be made, no handler was installed and there is none to restore.
    if (!m_write.IsOpen())
        return;
    sigaction(SIGTERM, &m_previousTerm, nullptr);
    sigaction(SIGINT, &m_previousInt, nullptr);
    writeEnd = -1;
}

void StopSignals::Take() {
    char bytes[16];
    // Emptying the pipe folds several signals into one stop; the non-blocking read ends the loop
    // once nothing is left.
    while (read(m_read.Get(), bytes, sizeof bytes) > 0) {
    }
    if (m_stop)
        m_stop();
}
