#pragma once
// Messages from a file instead of a broker: one per line, the topic, one blank, the payload. Empty
// lines and lines starting with '#' are skipped; the file is refused when it is not a regular file
// or larger than MaxSize.

#include "apps/fleet/FleetSubscriber.h"

#include <optional>
#include <string>
#include <vector>

class FleetFeed {
public:
    static constexpr std::size_t MaxSize = 1024 * 1024;

    static std::optional<std::vector<FleetSubscriber::Message>> Read(const std::string& path,
                                                                     std::string& error);
};
