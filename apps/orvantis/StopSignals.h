#pragma once
// SIGTERM and SIGINT end the host as closing its frame does, so its kernel is stopped and its socket
// and shared blocks go with it. The signal only writes a byte to a pipe; the Qt loop reads it and
// calls `stop` there, where the host's windows may be touched. The handlers before are restored when
// this goes.

#include "platform/system/FileDescriptor.h"

#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

class StopSignals {
public:
    explicit StopSignals(std::function<void()> stop);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    void Take();

    std::function<void()> m_stop;
    FileDescriptor m_read;
    FileDescriptor m_write;
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previousTerm {};
    struct sigaction m_previousInt {};
};
