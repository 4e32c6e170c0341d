/*
 * Turns an audit entry into its one line of JSON and back. ToLine adds the keys in a fixed order,
 * which the ordered JSON type keeps, so equal entries give the same bytes and the hash taken over
 * the line stays stable. FromLine parses a line and passes its fields through the small readers,
 * each of which returns false and fills in the reason on a bad value. The first failure ends the
 * reading, so the reason names one fault.
 */
#include "apps/audit/AuditEntry.h"

#include <cctype>

namespace {

using Json = nlohmann::ordered_json;

// Counted in bytes, not characters, and applied to each text that ReadText takes, the hashes and
// the time among them. The field paths inside "changes" are read without it.
constexpr std::size_t maxNameLength = 4096;

// Lower case only: hashes are compared as plain strings, so the same hash in capitals would match
// nothing.
bool IsHash(const std::string& text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// "YYYY-MM-DDTHH:MM:SSZ"
bool IsUtcTime(const std::string& text) {
    // A 'd' stands for one digit, any other character for itself. Only the shape is checked, not
    // the ranges, so the "0000-00-00T00:00:00Z" that the writer falls back on is accepted too.
    static constexpr std::string_view pattern = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The cast matters: isdigit is undefined for the negative values a plain char can hold for
        // bytes above 127.
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i])
            return false;
    }
    return true;
}

bool ReadText(const Json& object, const char* key, std::string& value, std::string& reason) {
    const auto found = object.find(key);
    // The type is tested first because get_ref throws on anything but a string; the length is then
    // measured by reference, before the text is copied.
    if (found == object.end() || !found->is_string() ||
        found->get_ref<const std::string&>().size() > maxNameLength) {
        reason = std::string("its \"") + key + "\" is missing or not a short text";
        return false;
    }
    value = found->get<std::string>();
    return true;
}

bool ReadHash(const Json& object, const char* key, std::string& value, std::string& reason) {
    if (!ReadText(object, key, value, reason))
        return false;
    if (!IsHash(value)) {
        reason = std::string("its \"") + key + "\" is not a SHA-256 in hex";
        return false;
    }
    return true;
}

bool ReadFlag(const Json& object, const char* key, bool absent, bool& value, std::string& reason) {
    const auto found = object.find(key);
    // A missing flag takes the value of `absent`, which has to match the case in which ToLine
    // leaves the flag out; a flag of another type is refused rather than defaulted.
    if (found != object.end() && !found->is_boolean()) {
        reason = std::string("its \"") + key + "\" is not true or false";
        return false;
    }
    value = found == object.end() ? absent : found->get<bool>();
    return true;
}

bool ReadChanges(const Json& object, std::vector<FieldChange>& changes, std::string& reason) {
    const auto found = object.find("changes");
    if (found == object.end() || !found->is_array()) {
        reason = "its \"changes\" is missing or not a list";
        return false;
    }
    for (const Json& change : *found) {
        // Only an object may be searched by key, so any other element skips the search and is
        // refused by the test below.
        const auto field = change.is_object() ? change.find("field") : change.end();
        if (!change.is_object() || field == change.end() || !field->is_string()) {
            reason = "a change names no field";
            return false;
        }
        FieldChange read{field->get<std::string>(), std::nullopt, std::nullopt};
        // Presence decides, not the value: "old":null yields a before that holds JSON null, while
        // a missing "old" leaves it empty, meaning the field did not exist.
        if (const auto old = change.find("old"); old != change.end())
            read.before = *old;
        if (const auto now = change.find("new"); now != change.end())
            read.after = *now;
        changes.push_back(std::move(read));
    }
    return true;
}

} // namespace

std::string AuditEntry::ToLine() const {
    Json line;
    line["entry"] = number;
    line["previous"] = previous;
    line["time"] = time;
    line["user"] = user;
    if (method)
        line["method"] = *method;
    if (before)
        line["before"] = *before;
    line["after"] = after;
    Json list = Json::array();
    for (const FieldChange& change : changes) {
        Json item;
        item["field"] = change.path;
        if (change.before)
            item["old"] = *change.before;
        if (change.after)
            item["new"] = *change.after;
        list.push_back(std::move(item));
    }
    // Written even when the list is empty, since ReadChanges refuses an entry without it.
    line["changes"] = std::move(list);
    if (reason)
        line["reason"] = *reason;
    if (outside)
        line["outside"] = true;
    if (!changesKnown)
        line["changesKnown"] = false;
    // Text that is not UTF-8 is written with replacement characters: a save must not fail on it.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<AuditEntry> AuditEntry::FromLine(const std::string& line, std::string& reason) {
    // With exceptions switched off, a syntax error comes back as a discarded value instead of
    // being thrown.
    const Json parsed = Json::parse(line, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        reason = "it is not a JSON object";
        return std::nullopt;
    }
    AuditEntry entry;
    const auto number = parsed.find("entry");
    // The type test keeps out 2.0 and "2"; numbering starts at 1, so 0 is refused as well.
    if (number == parsed.end() || !number->is_number_integer() || number->get<long long>() < 1) {
        reason = "its \"entry\" is not a positive whole number";
        return std::nullopt;
    }
    entry.number = number->get<long long>();
    if (!ReadHash(parsed, "previous", entry.previous, reason) ||
        !ReadText(parsed, "time", entry.time, reason) || !ReadText(parsed, "user", entry.user, reason) ||
        !ReadHash(parsed, "after", entry.after, reason) || !ReadChanges(parsed, entry.changes, reason))
        return std::nullopt;
    if (!IsUtcTime(entry.time)) {
        reason = "its \"time\" is not a UTC time (YYYY-MM-DDTHH:MM:SSZ)";
        return std::nullopt;
    }
    if (!ReadFlag(parsed, "outside", false, entry.outside, reason) ||
        !ReadFlag(parsed, "changesKnown", true, entry.changesKnown, reason))
        return std::nullopt;
    // The optional fields may be absent, but one that is present and malformed makes the whole
    // line invalid.
    std::string text;
    if (parsed.contains("method")) {
        if (!ReadText(parsed, "method", text, reason))
            return std::nullopt;
        entry.method = text;
    }
    if (parsed.contains("reason")) {
        if (!ReadText(parsed, "reason", text, reason))
            return std::nullopt;
        entry.reason = text;
    }
    if (parsed.contains("before")) {
        if (!ReadHash(parsed, "before", text, reason))
            return std::nullopt;
        entry.before = text;
    }
    return entry;
}
