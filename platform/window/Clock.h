#pragma once
// Where timers take their time from: real monotonic time in applications, a virtual clock in tests.

#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start.
    virtual std::uint64_t Now() const = 0;
    virtual bool IsVirtual() const { return false; }
};
