#include "apps/orvantis/HelpTopics.h"

#include "platform/system/RegularFileReader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>

namespace {

// The room left in a topic for `line`: all of it, or as much as fits, cut before a character's
// continuation bytes so that the text stays whole characters.
std::string_view Fitting(std::string_view line, std::size_t room) {
    if (line.size() <= room)
        return line;
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
        --cut;
    return line.substr(0, cut);
}

// "@<number> <title>": the number and the title, or nothing for any other line.
std::optional<HelpTopic> TopicHeading(std::string_view line) {
    if (line.empty() || line.front() != '@')
        return std::nullopt;
    std::uintptr_t number = 0;
    const char* begin = line.data() + 1;
    const char* end = line.data() + line.size();
    const auto [next, fault] = std::from_chars(begin, end, number);
    if (fault != std::errc() || next == begin || number > HelpTopics::MaxTopic ||
        (next != end && *next != ' '))
        return std::nullopt;
    HelpTopic topic;
    topic.number = number;
    if (next != end)
        topic.title = Fitting(std::string_view(next + 1, end), HelpTopics::MaxTitle);
    return topic;
}

// Adds a line to the topic's text while it has room; false once the topic is full.
bool Append(HelpTopic& topic, std::string_view line) {
    const std::size_t room = HelpTopics::MaxTopicText - topic.text.size();
    const std::string_view fitting = Fitting(line, room > 0 ? room - 1 : 0);
    if (fitting.size() < line.size() || room == 0) {
        topic.text.append(fitting).append("\n").append(HelpTopics::CutNote).append("\n");
        return false;
    }
    topic.text.append(line).append("\n");
    return true;
}

// Hands each line of the content, without its line end, to `take` until that answers false; comment
// lines are left out.
template <class Take> void ForEachLine(std::string_view content, Take take) {
    for (std::string_view rest = content; !rest.empty();) {
        const std::size_t lineEnd = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, lineEnd);
        rest.remove_prefix(std::min(lineEnd + 1, rest.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() && line.front() == ';')
            continue;
        if (!take(line))
            return;
    }
}

std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
    std::string content;
    std::string reason;
    // Opened once, without waiting, and only as a regular file: whatever is at the path may change.
    if (!RegularFileReader::Read(path, HelpTopics::MaxFileSize, content, reason)) {
        error = "no help file to read: " + reason;
        return std::nullopt;
    }
    return content;
}

} // namespace

std::optional<HelpTopic> HelpTopics::Read(const std::string& path, std::uintptr_t number,
                                          std::string& error) {
    const std::optional<std::string> content = ReadFile(path, error);
    if (!content)
        return std::nullopt;
    std::optional<HelpTopic> found = Find(*content, number);
    if (!found)
        error = "no topic " + std::to_string(number) + " in " + path;
    return found;
}

std::optional<HelpTopic> HelpTopics::Find(std::string_view content, std::uintptr_t number) {
    std::optional<HelpTopic> found;
    ForEachLine(content, [&](std::string_view line) {
        if (std::optional<HelpTopic> heading = TopicHeading(line)) {
            if (found)
                return false;
            if (heading->number == number)
                found = std::move(heading);
            return true;
        }
        return !found || Append(*found, line);
    });
    if (!found)
        return std::nullopt;
    while (found->text.size() > 1 && found->text.ends_with("\n\n"))
        found->text.pop_back();
    return found;
}

std::vector<HelpTopic> HelpTopics::Contents(std::string_view content) {
    std::vector<HelpTopic> topics;
    ForEachLine(content, [&](std::string_view line) {
        std::optional<HelpTopic> heading = TopicHeading(line);
        const bool known = heading && std::ranges::any_of(topics, [&](const HelpTopic& topic) {
                               return topic.number == heading->number;
                           });
        if (heading && !known)
            topics.push_back(std::move(*heading));
        return topics.size() < MaxContents;
    });
    return topics;
}

std::vector<HelpTopic> HelpTopics::ReadContents(const std::string& path, std::string& error) {
    const std::optional<std::string> content = ReadFile(path, error);
    std::vector<HelpTopic> topics = content ? Contents(*content) : std::vector<HelpTopic>{};
    if (content && topics.empty())
        error = "no topics in " + path;
    return topics;
}

std::string HelpTopics::Locate(const std::string& fileName, const std::string& modulePath) {
    const std::filesystem::path name(fileName);
    if (name.has_parent_path())
        return fileName;
    return (std::filesystem::path(modulePath).parent_path() / name).string();
}
