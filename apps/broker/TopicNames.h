#pragma once
// The topics of the lab's instruments: <prefix>/<instrument>/status (retained), .../event and
// .../online (retained). A prefix is one or more levels; an instrument name is one level. Neither
// may hold the wildcards '+' and '#', a NUL, or an empty level, so a name can never widen a
// subscription or reach another instrument's topics.

#include <optional>
#include <string>
#include <string_view>

class TopicNames {
public:
    static constexpr std::size_t MaxPrefixLength = 128;
    static constexpr std::size_t MaxInstrumentLength = 64;

    enum class Kind { Status, Event, Online };

    static bool IsValidPrefix(std::string_view prefix);
    static bool IsValidInstrument(std::string_view name);

    static std::string Topic(std::string_view prefix, std::string_view instrument, Kind kind);
    // The subscription for every instrument under the prefix.
    static std::string Everything(std::string_view prefix);

    struct Parsed {
        std::string instrument;
        Kind kind;
    };
    // The instrument and kind of a topic under `prefix`, or nothing for any other topic.
    static std::optional<Parsed> Parse(std::string_view prefix, std::string_view topic);

private:
    static bool IsValidLevel(std::string_view level);
};
