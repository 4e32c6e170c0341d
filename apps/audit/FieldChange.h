#pragma once
// One field of a method file that a save changed: its place in the file's JSON as a JSON Pointer
// ("/pumpInitialCons/flow", "/gradient/2/time") and its value before and after, each absent when the
// field did not exist on that side.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

struct FieldChange {
    std::string path;
    std::optional<nlohmann::ordered_json> before;
    std::optional<nlohmann::ordered_json> after;

    bool operator==(const FieldChange&) const = default;
};
