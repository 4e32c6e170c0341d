/*
 * Compares two versions of a method file as JSON trees and lists the places where they differ.
 * Compare walks both sides together, building the JSON Pointer as it goes down, with a null
 * pointer standing for a side that lacks the field. Where the kinds differ, or neither side has
 * members to go into, it stops and records the place if the values are unequal.
 */
#include "apps/audit/MethodChanges.h"

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

// "a/b~c" becomes "a~1b~0c", so a slash in a key is not taken for a step in the path.
std::string Escaped(const std::string& key) {
    std::string escaped;
    for (const char c : key) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return escaped;
}

const Json* Member(const Json* object, const std::string& key) {
    if (object == nullptr || !object->is_object())
        return nullptr;
    const auto found = object->find(key);
    return found == object->end() ? nullptr : &*found;
}

const Json* Row(const Json* array, std::size_t index) {
    if (array == nullptr || !array->is_array() || index >= array->size())
        return nullptr;
    return &(*array)[index];
}

std::optional<Json> ValueOf(const Json* value) {
    return value == nullptr ? std::nullopt : std::optional<Json>(*value);
}

} // namespace

// Text that is no JSON becomes a JSON string, so two such files still compare, as whole texts.
Json MethodChanges::Parsed(const std::string& text) {
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

std::vector<FieldChange> MethodChanges::Between(const std::string* before, const std::string& after) {
    if (before == nullptr)
        return Between(nullptr, Parsed(after));
    const Json old = Parsed(*before);
    return Between(&old, Parsed(after));
}

std::vector<FieldChange> MethodChanges::Between(const Json* before, const Json& after) {
    std::vector<FieldChange> changes;
    Compare("", before, &after, changes);
    return changes;
}

// Empty objects and arrays count as leaves; otherwise a field added as [] would have no members to
// visit and go unrecorded.
bool MethodChanges::IsContainer(const Json* value) {
    return value != nullptr && (value->is_object() || value->is_array()) && !value->empty();
}

void MethodChanges::Compare(const std::string& path, const Json* before, const Json* after,
                            std::vector<FieldChange>& changes) {
    // An absent side fits any kind. 1 and 1.0 differ in type but compare equal, so they give no
    // change.
    const bool sameKind = before == nullptr || after == nullptr || before->type() == after->type();
    if (!sameKind || (!IsContainer(before) && !IsContainer(after))) {
        if (before == nullptr || after == nullptr || *before != *after)
            changes.push_back({path, ValueOf(before), ValueOf(after)});
        return;
    }
    const Json& shape = IsContainer(after) ? *after : *before;
    if (shape.is_array()) {
        // Row gives null past the end. A row put in front shifts the rest: [5,6] to [4,5,6] gives
        // changes at 0, 1 and 2.
        const std::size_t rows = std::max(before ? before->size() : 0, after ? after->size() : 0);
        for (std::size_t i = 0; i < rows; ++i)
            Compare(path + "/" + std::to_string(i), Row(before, i), Row(after, i), changes);
        return;
    }
    if (after != nullptr)
        for (const auto& [key, value] : after->items())
            Compare(path + "/" + Escaped(key), Member(before, key), &value, changes);
    // Keys on both sides were compared above, so this pass takes those missing from the new file.
    if (before != nullptr)
        for (const auto& [key, value] : before->items())
            if (Member(after, key) == nullptr)
                Compare(path + "/" + Escaped(key), &value, nullptr, changes);
}
