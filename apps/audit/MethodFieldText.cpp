/*
 * Turns the JSON Pointer of a method field, and the field's value, into the words the editor's
 * pages use. One static table gives each part of the method file its page, and each field a label
 * and a way of showing its value. Find splits the pointer and looks it up there; Place takes the
 * position from the result, and Value takes the way of showing and sends list codes on to Coded. A
 * pointer the table does not cover is no error: Place falls back to the pointer itself and Value
 * to plain JSON.
 */
#include "apps/audit/MethodFieldText.h"

#include "host/method/ActionType.h"
#include "host/method/CCorvanMirelExternalEvent.h"
#include "host/method/EventType.h"
#include "host/method/MethodChoiceNames.h"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Shown = MethodFieldText::Shown;

// Counted in slashes: a table's field such as /gradientTimetable/2/time has three, a plain one
// such as /mixMethod/mixCycles two. A part with deeper fields would need this raised, or Names
// turns its pointers away before the lookup.
constexpr std::ptrdiff_t kDeepestField = 3;

// A label has a page of its own where one JSON object is spread over several pages:
// pumpInitialConditions holds flow, shown under Initial Conditions, and switch1, shown under
// Initial Events.
struct Label {
    const char* page; // null: the part's own page
    const char* text;
    Shown shown = Shown::AsStored;
};

struct Part {
    const char* page;
    // True for an array of rows, whose pointers carry a row index between part and field; Find
    // expects one more name for these.
    bool rows;
    std::map<std::string, Label> fields;
};

// A row of either pump timetable.
std::map<std::string, Label> TimetableRow() {
    return {{"time", {nullptr, "Time (mins)"}},   {"percentB", {nullptr, "B%"}},
            {"percentC", {nullptr, "C%"}},        {"percentD", {nullptr, "D%"}},
            {"flow", {nullptr, "Flow (ul/min)"}}, {"curve", {nullptr, "Curve"}}};
}

// The method file's parts and fields, labelled as the editor's pages label them.
const std::map<std::string, Part>& Parts() {
    // Built on the first call and kept until the program ends, so Find can hold iterators into it.
    // The keys must match the file's JSON keys exactly, as a field not listed here is shown by its
    // bare pointer.
    static const std::map<std::string, Part> parts{
        {"pumpInitialConditions",
         {"Initial Conditions",
          false,
          {{"flow", {nullptr, "Flow (ul/min)"}},
           {"highPressure", {nullptr, "High Pressure (psi)"}},
           {"lowPressure", {nullptr, "Low Pressure (psi)"}},
           {"runTime", {nullptr, "Run Time (mins)"}},
           {"percentB", {nullptr, "Solvent B (%)"}},
           {"percentC", {nullptr, "Solvent C (%)"}},
           {"solventNameA1", {nullptr, "Solvent Name A1"}},
           {"solventNameA2", {nullptr, "Solvent Name A2"}},
           {"solventNameA3", {nullptr, "Solvent Name A3"}},
           {"solventNameB", {nullptr, "Solvent Name B"}},
           {"solventNameC", {nullptr, "Solvent Name C"}},
           {"auxFlow", {nullptr, "Auxiliary Pump Flow (ul/min)"}},
           {"auxHighPressure", {nullptr, "Auxiliary Pump High Pressure (psi)"}},
           {"auxLowPressure", {nullptr, "Auxiliary Pump Low Pressure (psi)"}},
           {"columnTemperature", {nullptr, "Column Temperature (°C)"}},
           {"columnTemperatureRange", {nullptr, "Column Range (+/-°C)"}},
           {"columnName", {nullptr, "Column Name"}},
           {"selectedSolventA", {nullptr, "Solvent Select", Shown::SolventA}},
           {"pumpSynchronisation", {nullptr, "Pump Synchronisation", Shown::YesNo}},
           {"switch1", {"Initial Events", "Switch 1", Shown::Action}},
           {"switch2", {"Initial Events", "Switch 2", Shown::Action}},
           {"diverter", {"Initial Events", "Diverter", Shown::Action}},
           {"ventValve", {"Initial Events", "Vent Valve", Shown::Action}},
           {"streamSelect", {"Initial Events", "Stream Select", Shown::Action}},
           {"methodType", {"Method Type", "Method Type", Shown::MethodType}},
           {"runEventTable", {"Method Type", "Run Event Table", Shown::YesNo}},
           {"purgeA", {"Method Type", "Purge/Prime Solvent A", Shown::YesNo}},
           {"purgeB", {"Method Type", "Purge/Prime Solvent B", Shown::YesNo}},
           {"purgeC", {"Method Type", "Purge/Prime Solvent C", Shown::YesNo}},
           {"numberOfVolumes", {"Method Type", "Number of Volumes"}},
           {"chartOutput1", {"Chart Recording", "Chart Record 1"}},
           {"chartOutput2", {"Chart Recording", "Chart Record 2"}}}}},
        {"gradientTimetable", {"Gradient", true, TimetableRow()}},
        {"auxiliaryFlowTimetable",
         {"Auxiliary Pump", true,
          // The page shows time, flow and curve; the rows hold the percentages as well.
          TimetableRow()}},
        {"timedEvents",
         {"Timed Events",
          true,
          {{"time", {nullptr, "Time (mins)", Shown::EventTime}},
           {"event", {nullptr, "Event", Shown::Event}},
           {"action", {nullptr, "Action", Shown::Action}},
           {"parameter", {nullptr, "Value"}}}}},
        {"mixMethod",
         {"Mix Method",
          false,
          {{"mixDelay", {nullptr, "Mix Delay (mins)"}},
           {"mixCycles", {nullptr, "Mix Cycles"}},
           {"reagentAPosition", {nullptr, "Reagent A Position"}},
           {"reagentAVolume", {nullptr, "Reagent A Volume (ul)"}},
           {"reagentBPosition", {nullptr, "Reagent B Position"}},
           {"reagentBVolume", {nullptr, "Reagent B Volume (ul)"}}}}},
        {"samplerInitialConditions",
         {"AutoSampler",
          false,
          {{"vialReference", {"Inject", "Vial Reference"}},
           {"injectionVolume", {"Inject", "Injection Volume (ul)"}},
           {"drawSpeed", {nullptr, "Draw Speed", Shown::DrawSpeed}},
           {"injectionType", {nullptr, "Injection Type", Shown::InjectionType}},
           {"flushVolume", {nullptr, "Flush Volume (ul)"}},
           {"washVolume", {nullptr, "Wash Volume (ul)"}},
           {"drawHeight", {nullptr, "Draw Height (mm)"}},
           {"sampleTemperature", {nullptr, "Sample Temperature (°C)"}},
           {"temperatureLimit", {nullptr, "Temperature Limit (°C)"}},
           {"headSpacePressure", {nullptr, "Head Space Pressure", Shown::YesNo}},
           {"airSpaceSegment", {nullptr, "Air Space Segment", Shown::YesNo}},
           {"highEfficiencyMode", {nullptr, "High Efficiency Mode", Shown::YesNo}}}}},
    };
    return parts;
}

// The pointer's names, unescaped; nothing when it is no pointer.
std::optional<std::vector<std::string>> Names(const std::string& path) {
    // No field of a method lies deeper than a table's row; a longer path is none, and is not walked.
    if (std::ranges::count(path, '/') > kDeepestField)
        return std::nullopt;
    // Building the pointer throws when a text that is not empty lacks the leading slash or holds a
    // bad ~ escape.
    try {
        const Json::json_pointer pointer(path);
        std::vector<std::string> names;
        // Names are taken from the pointer's end, so each goes in at the front to restore their
        // order: action, then 3, then timedEvents for /timedEvents/3/action. The empty pointer
        // gives an empty list, not nothing.
        for (Json::json_pointer rest = pointer; !rest.empty(); rest = rest.parent_pointer())
            names.insert(names.begin(), rest.back());
        return names;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// A row's number as the page counts them, from 1; nothing unless it is a small whole number.
std::optional<int> RowNumber(const std::string& name) {
    // At most six digits keep std::stoi from overflowing, and digits alone keep it from throwing
    // or taking a sign. Index 3 becomes row 4; "-" and "1234567" give nothing.
    if (name.empty() || name.size() > 6 || name.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(name) + 1;
}

// Strings lose their JSON quotes here, unlike in the fallback of Value for a path that no page
// shows.
std::string AsStored(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "Yes" : "No";
    // Compact, on one line. The replace handler matters: with the default one, text that is not
    // valid UTF-8 would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The lists' name for an unknown code says which code it was.
std::string Named(const std::string& name, int code) {
    // Without the number, two different unknown codes would read the same in a before and after
    // pair; code 42 gives "Unknown (42)".
    return name == "Unknown" ? name + " (" + std::to_string(code) + ")" : name;
}

} // namespace

// For /timedEvents/3/action the part is a table, so three names are expected, index 3 gives row 4,
// and the result is "Timed Events, row 4, Action" with Shown::Action. For
// /pumpInitialConditions/switch1 the label's own page wins over the part's: "Initial Events,
// Switch 1".
std::optional<MethodFieldText::Field> MethodFieldText::Find(const std::string& path) {
    const std::optional<std::vector<std::string>> names = Names(path);
    // The empty pointer is valid and means the whole document, but it has no first name for the
    // lookups below.
    if (!names || names->empty())
        return std::nullopt;
    // The file's own marks, which no page shows.
    static const std::map<std::string, std::string> fileFields{{"format", "Method File, Format"},
                                                               {"version", "Method File, Version"}};
    if (const auto own = fileFields.find(names->front()); own != fileFields.end() && names->size() == 1)
        return Field{own->second, Shown::AsStored};
    const auto part = Parts().find(names->front());
    // The exact count turns away pointers to a whole part or a whole row, such as
    // /gradientTimetable/2, and guarantees that the middle name read below is the row index.
    if (part == Parts().end() || names->size() != (part->second.rows ? 3u : 2u))
        return std::nullopt;
    const auto label = part->second.fields.find(names->back());
    if (label == part->second.fields.end())
        return std::nullopt;
    std::string place = label->second.page ? label->second.page : part->second.page;
    if (part->second.rows) {
        const std::optional<int> row = RowNumber((*names)[1]);
        if (!row)
            return std::nullopt;
        place += ", row " + std::to_string(*row);
    }
    return Field{place + ", " + label->second.text, label->second.shown};
}

std::string MethodFieldText::Place(const std::string& path) {
    const std::optional<Field> field = Find(path);
    // A text that is no JSON is compared as one value at the empty path; "/" keeps its place from
    // being blank.
    return field ? field->place : path.empty() ? "/" : path;
}

// Value handles AsStored, YesNo and EventTime itself, so the default branch is there for a way of
// showing that has no list of names: it gives the code's digits.
std::string MethodFieldText::Coded(Shown shown, int code) {
    switch (shown) {
    case Shown::Action:
        return Named(ActionTypeName(static_cast<ActionType>(code)).GetStdString(), code);
    case Shown::Event:
        return Named(EventTypeName(static_cast<EventType>(code)).GetStdString(), code);
    case Shown::SolventA:
        return MethodChoiceNames::ByIndex(MethodChoiceNames::solventsA, code);
    case Shown::MethodType:
        return MethodChoiceNames::ByIndex(MethodChoiceNames::methodTypes, code);
    case Shown::DrawSpeed:
        return MethodChoiceNames::ByIndex(MethodChoiceNames::drawSpeeds, code);
    case Shown::InjectionType:
        return MethodChoiceNames::ByIndex(MethodChoiceNames::injectionTypes, code);
    default:
        return std::to_string(code);
    }
}

std::string MethodFieldText::Value(const std::string& path, const std::optional<Json>& value) {
    // An absent field differs from one stored as JSON null, which is shown as "null".
    if (!value)
        return "(none)";
    const std::optional<Field> field = Find(path);
    if (!field)
        return value->dump(-1, ' ', false, Json::error_handler_t::replace);
    const Shown shown = field->shown;
    // These flags may be stored as numbers, where anything but 0 is Yes. A JSON boolean passes on
    // to AsStored, which gives the same two words.
    if (shown == Shown::YesNo && value->is_number_integer())
        return value->get<long long>() != 0 ? "Yes" : "No";
    // Compared as double, so the marker is recognised whether the file holds it as a whole number
    // or with a decimal point. Other times are shown as stored.
    if (shown == Shown::EventTime && value->is_number() &&
        value->get<double>() == static_cast<double>(CCorvanMirelExternalEvent::initTime))
        return "Init";
    const bool coded = shown != Shown::AsStored && shown != Shown::YesNo && shown != Shown::EventTime;
    // The range is tested before the cast to int, which would otherwise turn 5000000000 into some
    // other code; it is shown by its digits instead. A code stored as 2.0 or as a string is not
    // looked up either.
    if (coded && value->is_number_integer() && value->get<long long>() >= INT_MIN &&
        value->get<long long>() <= INT_MAX)
        return Coded(shown, static_cast<int>(value->get<long long>()));
    return AsStored(*value);
}
