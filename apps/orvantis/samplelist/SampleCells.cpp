/*
 * Converts between the typed fields of a SampleRow and the texts people and files use for them.
 * FromHeader finds the column a header means, SetText parses a text into that column and has
 * SampleRowCheck judge it, and Text or ExactVolume gives the text back. Two tables, headerNames
 * and typeNames, hold the accepted words. The functions keep no state, so the row passed in is all
 * that changes, and SetText changes it only when the new value passes.
 */
#include "apps/orvantis/samplelist/SampleCells.h"

#include "apps/orvantis/samplelist/SampleRowCheck.h"
#include "host/inlet/InletDataExchange.h"
#include "platform/dialogs/DataExchangeMessages.h"
#include "platform/dialogs/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

struct HeaderName {
    SampleColumn column;
    const char* folded; // lower case, letters and digits only
};

// Entries have to be written as Folded leaves them, or they never match. Each text Title returns
// also needs its folded form here ("Sample name" as "samplename"), so that the header line of an
// exported list can be imported again.
constexpr HeaderName headerNames[] = {
    {SampleColumn::SampleName, "samplename"},
    {SampleColumn::SampleName, "sample"},
    {SampleColumn::SampleName, "name"},
    {SampleColumn::SampleName, "sampleid"},
    {SampleColumn::VialReference, "vial"},
    {SampleColumn::VialReference, "vialreference"},
    {SampleColumn::VialReference, "position"},
    {SampleColumn::VialReference, "vialposition"},
    {SampleColumn::MethodFile, "method"},
    {SampleColumn::MethodFile, "methodfile"},
    {SampleColumn::InjectionVolume, "volume"},
    {SampleColumn::InjectionVolume, "injectionvolume"},
    {SampleColumn::InjectionVolume, "volumeul"},
    {SampleColumn::Injections, "injections"},
    {SampleColumn::Injections, "numberofinjections"},
    {SampleColumn::Injections, "repeats"},
    {SampleColumn::Type, "type"},
    {SampleColumn::Type, "sampletype"},
    {SampleColumn::Comment, "comment"},
    {SampleColumn::Comment, "comments"},
};

// Read in both directions, by TypeName and ParseType, so a type written to a file is read back as
// the same type. Names have to be lower case because ParseType lowers its input first.
constexpr std::pair<SampleType, const char*> typeNames[] = {
    {SampleType::Sample, "sample"}, {SampleType::Blank, "blank"}, {SampleType::Standard, "standard"}};

// Drops everything but letters and digits and lowers the rest: "Volume (uL)" becomes "volumeul"
// and "Sample_ID" becomes "sampleid". The casts to unsigned char are needed because the cctype
// functions are undefined for negative values, which a plain char above 127 can be.
std::string Folded(std::string_view text) {
    std::string folded;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

std::string_view Trimmed(std::string_view text) {
    // A text of blanks alone has no first character to keep and returns early, since the length
    // below would be computed from npos. For " A1 " the first is 1 and the last 2, so 2 characters
    // are kept.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

} // namespace

const char* SampleCells::Title(SampleColumn column) {
    switch (column) {
    case SampleColumn::SampleName:
        return "Sample name";
    case SampleColumn::VialReference:
        return "Vial";
    case SampleColumn::MethodFile:
        return "Method";
    case SampleColumn::InjectionVolume:
        return "Volume";
    case SampleColumn::Injections:
        return "Injections";
    case SampleColumn::Type:
        return "Type";
    case SampleColumn::Comment:
        return "Comment";
    }
    return "";
}

// The whole folded header has to equal an entry; a header that merely contains a known name gives
// nothing.
std::optional<SampleColumn> SampleCells::FromHeader(std::string_view header) {
    const std::string folded = Folded(header);
    for (const HeaderName& name : headerNames)
        if (folded == name.folded)
            return name.column;
    return std::nullopt;
}

const char* SampleCells::TypeName(SampleType type) {
    for (const auto& [candidate, name] : typeNames)
        if (candidate == type)
            return name;
    return "";
}

std::string SampleCells::Text(const SampleRow& row, SampleColumn column) {
    switch (column) {
    case SampleColumn::SampleName:
        return row.sampleName;
    case SampleColumn::VialReference:
        return row.vialReference;
    case SampleColumn::MethodFile:
        return row.methodFile;
    case SampleColumn::InjectionVolume:
        // Rounded for display, so this text can lose digits; files and the queue use ExactVolume
        // instead.
        return FixedDecimals(row.injectionVolume, 2);
    case SampleColumn::Injections:
        return std::to_string(row.injections);
    case SampleColumn::Type:
        return TypeName(row.type);
    case SampleColumn::Comment:
        return row.comment;
    }
    return {};
}

std::string SampleCells::ExactVolume(float volume) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, volume);
    return written.ec == std::errc() ? std::string(text, written.ptr) : std::string();
}

// Copies the one field without any check, so `from` has to hold a valid value already.
void SampleCells::Copy(const SampleRow& from, SampleRow& to, SampleColumn column) {
    switch (column) {
    case SampleColumn::SampleName:
        to.sampleName = from.sampleName;
        break;
    case SampleColumn::VialReference:
        to.vialReference = from.vialReference;
        break;
    case SampleColumn::MethodFile:
        to.methodFile = from.methodFile;
        break;
    case SampleColumn::InjectionVolume:
        to.injectionVolume = from.injectionVolume;
        break;
    case SampleColumn::Injections:
        to.injections = from.injections;
        break;
    case SampleColumn::Type:
        to.type = from.type;
        break;
    case SampleColumn::Comment:
        to.comment = from.comment;
        break;
    }
}

std::optional<float> SampleCells::ParseVolume(std::string_view text, bool decimalComma) {
    std::string number(text);
    // Swaps the comma only when it can be nothing but a decimal sign: "2,5" becomes "2.5", while
    // "1,234.5" and "1,2,3" go to the parser unchanged.
    if (decimalComma && std::count(number.begin(), number.end(), ',') == 1 &&
        number.find('.') == std::string::npos)
        number[number.find(',')] = '.';
    const std::optional<double> value = NumberText::ParseReal(number);
    // Tested before the cast, because converting a double beyond the range of float, such as 1e39,
    // is undefined.
    if (!value || std::fabs(*value) > FLT_MAX)
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<SampleType> SampleCells::ParseType(std::string_view text) {
    const std::string lowered = Lowered(Trimmed(text));
    for (const auto& [type, name] : typeNames)
        if (lowered == name)
            return type;
    return std::nullopt;
}

std::optional<CellFault> SampleCells::SetText(SampleRow& row, SampleColumn column, std::string_view text,
                                              bool decimalComma) {
    // Works on a copy, so that a text that can't be parsed or a value the check refuses leaves the
    // caller's row untouched.
    SampleRow changed = row;
    switch (column) {
    case SampleColumn::SampleName:
        // Kept with its blanks, like the comment, while the vial, method and type lose those
        // around them.
        changed.sampleName = std::string(text);
        break;
    case SampleColumn::VialReference:
        changed.vialReference = std::string(Trimmed(text));
        break;
    case SampleColumn::MethodFile:
        changed.methodFile = std::string(Trimmed(text));
        break;
    case SampleColumn::InjectionVolume: {
        const std::optional<float> volume = ParseVolume(text, decimalComma);
        if (!volume)
            return CellFault{column, DataExchangeMessages::enterNumber};
        changed.injectionVolume = *volume;
        break;
    }
    case SampleColumn::Injections: {
        const std::optional<long long> count = NumberText::ParseInteger(text);
        if (!count)
            return CellFault{column, DataExchangeMessages::enterInteger};
        // Brings the count into the range of int without making a bad one look valid: 5000000000
        // becomes MaxInjections + 1 and -7 becomes -1, both still outside 0 to MaxInjections,
        // while counts inside pass unchanged. The check below then judges the result.
        changed.injections =
            static_cast<int>(std::clamp<long long>(*count, -1, SampleRowCheck::MaxInjections + 1));
        break;
    }
    case SampleColumn::Type: {
        const std::optional<SampleType> type = ParseType(text);
        if (!type)
            return CellFault{column, SampleRowCheck::chooseType};
        changed.type = *type;
        break;
    }
    case SampleColumn::Comment:
        changed.comment = std::string(text);
        break;
    }
    // Only the cell being set is checked, so a row can be filled column by column while its other
    // cells are still unset.
    if (std::optional<CellFault> fault = SampleRowCheck::Check(changed, column))
        return fault;
    row = std::move(changed);
    return std::nullopt;
}
