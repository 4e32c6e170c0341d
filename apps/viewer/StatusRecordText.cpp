/*
 * Reads "field=value" text into a status record. Apply skips blanks, has NextAssignment cut out
 * one name and value, looks the name up in a table of member pointers, and lets the member's type
 * select the Assign overload that parses the value. This repeats until the text ends or a problem
 * is found, which is returned as a message for the user. No state is kept between calls.
 */
#include "StatusRecordText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <variant>

namespace {

using R = CCorvanMirelStatus;
using FieldMember = std::variant<std::int32_t R::*, float R::*, StatusTextField R::*>;

// Ties the name typed by the user to the member it sets. The variant's alternative tells the
// field's type, so the table needs no separate type column.
struct NamedField {
    const char* name;
    FieldMember member;
};

// The array size must equal the number of entries: a smaller one does not compile, and a larger
// one leaves entries with a null name, which the lookup would then read. The order here is the
// order in which FieldNames lists them.
constexpr std::array<NamedField, 37> kFields{{
    {"running", &R::running},
    {"postRunning", &R::postRunning},
    {"notReady", &R::notReady},
    {"error", &R::error},
    {"notReadyInfo", &R::notReadyInfo},
    {"errorInfo", &R::errorInfo},
    {"statusInfo", &R::statusInfo},
    {"stopText", &R::stopText},
    {"spareText1", &R::spareText1},
    {"spareText2", &R::spareText2},
    {"time", &R::time},
    {"purgePrime", &R::purgePrime},
    {"injectCycle", &R::injectCycle},
    {"sampleTemperature", &R::sampleTemperature},
    {"flow", &R::flow},
    {"auxFlow", &R::auxFlow},
    {"percentA", &R::percentA},
    {"percentB", &R::percentB},
    {"percentC", &R::percentC},
    {"percentD", &R::percentD},
    {"pressure", &R::pressure},
    {"spareFloat1", &R::spareFloat1},
    {"auxPressure", &R::auxPressure},
    {"spareFloat2", &R::spareFloat2},
    {"pumpOn", &R::pumpOn},
    {"spareInt1", &R::spareInt1},
    {"spareInt2", &R::spareInt2},
    {"ventValve", &R::ventValve},
    {"solventSelectValve", &R::solventSelectValve},
    {"injectorValve", &R::injectorValve},
    {"streamSelectValve", &R::streamSelectValve},
    {"divertValve", &R::divertValve},
    {"lamp", &R::lamp},
    {"dadScan", &R::dadScan},
    {"runActive", &R::runActive},
    {"columnTemperature", &R::columnTemperature},
    {"spareFloat3", &R::spareFloat3},
}};

bool SameName(std::string_view a, std::string_view b) {
    // The four-iterator form also compares lengths, so "flow" does not match "flowRate". The
    // characters are taken as unsigned char because tolower is undefined for negative values other
    // than EOF.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

const NamedField* FieldNamed(std::string_view name) {
    const auto found = std::find_if(kFields.begin(), kFields.end(),
                                    [&](const NamedField& field) { return SameName(field.name, name); });
    return found == kFields.end() ? nullptr : &*found;
}

// Succeeds only when the whole text is the number. For an integer field "12" passes, while "1.5"
// stops at the point and fails; empty text, a leading plus sign and a number out of range fail
// too.
template <class Number> bool ParseWhole(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, number);
    return fault == std::errc() && stop == end;
}

// Each returns false when `value` does not fit the field.
bool Assign(std::int32_t& field, std::string_view value) {
    return ParseWhole(value, field);
}

bool Assign(float& field, std::string_view value) {
    float number = 0.0f;
    // from_chars accepts "inf" and "nan" as floats, so they are turned away here. The field is
    // written only after both tests, and keeps its old value otherwise.
    if (!ParseWhole(value, number) || !std::isfinite(number))
        return false;
    field = number;
    return true;
}

bool Assign(StatusTextField& field, std::string_view value) {
    // A text of exactly MaxLength characters is still accepted; a longer one is refused rather
    // than cut.
    if (value.size() > StatusTextField::MaxLength)
        return false;
    field.Set(CString(value));
    return true;
}

const char* KindOf(const FieldMember& member) {
    // Indexed by the variant's alternative, so the order must follow FieldMember: integer, float,
    // text. A new alternative needs an entry here and an Assign overload.
    static constexpr std::array<const char*, 3> kinds{"a whole number", "a finite number",
                                                      "a text of at most 511 characters"};
    return kinds[member.index()];
}

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

// Assignments take effect one by one, from left to right. With "flow=1 flow=2" the flow ends as 2;
// with "flow=1 lamp=x" the flow is already 1 when the bad lamp value is reported. Empty or blank
// text succeeds and changes nothing.
std::optional<std::string> StatusRecordText::Apply(std::string_view text, CCorvanMirelStatus& record) {
    std::size_t position = 0;
    while (true) {
        while (position < text.size() && IsBlank(text[position]))
            ++position;
        if (position == text.size())
            return std::nullopt;
        std::string name;
        std::string value;
        if (std::optional<std::string> problem = NextAssignment(text, position, name, value))
            return problem;
        const NamedField* field = FieldNamed(name);
        if (field == nullptr)
            return "the record has no field \"" + name + "\" (fields: " + FieldNames() + ")";
        // The visitor receives the member pointer with its real type, so overload resolution picks
        // the matching Assign at compile time.
        const bool assigned =
            std::visit([&](auto member) { return Assign(record.*member, value); }, field->member);
        if (!assigned)
            return std::string("the record's field \"") + field->name + "\" takes " + KindOf(field->member) +
                   ", not \"" + value + "\"";
    }
}

std::string StatusRecordText::FieldNames() {
    std::string names;
    for (const NamedField& field : kFields)
        names += (names.empty() ? "" : " ") + std::string(field.name);
    return names;
}

std::optional<std::string> StatusRecordText::NextAssignment(std::string_view text, std::size_t& position,
                                                            std::string& name, std::string& value) {
    // The caller has skipped the blanks, so a name starts right here. The name ends at the first
    // blank or equals sign, which means "flow = 1" is refused: the scan stops at the blank after
    // "flow".
    const std::size_t start = position;
    while (position < text.size() && text[position] != '=' && !IsBlank(text[position]))
        ++position;
    name = text.substr(start, position - start);
    if (position == text.size() || text[position] != '=' || name.empty())
        return "a record is written as field=value ...; \"" +
               std::string(text.substr(start, position - start)) + "\" is not";
    ++position;
    // Inside quotes the text runs to the next quote of the same kind, with no escapes, so a value
    // may contain the other kind. For statusInfo='Run 2' the value is Run 2 and the position ends
    // just past the closing quote.
    if (position < text.size() && (text[position] == '"' || text[position] == '\'')) {
        const char quote = text[position++];
        const std::size_t closing = text.find(quote, position);
        if (closing == std::string_view::npos)
            return "the value of \"" + name + "\" has no closing quote";
        value = text.substr(position, closing - position);
        position = closing + 1;
        // Without this test, text stuck to the closing quote, as in 'Run'2, would be read as the
        // start of the next assignment.
        if (position < text.size() && !IsBlank(text[position]))
            return "a blank must follow the quoted value of \"" + name + "\"";
        return std::nullopt;
    }
    // An unquoted value runs to the next blank and may itself contain equals signs. It may also be
    // empty, as in "flow=": a number field then refuses it, a text field is cleared.
    const std::size_t valueStart = position;
    while (position < text.size() && !IsBlank(text[position]))
        ++position;
    value = text.substr(valueStart, position - valueStart);
    return std::nullopt;
}
