#pragma once
// A field of a method file as the editor shows it, for a reviewer of its changes: where it is, by the
// page and the field's label ("Initial Conditions, Flow (ul/min)", "Timed Events, row 4, Action"),
// and its value as that page shows it ("Vent To System", "Yes", "A2"). A path the editor shows nowhere
// (a file that is no method) keeps its JSON Pointer, and its values their JSON.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class MethodFieldText {
public:
    static std::string Place(const std::string& path);
    // "(none)" when the field did not exist.
    static std::string Value(const std::string& path, const std::optional<nlohmann::ordered_json>& value);

    // How a field's value is shown.
    enum class Shown {
        AsStored,
        YesNo,
        Action,
        Event,
        EventTime,
        SolventA,
        MethodType,
        DrawSpeed,
        InjectionType
    };
    struct Field {
        std::string place;
        Shown shown = Shown::AsStored;
    };
    // Nothing when the editor shows no such field.
    static std::optional<Field> Find(const std::string& path);

private:
    static std::string Coded(Shown shown, int code);
};
