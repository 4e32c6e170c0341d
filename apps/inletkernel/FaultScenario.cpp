/*
 * Turns a text of timed faults, one per line, into a scenario that can be asked which fault of a
 * kind is active at a given second. ReadFile loads the text and passes it to Parse, which hands
 * each line that is neither blank nor a comment to AddLine; that takes the fields from the left
 * and stores the fault through Add. The first bad line ends the parse with no scenario, and the
 * error gains its line number and then the path on the way out.
 */
#include "apps/inletkernel/FaultScenario.h"

#include "platform/system/RegularFileReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

struct KindName {
    const char* name;
    FaultScenario::Kind kind;
};

constexpr std::array<KindName, 4> kKindNames{{
    {"leak", FaultScenario::Kind::Leak},
    {"notready", FaultScenario::Kind::NotReady},
    {"commloss", FaultScenario::Kind::CommunicationLoss},
    {"slow", FaultScenario::Kind::SlowAnswer},
}};

std::optional<FaultScenario::Kind> KindNamed(std::string_view name) {
    for (const KindName& entry : kKindNames)
        if (name == entry.name)
            return entry.kind;
    return std::nullopt;
}

std::optional<double> Seconds(std::string_view word) {
    double value = 0.0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end check refuses trailing characters such as "5s", and an empty word fails in
    // from_chars, so a missing field is refused too. from_chars accepts "nan", which both range
    // comparisons would let through, hence isfinite.
    if (failure != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0.0 ||
        value > FaultScenario::MaxSeconds)
        return std::nullopt;
    return value;
}

// Printable ASCII, and the tab that may separate the fields as a space does.
bool IsPrintable(std::string_view text) {
    for (const char c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || static_cast<unsigned char>(c) > 0x7E)
            return false;
    return true;
}

std::string_view Trimmed(std::string_view text) {
    // The '\r' is dropped so that lines ending in CR LF read like those ending in LF.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The next blank-separated word of `rest`, which moves past it.
std::string_view NextWord(std::string_view& rest) {
    rest = Trimmed(rest);
    // With no blank left, end is npos and the whole rest is the word. From "10 leak for 5" the
    // word is "10" and rest becomes " leak for 5"; an empty rest gives an empty word.
    const auto end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    return word;
}

} // namespace

std::optional<FaultScenario> FaultScenario::Parse(std::string_view text, std::string& error) {
    FaultScenario scenario;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank and comment lines are counted as well, so the number in an error matches the line
        // in the file.
        ++lineNumber;
        const std::string_view content = Trimmed(line);
        if (content.empty() || content.front() == '#')
            continue;
        std::string reason;
        if (!scenario.AddLine(content, reason)) {
            error = "line " + std::to_string(lineNumber) + ": " + reason;
            return std::nullopt;
        }
    }
    return scenario;
}

std::optional<FaultScenario> FaultScenario::ReadFile(const std::string& path, std::string& error) {
    std::string text;
    if (!RegularFileReader::Read(path, MaxFileSize, text, error))
        return std::nullopt;
    std::optional<FaultScenario> scenario = Parse(text, error);
    if (!scenario)
        error = path + ", " + error;
    return scenario;
}

// Checks only the number of faults; the ranges and the text are checked in AddLine before it calls
// this.
bool FaultScenario::Add(Fault fault, std::string& error) {
    if (m_faults.size() >= MaxFaults) {
        error = "more than " + std::to_string(MaxFaults) + " faults";
        return false;
    }
    m_faults.push_back(std::move(fault));
    return true;
}

bool FaultScenario::AddLine(std::string_view line, std::string& error) {
    if (!IsPrintable(line)) {
        error = "only printable characters are allowed";
        return false;
    }
    std::string_view rest = line;
    const std::optional<double> at = Seconds(NextWord(rest));
    if (!at) {
        error = "expected the time in seconds (0 to 86400) first";
        return false;
    }
    const std::optional<Kind> kind = KindNamed(NextWord(rest));
    if (!kind) {
        error = "expected a fault kind: leak, notready, commloss or slow";
        return false;
    }
    Fault fault{*at, *kind, 0.0, {}};
    // Looks ahead on a copy, so that without "for" the word stays part of the text. "10 leak for 5
    // Pump wet" lasts 5 seconds with the text "Pump wet"; "10 leak Pump wet" has the same text and
    // no end. A text cannot itself begin with the word "for" unless a duration stands before it.
    std::string_view afterKind = rest;
    if (NextWord(afterKind) == "for") {
        const std::optional<double> duration = Seconds(NextWord(afterKind));
        // Zero is refused because a stored 0 means a fault without an end.
        if (!duration || *duration <= 0.0) {
            error = "expected a duration in seconds (above 0, at most 86400) after \"for\"";
            return false;
        }
        fault.forSeconds = *duration;
        rest = afterKind;
    }
    const std::string_view text = Trimmed(rest);
    // The line has passed IsPrintable, so each byte is one character and size() counts characters.
    if (text.size() > MaxTextLength) {
        error = "the text is longer than " + std::to_string(MaxTextLength) + " characters";
        return false;
    }
    fault.text = text;
    // The text is shown as it is: a tab in it is a space there.
    std::replace(fault.text.begin(), fault.text.end(), '\t', ' ');
    return Add(std::move(fault), error);
}

// Where faults of one kind overlap, the one added first wins. The pointer leads into this
// scenario's own list, so it must not outlive the scenario.
const FaultScenario::Fault* FaultScenario::ActiveAt(Kind kind, double seconds) const {
    for (const Fault& fault : m_faults) {
        const bool started = seconds >= fault.atSeconds;
        // The start belongs to the fault and the end does not: at 10 for 5 it is active from 10 up
        // to, but not including, 15.
        const bool ended = fault.forSeconds > 0.0 && seconds >= fault.atSeconds + fault.forSeconds;
        if (fault.kind == kind && started && !ended)
            return &fault;
    }
    return nullptr;
}

std::string FaultScenario::DefaultText(Kind kind) {
    switch (kind) {
    case Kind::Leak:
        return "Leak detected at the pump head";
    case Kind::NotReady:
        return "Column temperature not within range";
    case Kind::CommunicationLoss:
        return "Communication Error: the LC does not answer";
    // A slow answer has no default text, so the caller gets an empty string.
    case Kind::SlowAnswer:
        break;
    }
    return {};
}
