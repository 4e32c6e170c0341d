#pragma once
// The status view's developer trace. Off unless the environment variable CORVANMIREL_STATUS_TRACE is
// set to a nonempty value other than "0" when the trace is first asked; callers test IsOn() before
// they build what a line needs, so a trace that is off costs one test of a flag.
//
//     if (StatusTrace::IsOn())
//         StatusTrace::Write("nCount = %i : ...\n", count, ...);

#include <functional>
#include <string>

class StatusTrace {
public:
    static constexpr const char* EnvironmentVariable = "CORVANMIREL_STATUS_TRACE";

    using Writer = std::function<void(const std::string& line)>;

    static bool IsOn();
    // Formats printf-style and hands the line to the writer (standard error unless one is set).
    static void Write(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // A writer of one's own (tests, a presentation) turns the trace on; an empty one puts back the
    // environment's choice and standard error. Returns the writer it replaces.
    static Writer SetWriter(Writer writer);
};
