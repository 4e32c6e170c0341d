#pragma once
// The sample list opened or saved last, remembered for the next start of the host, so that a host
// that ended during a run (killed, or the machine lost power) opens the list again and offers to
// resume it.

#include <optional>
#include <string>

class LastSampleList {
public:
    static constexpr const char* Key = "SOFTWARE\\Orvantis\\Sample List";

    static void Remember(const std::string& path);
    // The list remembered, when its queue file beside it is still there.
    static std::optional<std::string> WithAQueue();
};
