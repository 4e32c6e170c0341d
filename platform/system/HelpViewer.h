#pragma once
// Where requests to show help go. The last request is kept for tests; a presentation installs a
// handler that actually shows the topic. Without a handler a request is only recorded.

#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_INDEX = 0x0003;
inline constexpr UINT HELP_CONTENTS = 0x0003;
inline constexpr UINT HELP_HELPONHELP = 0x0004;
inline constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
inline constexpr UINT HELP_FINDER = 0x000B;
inline constexpr UINT HELP_KEY = 0x0101;

struct HelpRequest {
    std::string file;
    UINT command = 0;
    std::uintptr_t data = 0; // the topic number for HELP_CONTEXT, else what the command defines

    bool operator==(const HelpRequest&) const = default;
};

class HelpViewer {
public:
    // Answers TRUE when shown; the handler may refuse a request with FALSE.
    using Handler = std::function<BOOL(const HelpRequest&)>;

    // Records the request, then hands it to the handler (outside any lock: it may ask for more help).
    static BOOL ShowHelp(const std::string& file, UINT command, std::uintptr_t data);
    // Returns the handler it replaces; an empty handler only records.
    static Handler SetHandler(Handler handler);

    static std::optional<HelpRequest> LastRequest();
    static std::size_t RequestCount();
    // Forgets the requests and the handler, for a fresh test.
    static void Reset();
};
