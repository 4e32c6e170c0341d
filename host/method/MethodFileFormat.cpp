/*
 * Converts a method to JSON text and back through shared lists: VisitParts names the parts, the
 * VisitFields overloads name the fields, and JsonWriter or JsonReader is the visitor that moves
 * one value at a time. Write fills a root object part by part and dumps it at the end; Read parses
 * the text, checks the header and then fills the parts in the same order. Tables go through row
 * helpers, while the other parts are handled as one object. Both directions stop at the first part
 * with a problem.
 */
#include "host/method/MethodFileFormat.h"

#include "host/method/CorvanMirelMethod.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <concepts>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace {

using Json = nlohmann::ordered_json;

// The fields of each part, named as the file names them; one list serves writing and reading.
template <typename Self, typename Part>
concept PartOf = std::same_as<std::remove_const_t<Self>, Part>;

// Self is deduced as const when writing and as non-const when reading, so the visitor gets values
// to store or references to fill. The names are the stored format: after a name is added or
// changed, files written before are refused, because JsonReader requires each listed field.
template <PartOf<PumpInitialCons> Self, typename Visitor> void VisitFields(Self& part, Visitor& visit) {
    visit("flow", part.flow);
    visit("highPressure", part.highPressure);
    visit("lowPressure", part.lowPressure);
    visit("runTime", part.runTime);
    visit("percentB", part.percentB);
    visit("percentC", part.percentC);
    visit("solventNameA1", part.solventNameA1);
    visit("solventNameA2", part.solventNameA2);
    visit("solventNameA3", part.solventNameA3);
    visit("solventNameB", part.solventNameB);
    visit("solventNameC", part.solventNameC);
    visit("auxFlow", part.auxFlow);
    visit("auxHighPressure", part.auxHighPressure);
    visit("auxLowPressure", part.auxLowPressure);
    visit("columnTemperature", part.columnTemperature);
    visit("columnTemperatureRange", part.columnTemperatureRange);
    visit("columnName", part.columnName);
    visit("selectedSolventA", part.selectedSolventA);
    visit("pumpSynchronisation", part.pumpSynchronisation);
    visit("switch1", part.switch1);
    visit("switch2", part.switch2);
    visit("diverter", part.diverter);
    visit("ventValve", part.ventValve);
    visit("streamSelect", part.streamSelect);
    visit("methodType", part.methodType);
    visit("runEventTable", part.runEventTable);
    visit("purgeA", part.purgeA);
    visit("purgeB", part.purgeB);
    visit("purgeC", part.purgeC);
    visit("numberOfVolumes", part.numberOfVolumes);
    visit("chartOutput1", part.chartOutput1);
    visit("chartOutput2", part.chartOutput2);
}

template <PartOf<GradTimeTableEntry> Self, typename Visitor> void VisitFields(Self& row, Visitor& visit) {
    visit("time", row.time);
    visit("percentB", row.percentB);
    visit("percentC", row.percentC);
    visit("percentD", row.percentD);
    visit("flow", row.flow);
    visit("curve", row.curve);
}

template <PartOf<MixMethod> Self, typename Visitor> void VisitFields(Self& part, Visitor& visit) {
    visit("mixDelay", part.mixDelay);
    visit("mixCycles", part.mixCycles);
    visit("reagentAPosition", part.reagentAPosition);
    visit("reagentAVolume", part.reagentAVolume);
    visit("reagentBPosition", part.reagentBPosition);
    visit("reagentBVolume", part.reagentBVolume);
}

// On a const event the accessors return values, on a mutable one references, so this list also
// serves both directions.
template <PartOf<CCorvanMirelExternalEvent> Self, typename Visitor>
void VisitFields(Self& event, Visitor& visit) {
    visit("time", event.Time());
    visit("event", event.Event());
    visit("action", event.Action());
    visit("parameter", event.Parameter());
}

template <PartOf<SamplerInitialCons> Self, typename Visitor> void VisitFields(Self& part, Visitor& visit) {
    visit("vialReference", part.vialReference);
    visit("drawSpeed", part.drawSpeed);
    visit("injectionType", part.injectionType);
    visit("injectionVolume", part.injectionVolume);
    visit("flushVolume", part.flushVolume);
    visit("washVolume", part.washVolume);
    visit("drawHeight", part.drawHeight);
    visit("sampleTemperature", part.sampleTemperature);
    visit("temperatureLimit", part.temperatureLimit);
    visit("headSpacePressure", part.headSpacePressure);
    visit("airSpaceSegment", part.airSpaceSegment);
    visit("highEfficiencyMode", part.highEfficiencyMode);
}

// Table rows, one access for both kinds of table.
GradTimeTableEntry RowOf(const PumpGradient& table, int index) {
    // Needs an index below RowCount, as the pointer is used without a check.
    return *table.TableEntry(index);
}
CCorvanMirelExternalEvent RowOf(const CCorvanMirelExternalEventTable& table, int index) {
    CCorvanMirelExternalEvent event;
    table.GetTableEntry(index, event);
    return event;
}
void AddRow(PumpGradient& table, const GradTimeTableEntry& row) {
    table.AddEntry(row);
}
void AddRow(CCorvanMirelExternalEventTable& table, const CCorvanMirelExternalEvent& row) {
    table.AddTableEntry(row);
}
template <typename Table> int RowCount(const Table& table) {
    // numberOfEntries can be set from outside the table, so it is limited to the rows there can
    // be; -1 counts as 0.
    return std::clamp(table.numberOfEntries, 0, Table::maxEntries);
}

// A real as the shortest number that reads back as the same float; non-finite values as text.
Json FloatToJson(float value) {
    // JSON has no numbers for NaN and the infinities, so they are stored as the words
    // ReadNonFinite accepts.
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    char buffer[64];
    // Widened directly to double, 0.1f would be stored as 0.10000000149011612. Its shortest text
    // "0.1", parsed as a double, is stored as 0.1 and still narrows to the same float.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    std::from_chars(buffer, written.ptr, shortest);
    // The largest float has the shortest text 3.4028235e+38, which as a double lies just above
    // FLT_MAX. JsonReader would refuse that, so the exactly widened value is written instead.
    const bool readsBack = std::fabs(shortest) <= FLT_MAX && static_cast<float>(shortest) == value;
    return readsBack ? shortest : static_cast<double>(value);
}

// The part being written or read, and the first field found wrong in it.
class FieldReport {
public:
    bool Ok() const { return m_ok; }

protected:
    FieldReport(std::string path, CString& error)
        : m_path(std::move(path))
        , m_error(error) {}

    // Keeps the first problem; later calls leave the message alone. For a table row it reads like
    // "field 'timedEvents[2].time' is missing".
    void Fail(const char* name, const char* problem) {
        if (m_ok)
            m_error = CString("field '" + m_path + "." + name + "' " + problem);
        m_ok = false;
    }

private:
    std::string m_path;
    CString& m_error;
    bool m_ok = true;
};

class JsonWriter : public FieldReport {
public:
    JsonWriter(std::string path, CString& error)
        : FieldReport(std::move(path), error) {}

    void operator()(const char* name, float value) { m_object[name] = FloatToJson(value); }
    void operator()(const char* name, int value) { m_object[name] = value; }
    void operator()(const char* name, ActionType value) { m_object[name] = static_cast<int>(value); }
    void operator()(const char* name, EventType value) { m_object[name] = static_cast<int>(value); }
    void operator()(const char* name, const CString& value) {
        const Json text = value.GetStdString();
        // dump throws on text that is not UTF-8. Trying it here lets the error name the field; the
        // final dump in Write has no handler for that exception.
        try {
            (void)text.dump();
        } catch (const Json::type_error&) {
            Fail(name, "is not valid UTF-8 text");
        }
        m_object[name] = text;
    }

    // Moves the object out, so it is called once, after the last field. Ok still answers
    // afterwards.
    Json Take() { return std::move(m_object); }

private:
    Json m_object = Json::object();
};

class JsonReader : public FieldReport {
public:
    JsonReader(const Json& object, std::string path, CString& error)
        : FieldReport(std::move(path), error)
        , m_object(object) {}

    void operator()(const char* name, float& value) {
        const Json* field = Field(
            name, [](const Json& json) { return json.is_number() || json.is_string(); }, "is not a number");
        if (field == nullptr)
            return;
        if (field->is_string()) {
            ReadNonFinite(name, field->get_ref<const std::string&>(), value);
            return;
        }
        const double number = field->get<double>();
        // Tested as a double, before narrowing: 1e39 fits a double but no finite float, and is
        // refused here.
        if (!(std::fabs(number) <= FLT_MAX)) {
            Fail(name, "is out of range");
            return;
        }
        value = static_cast<float>(number);
    }
    void operator()(const char* name, int& value) {
        const Json* field = Field(
            name, [](const Json& json) { return json.is_number_integer(); }, "is not a whole number");
        if (field == nullptr)
            return;
        // The library holds whole numbers as signed or unsigned 64-bit values, and each kind is
        // compared in its own type. So 4294967295 is refused as out of range instead of wrapping
        // to -1.
        const bool fits = field->is_number_unsigned()
                              ? field->get<unsigned long long>() <= INT_MAX
                              : field->get<long long>() >= INT_MIN && field->get<long long>() <= INT_MAX;
        if (!fits) {
            Fail(name, "is out of range");
            return;
        }
        value = field->get<int>();
    }
    // Goes through the int reader and starts from the present code, so a failed read puts the same
    // value back. The code is not compared with the enumerators: an unlisted one such as 99 is
    // stored as read.
    template <typename Code>
    requires std::is_enum_v<Code>
    void operator()(const char* name, Code& value) {
        int code = static_cast<int>(value);
        (*this)(name, code);
        value = static_cast<Code>(code);
    }
    void operator()(const char* name, CString& value) {
        const Json* field = Field(
            name, [](const Json& json) { return json.is_string(); }, "is not a text");
        if (field != nullptr)
            value = CString(field->get<std::string>());
    }

private:
    // The field when it is there and of the kind wanted; nothing, and the problem noted, otherwise.
    template <typename IsKind> const Json* Field(const char* name, IsKind isKind, const char* notOfKind) {
        // After the first problem the remaining fields keep their values, though VisitFields still
        // runs to its end.
        if (!Ok())
            return nullptr;
        const auto found = m_object.find(name);
        if (found == m_object.end()) {
            Fail(name, "is missing");
            return nullptr;
        }
        if (!isKind(*found)) {
            Fail(name, notOfKind);
            return nullptr;
        }
        return &*found;
    }
    // Any text but these three is refused, a quoted number such as "1.5" included.
    void ReadNonFinite(const char* name, const std::string& text, float& value) {
        if (text == "nan")
            value = NAN;
        else if (text == "inf" || text == "-inf")
            value = text == "inf" ? INFINITY : -INFINITY;
        else
            Fail(name, "is not a number");
    }

    // Held by reference, so the parsed document has to outlive the reader.
    const Json& m_object;
};

// path serves the messages only. out is assigned even when a field failed, so callers must go by
// the result.
template <typename Part>
bool WriteObject(const Part& part, const std::string& path, Json& out, CString& error) {
    JsonWriter writer(path, error);
    VisitFields(part, writer);
    out = writer.Take();
    return writer.Ok();
}

template <typename Part>
bool ReadObject(const Json& in, const std::string& path, Part& part, CString& error) {
    // Without this test, a number or a list in place of the object would be reported as a missing
    // first field.
    if (!in.is_object()) {
        error = CString("'" + path + "' is not a group of fields");
        return false;
    }
    JsonReader reader(in, path, error);
    VisitFields(part, reader);
    return reader.Ok();
}

// Rows count from 0 in messages, so "[2]" is the third row.
std::string RowPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

template <typename Table>
bool WriteRows(const Table& table, const std::string& path, Json& out, CString& error) {
    // Set before the loop, so an empty table is stored as [] and not as null, which ReadRows would
    // refuse.
    out = Json::array();
    for (int index = 0; index < RowCount(table); ++index) {
        Json row;
        if (!WriteObject(RowOf(table, index), RowPath(path, static_cast<std::size_t>(index)), row, error))
            return false;
        out.push_back(std::move(row));
    }
    return true;
}

template <typename Table>
bool ReadRows(const Json& in, const std::string& path, Table& table, CString& error) {
    if (!in.is_array()) {
        error = CString("'" + path + "' is not a list of rows");
        return false;
    }
    // Checked before any row is added, so the count test below need not consider a full table.
    if (in.size() > static_cast<std::size_t>(Table::maxEntries)) {
        error = CString("'" + path + "' has " + std::to_string(in.size()) + " rows; at most " +
                        std::to_string(Table::maxEntries) + " are allowed");
        return false;
    }
    using Row = decltype(RowOf(table, 0));
    table.numberOfEntries = 0;
    for (std::size_t index = 0; index < in.size(); ++index) {
        const std::string rowPath = RowPath(path, index);
        Row row;
        if (!ReadObject(in[index], rowPath, row, error))
            return false;
        // Two Switch 1 events at 5.00 leave the count at 1 after the second AddRow, and the file
        // is refused. Switch 1 and Switch 2 at 5.00 raise it to 2 and are both kept.
        const int countBefore = table.numberOfEntries;
        AddRow(table, row);
        // A row that replaced another would lose the earlier one.
        if (table.numberOfEntries == countBefore) {
            error = CString("'" + rowPath + "' repeats the time of an earlier row");
            return false;
        }
    }
    return true;
}

// The parts in the order of the method, each under its name in the file.
template <typename Visitor> bool VisitParts(Visitor visit) {
    // && stops at the first visit that answers false, so the error it set is not overwritten.
    // visit gets a pointer to member instead of a part, which lets this one list serve the const
    // method being written and the one being filled.
    return visit("pumpInitialConditions", &CorvanMirelMethod::pumpInitialCons) &&
           visit("gradientTimetable", &CorvanMirelMethod::pumpGradient) &&
           visit("auxiliaryFlowTimetable", &CorvanMirelMethod::auxPumpGradient) &&
           visit("mixMethod", &CorvanMirelMethod::mixMethod) &&
           visit("timedEvents", &CorvanMirelMethod::eventTable) &&
           visit("samplerInitialConditions", &CorvanMirelMethod::samplerInitialCons);
}

// Tells the two stored shapes apart at compile time: a part with a numberOfEntries member is a
// list of rows, any other is one object.
template <typename Part> constexpr bool isTable = requires(Part part) {
    part.numberOfEntries;
};

// "[json.exception.parse_error.101] parse error at ..." without the library's tag.
std::string WithoutTag(const std::string& message) {
    const std::size_t tagEnd = message.find("] ");
    return tagEnd == std::string::npos ? message : message.substr(tagEnd + 2);
}

// The format name is tested before the version, so some other JSON document is reported as not
// being a method file and not as a wrong version.
bool ReadHeader(const Json& root, CString& error) {
    const auto format = root.is_object() ? root.find("format") : root.end();
    if (!root.is_object() || format == root.end() || *format != MethodFileFormat::formatName) {
        error = "the file is not a Corvan Mirel method file";
        return false;
    }
    const auto version = root.find("version");
    // The kind of number matters: 1.0 is refused here, although it would compare equal to 1 below.
    if (version == root.end() || !version->is_number_integer()) {
        error = "the method file has no version number";
        return false;
    }
    if (*version != MethodFileFormat::version) {
        error = CString("the method file has version " + version->dump() + "; only version " +
                        std::to_string(MethodFileFormat::version) + " can be read");
        return false;
    }
    return true;
}

CString Damaged(const std::string& detail) {
    return CString("the file is damaged, truncated or not a method file (" + detail + ")");
}

// Parts are looked up by name, so their order in the file does not matter and members with unknown
// names are ignored.
bool ReadRoot(const Json& root, CorvanMirelMethod& method, CString& error) {
    if (!ReadHeader(root, error))
        return false;
    return VisitParts([&](const char* name, auto member) {
        auto& part = *(method.*member);
        const auto in = root.find(name);
        if (in == root.end()) {
            error = CString("the method file has no '" + std::string(name) + "'");
            return false;
        }
        if constexpr (isTable<std::remove_cvref_t<decltype(part)>>)
            return ReadRows(*in, name, part, error);
        else
            return ReadObject(*in, name, part, error);
    });
}

} // namespace

// text is assigned only after every part succeeded; on failure the caller's string is unchanged.
BOOL MethodFileFormat::Write(const CorvanMirelMethod& method, std::string& text, CString& error) {
    Json root = Json::object();
    root["format"] = formatName;
    root["version"] = version;
    const bool written = VisitParts([&](const char* name, auto member) {
        // The public pointers lead to non-const parts even in a const method; const auto& makes
        // the part read-only here.
        const auto& part = *(method.*member);
        // ordered_json keeps its members in a vector, so this reference holds only until the next
        // part is added to root.
        Json& out = root[name];
        if constexpr (isTable<std::remove_cvref_t<decltype(part)>>)
            return WriteRows(part, name, out, error);
        else
            return WriteObject(part, name, out, error);
    });
    if (!written)
        return FALSE;
    text = root.dump(2) + "\n";
    return TRUE;
}

BOOL MethodFileFormat::Read(const std::string& text, CorvanMirelMethod& method, CString& error) {
    // The parser would take a zero byte for the end of the text and ignore whatever follows it.
    if (text.find('\0') != std::string::npos) {
        error = Damaged("it holds a zero byte");
        return FALSE;
    }
    // Whatever the library throws, for a number out of range as for a syntax error, is a refusal.
    try {
        return ReadRoot(Json::parse(text), method, error) ? TRUE : FALSE;
    } catch (const Json::exception& failure) {
        // Json::exception derives from std::exception, so its handler has to come first for the
        // tag to be removed.
        error = Damaged(WithoutTag(failure.what()));
    } catch (const std::exception& failure) {
        error = CString("the method file cannot be read (" + std::string(failure.what()) + ")");
    }
    return FALSE;
}
