/*
 * Turns a text file into messages in file order, after checking its type and size.
 */
#include "apps/fleet/FleetFeed.h"

#include <filesystem>
#include <fstream>
#include <sstream>

std::optional<std::vector<FleetSubscriber::Message>> FleetFeed::Read(const std::string& path,
                                                                     std::string& error) {
    std::error_code code;
    // The error_code forms do not throw. When the size cannot be read, file_size gives the largest
    // possible value, which is refused as too large.
    if (!std::filesystem::is_regular_file(path, code) || std::filesystem::file_size(path, code) > MaxSize) {
        error = path + " is not a regular file of at most 1 MiB";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + " could not be read";
        return std::nullopt;
    }
    std::vector<FleetSubscriber::Message> messages;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        // Only the first blank separates, so JSON payloads keep theirs. A line without a blank is
        // skipped, and one ending in its only blank gives an empty payload.
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos)
            continue;
        messages.push_back({line.substr(0, blank), line.substr(blank + 1), false});
    }
    return messages;
}
