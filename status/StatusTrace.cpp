/*
 * Formats trace lines and hands them to a replaceable writer or to standard error. One shared
 * state holds the writer, the environment's choice and the resulting on flag; Write does not test
 * that flag, so callers ask IsOn first.
 */
#include "status/StatusTrace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct TraceState {
    bool environmentAsksForIt = false;
    StatusTrace::Writer writer;
    bool on = false;
};

bool EnvironmentAsksForTrace() {
    const char* value = std::getenv(StatusTrace::EnvironmentVariable);
    return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

TraceState& State() {
    // Runs once, at first use, so later changes to the environment variable go unnoticed.
    static TraceState state = [] {
        TraceState made;
        made.environmentAsksForIt = EnvironmentAsksForTrace();
        made.on = made.environmentAsksForIt;
        return made;
    }();
    return state;
}

} // namespace

bool StatusTrace::IsOn() {
    return State().on;
}

void StatusTrace::Write(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list measuring;
    // Formatting uses up an argument list, so the measuring pass gets a copy and the original
    // stays fresh for the second pass.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0) {
        va_end(arguments);
        return;
    }
    // A line of 10 characters needs 11 bytes here for the terminator; the writer receives just the
    // 10.
    std::vector<char> line(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    const TraceState& state = State();
    if (state.writer)
        state.writer(std::string(line.data(), static_cast<std::size_t>(length)));
    else
        std::fputs(line.data(), stderr);
}

StatusTrace::Writer StatusTrace::SetWriter(Writer writer) {
    TraceState& state = State();
    Writer previous = std::move(state.writer);
    state.writer = std::move(writer);
    state.on = state.writer ? true : state.environmentAsksForIt;
    return previous;
}
