#pragma once
// The inlet kernel as the host runs it: started, asked whether it has ended, killed. The watchdog
// decides when; a KernelProcess only carries it out.

#include <string>

class KernelProcess {
public:
    virtual ~KernelProcess() = default;

    // False with `error` set when the kernel could not be started.
    virtual bool Start(std::string& error) = 0;
    // True once the kernel started here has ended, and before one was started. Never blocks.
    virtual bool HasEnded() = 0;
    // Ends the kernel at once, as a crash would.
    virtual void Kill() = 0;
    // For the host's messages: "process 1234", "in the host's process".
    virtual std::string Describe() const = 0;
};
