// A help file as anyone may have put it beside the module: the first two bytes choose the topic asked
// for, the rest is the file's text. Whatever the text, the topic found holds no more than its limits
// and never runs into the next topic.

#include "apps/orvantis/HelpTopics.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Whether the reader itself would take the line as a topic heading.
bool IsHeading(std::string_view line) {
    std::uintptr_t number = 0;
    if (line.size() < 2 || line[0] != '@' ||
        std::from_chars(line.data() + 1, line.data() + line.size(), number).ec != std::errc())
        return false;
    // The reader takes one carriage return off a line's end: the line as it was tested had one more.
    return HelpTopics::Find(std::string(line) + "\r", number).has_value();
}

// A line of the topic's text that is a heading: the topic ran into the next one. The line a cut
// topic ends with is a piece of one and may look like anything.
bool RunsIntoAHeading(std::string_view text) {
    const std::string cutEnding = std::string("\n") + HelpTopics::CutNote + "\n";
    if (text.ends_with(cutEnding)) {
        text.remove_suffix(cutEnding.size());
        text = text.substr(0, text.rfind('\n') == std::string_view::npos ? 0 : text.rfind('\n'));
    }
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (IsHeading(text.substr(0, end)))
            return true;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::uintptr_t number = (data[0] | (data[1] << 8)) % (HelpTopics::MaxTopic + 2);
    const std::string_view content(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::optional<HelpTopic> topic = HelpTopics::Find(content, number);
    if (!topic)
        return 0;
    const std::size_t textLimit = HelpTopics::MaxTopicText + std::string_view(HelpTopics::CutNote).size() + 2;
    if (topic->number != number || topic->title.size() > HelpTopics::MaxTitle ||
        topic->text.size() > textLimit || RunsIntoAHeading(topic->text))
        std::abort();
    return 0;
}
