#pragma once
// One injection of a sample list's run, as the queue keeps it: what was injected, the method as run
// and its hash, when, how it ended and why, and what the instrument told during it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct InjectionRecord {
    enum class Result { Pending, Running, Done, Stopped, Aborted, Skipped };

    int number = 0; // from 1, in the order they run
    std::size_t row = 0;
    int repeat = 1; // from 1, of the row's injections
    std::string sample;
    std::string vialReference;
    float injectionVolume = 0.0f;
    std::string methodFile;
    std::string methodAsRun; // the file the kernel ran, beside the results
    std::string methodSha256;
    std::int64_t started = 0; // milliseconds since the epoch; 0: not yet
    std::int64_t ended = 0;
    Result result = Result::Pending;
    std::string why;
    std::vector<std::string> events;

    // "pending", "running", "done", "stopped", "aborted", "skipped".
    static const char* ResultName(Result result);
    bool IsOver() const { return result != Result::Pending && result != Result::Running; }
    bool operator==(const InjectionRecord&) const = default;
};
