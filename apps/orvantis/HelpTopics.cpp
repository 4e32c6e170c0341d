/*
 * Finds one numbered topic in a plain text help file. Read checks the file's kind and size, loads
 * it whole, then scans its lines up to the heading after the wanted one; Locate supplies the path
 * for it. A failure comes back as an empty optional with the reason in the error text.
 */
#include "apps/orvantis/HelpTopics.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// "@<number> <title>": the number and the title, or nothing for any other line.
std::optional<HelpTopic> TopicHeading(const std::string& line) {
    if (line.empty() || line.front() != '@')
        return std::nullopt;
    std::uintptr_t number = 0;
    const char* begin = line.data() + 1;
    const char* end = line.data() + line.size();
    const auto [next, fault] = std::from_chars(begin, end, number);
    // The number must follow the "@" directly and end at a space or the line's end: "@12 Flow"
    // gives 12 and "Flow", "@12" an empty title, while "@12x" and "@100000" are ordinary text.
    if (fault != std::errc() || next == begin || number > HelpTopics::MaxTopic ||
        (next != end && *next != ' '))
        return std::nullopt;
    HelpTopic topic;
    topic.number = number;
    topic.title = next == end ? std::string() : std::string(next + 1, end);
    return topic;
}

bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
    std::error_code fault;
    if (!std::filesystem::is_regular_file(path, fault)) {
        error = "no help file " + path;
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, fault);
    if (fault || size > HelpTopics::MaxFileSize) {
        error = "the help file " + path + " is too large";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    // An empty file passes here and ends in Read as a missing topic.
    if (!file) {
        error = "the help file " + path + " cannot be read";
        return false;
    }
    text = content.str();
    return true;
}

} // namespace

std::optional<HelpTopic> HelpTopics::Read(const std::string& path, std::uintptr_t number,
                                          std::string& error) {
    std::string content;
    if (!ReadWholeFile(path, content, error))
        return std::nullopt;
    std::istringstream lines(content);
    std::optional<HelpTopic> found;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == ';')
            continue;
        if (std::optional<HelpTopic> heading = TopicHeading(line)) {
            // Any next heading closes the topic, so of two topics with the same number the first
            // one wins.
            if (found)
                break;
            if (heading->number == number)
                found = std::move(heading);
            continue;
        }
        if (found)
            found->text += line + "\n";
    }
    if (!found) {
        error = "no topic " + std::to_string(number) + " in " + path;
        return std::nullopt;
    }
    // Drops blank lines before the next heading: "A\n\n\n" becomes "A\n".
    while (found->text.size() > 1 && found->text.ends_with("\n\n"))
        found->text.pop_back();
    return found;
}

std::string HelpTopics::Locate(const std::string& fileName, const std::string& modulePath) {
    const std::filesystem::path name(fileName);
    if (name.has_parent_path())
        return fileName;
    return (std::filesystem::path(modulePath).parent_path() / name).string();
}
