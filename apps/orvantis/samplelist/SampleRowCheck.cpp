#include "apps/orvantis/samplelist/SampleRowCheck.h"

#include "host/inlet/InletDataExchange.h"
#include "host/inlet/VialRange.h"
#include "platform/dialogs/DataExchangeMessages.h"

#include <nlohmann/json.hpp>

namespace {

// The reason the inject dialog gives the vial check.
constexpr int injectionReason = 2;

bool IsValidUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
    return true;
}

bool HoldsControlCharacter(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return true;
    return false;
}

} // namespace

std::optional<CellFault> SampleRowCheck::Check(const SampleRow& row) {
    for (const SampleColumn column : sampleColumns)
        if (std::optional<CellFault> fault = Check(row, column))
            return fault;
    return std::nullopt;
}

std::optional<CellFault> SampleRowCheck::Check(const SampleRow& row, SampleColumn column) {
    std::optional<std::string> problem;
    switch (column) {
    case SampleColumn::SampleName:
        problem = SampleNameProblem(row.sampleName);
        break;
    case SampleColumn::VialReference:
        problem = VialProblem(row.vialReference);
        break;
    case SampleColumn::MethodFile:
        problem = row.methodFile.empty() ? std::optional<std::string>("Please enter a method file.")
                                         : TextProblem(row.methodFile, MaxMethodFileLength);
        break;
    case SampleColumn::InjectionVolume:
        problem = VolumeProblem(row.injectionVolume);
        break;
    case SampleColumn::Injections:
        if (row.injections < 1 || row.injections > MaxInjections)
            problem = DataExchangeMessages::IntegerBetween(1, MaxInjections);
        break;
    case SampleColumn::Type:
        if (row.type != SampleType::Sample && row.type != SampleType::Blank &&
            row.type != SampleType::Standard)
            problem = chooseType;
        break;
    case SampleColumn::Comment:
        problem = TextProblem(row.comment, MaxCommentLength);
        break;
    }
    if (!problem)
        return std::nullopt;
    return CellFault{column, *problem};
}

// The sample name names the injection's files, so it must make a file name of its own.
std::optional<std::string> SampleRowCheck::SampleNameProblem(const std::string& name) {
    if (name.empty())
        return "Please enter a sample name.";
    if (std::optional<std::string> problem = TextProblem(name, MaxSampleNameLength))
        return problem;
    if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        return "A sample name names its files: it may not be \".\" or \"..\" nor hold / or \\.";
    if (name.front() == ' ' || name.back() == ' ')
        return "A sample name may not begin or end with a blank.";
    return std::nullopt;
}

std::optional<std::string> SampleRowCheck::VialProblem(const std::string& reference) {
    int reason = injectionReason;
    CString message;
    if (IsValidVialReference(reference.c_str(), reason, message))
        return std::nullopt;
    return message.GetStdString();
}

// The inject dialog's range, and its message with the bounds as it shows them.
std::optional<std::string> SampleRowCheck::VolumeProblem(float volume) {
    if (volume >= MinVolume && volume <= MaxVolume)
        return std::nullopt;
    return DataExchangeMessages::NumberBetween(FixedDecimals(MinVolume, 2), FixedDecimals(MaxVolume, 1));
}

std::optional<std::string> SampleRowCheck::TextProblem(const std::string& text, std::size_t maxLength) {
    if (text.size() > maxLength)
        return DataExchangeMessages::NoMoreCharactersThan(static_cast<int>(maxLength));
    if (!IsValidUtf8(text))
        return "The text is not valid UTF-8.";
    if (HoldsControlCharacter(text))
        return "The text may not hold line breaks, tabs or other control characters.";
    return std::nullopt;
}
