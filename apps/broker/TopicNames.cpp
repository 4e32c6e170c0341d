/*
 * Builds topics and takes them apart again. KindName gives the last level for both directions, so
 * Topic and Parse cannot drift apart. Topic and Everything join their parts unchecked: callers
 * validate prefix and instrument first.
 */
#include "apps/broker/TopicNames.h"

namespace {

constexpr std::string_view kStatus = "status";
constexpr std::string_view kEvent = "event";
constexpr std::string_view kOnline = "online";

std::string_view KindName(TopicNames::Kind kind) {
    switch (kind) {
    case TopicNames::Kind::Status:
        return kStatus;
    case TopicNames::Kind::Event:
        return kEvent;
    case TopicNames::Kind::Online:
        return kOnline;
    }
    return kStatus;
}

} // namespace

bool TopicNames::IsValidLevel(std::string_view level) {
    if (level.empty())
        return false;
    for (const char c : level) {
        // As a signed char, a UTF-8 byte of 0x80 or more would be negative and fall under the
        // control character test.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '+' || c == '#' || c == '/' || byte < 0x20 || byte == 0x7f)
            return false;
    }
    return true;
}

bool TopicNames::IsValidPrefix(std::string_view prefix) {
    if (prefix.empty() || prefix.size() > MaxPrefixLength)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = prefix.find('/', start);
        // "lab/a" is tested as "lab", then "a" from position 4. "lab/" leaves an empty last level
        // and is refused, as is "/lab".
        if (!IsValidLevel(prefix.substr(start, slash == std::string_view::npos ? slash : slash - start)))
            return false;
        if (slash == std::string_view::npos)
            return true;
        start = slash + 1;
    }
}

bool TopicNames::IsValidInstrument(std::string_view name) {
    return name.size() <= MaxInstrumentLength && IsValidLevel(name);
}

std::string TopicNames::Topic(std::string_view prefix, std::string_view instrument, Kind kind) {
    std::string topic(prefix);
    topic += '/';
    topic += instrument;
    topic += '/';
    topic += KindName(kind);
    return topic;
}

std::string TopicNames::Everything(std::string_view prefix) {
    // Each '+' stands for exactly one level: "lab/+/+" brings "lab/x/status" but not
    // "lab/x/y/status". Unknown last levels arrive too, and Parse turns them away.
    return std::string(prefix) + "/+/+";
}

std::optional<TopicNames::Parsed> TopicNames::Parse(std::string_view prefix, std::string_view topic) {
    // The size test comes first so that the index is in range. The slash test keeps prefix "lab"
    // from matching "lab2/x/status".
    if (topic.size() <= prefix.size() + 1 || !topic.starts_with(prefix) || topic[prefix.size()] != '/')
        return std::nullopt;
    const std::string_view rest = topic.substr(prefix.size() + 1);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const std::string_view instrument = rest.substr(0, slash);
    // Holds everything after the instrument, so "status/more" matches no kind and is refused.
    const std::string_view kind = rest.substr(slash + 1);
    if (!IsValidInstrument(instrument))
        return std::nullopt;
    for (const Kind candidate : {Kind::Status, Kind::Event, Kind::Online})
        if (kind == KindName(candidate))
            return Parsed{std::string(instrument), candidate};
    return std::nullopt;
}
