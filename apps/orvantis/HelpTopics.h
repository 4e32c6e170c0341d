#pragma once
// The topics of a help file of the plain text form the module's "Inlets.HLP" uses: a topic begins
// with a line "@<number> <title>" and runs to the next one; lines beginning with ";" are comments.
// The file is read afresh for every request and is not trusted: it must be a regular file of at
// most MaxFileSize bytes, and a topic number must be a whole number from 0 to MaxTopic. A topic holds
// at most MaxTopicText bytes of text (a longer one is cut and says so in its last line) and a title
// of at most MaxTitle bytes, whatever the lines of the file are like.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HelpTopic {
    std::uintptr_t number = 0;
    std::string title;
    std::string text; // its lines, each ended by a line feed
};

class HelpTopics {
public:
    static constexpr std::size_t MaxFileSize = 1 << 20;
    static constexpr std::uintptr_t MaxTopic = 99999;
    static constexpr std::size_t MaxTopicText = 64 * 1024;
    static constexpr std::size_t MaxTitle = 200;
    // The contents list no more topics than this.
    static constexpr std::size_t MaxContents = 1000;
    static constexpr const char* CutNote = "[The rest of this topic is too long to be shown.]";

    // The topic of that number in the file; nothing, with `error` saying why, when it is not there.
    static std::optional<HelpTopic> Read(const std::string& path, std::uintptr_t number, std::string& error);
    // The topic of that number in the text of a help file.
    static std::optional<HelpTopic> Find(std::string_view content, std::uintptr_t number);
    // The file's topics in their order, numbers and titles only (a number given twice is the first
    // one's, as Find finds); none, with `error` saying why, when there are none to show.
    static std::vector<HelpTopic> ReadContents(const std::string& path, std::string& error);
    static std::vector<HelpTopic> Contents(std::string_view content);
    // Where a help file named `fileName` is looked for: a bare name beside the module, other paths
    // as given.
    static std::string Locate(const std::string& fileName, const std::string& modulePath);
};
