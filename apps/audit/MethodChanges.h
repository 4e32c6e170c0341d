#pragma once
// What a save changed in a method file: every leaf field whose value differs between the old and the
// new file, in the new file's order, then the fields that went away. Objects are compared key by key and
// arrays row by row, so a field keeps its path from save to save. A text that is no JSON is compared as
// one value at the path "".

#include "apps/audit/FieldChange.h"

#include <string>
#include <vector>

class MethodChanges {
public:
    // `before` is null when there was no file before.
    static std::vector<FieldChange> Between(const std::string* before, const std::string& after);
    static std::vector<FieldChange> Between(const nlohmann::ordered_json* before,
                                            const nlohmann::ordered_json& after);
    // The file's JSON, or the whole text as one value when it is no JSON.
    static nlohmann::ordered_json Parsed(const std::string& text);

private:
    static void Compare(const std::string& path, const nlohmann::ordered_json* before,
                        const nlohmann::ordered_json* after, std::vector<FieldChange>& changes);
    static bool IsContainer(const nlohmann::ordered_json* value);
};
