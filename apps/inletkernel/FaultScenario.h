#pragma once
// The faults the simulated LC is told to raise, each at a time after the kernel starts and for a while.
// One fault per line of a scenario file, or per --fault option, in the same form:
//
//     <at seconds> <kind> [for <seconds>] [text ...]
//
// Kinds: "leak" (error, with the text), "notready" (not ready, with the text as the reason), "commloss"
// (the LC stops answering: a communication error), "slow" (requests are answered late). Blank lines and
// lines starting with '#' are skipped. A line that does not fit refuses the whole scenario, naming it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FaultScenario {
public:
    enum class Kind { Leak, NotReady, CommunicationLoss, SlowAnswer };

    struct Fault {
        double atSeconds = 0.0;
        Kind kind = Kind::Leak;
        double forSeconds = 0.0; // 0: until the kernel ends
        std::string text;        // empty: the kind's own text
    };

    static constexpr double MaxSeconds = 86400.0;
    static constexpr std::size_t MaxFaults = 100;
    static constexpr std::size_t MaxTextLength = 200;
    static constexpr std::size_t MaxFileSize = 64 * 1024;

    // nullopt with `error` set when a line does not fit.
    static std::optional<FaultScenario> Parse(std::string_view text, std::string& error);
    static std::optional<FaultScenario> ReadFile(const std::string& path, std::string& error);
    // One line of the form above added; false with `error` set when it does not fit.
    bool AddLine(std::string_view line, std::string& error);
    // False with `error` set when the scenario is full.
    bool Add(Fault fault, std::string& error);

    const std::vector<Fault>& Faults() const { return m_faults; }
    // The fault of that kind in force at `seconds`, or null.
    const Fault* ActiveAt(Kind kind, double seconds) const;

    static std::string DefaultText(Kind kind);

private:
    std::vector<Fault> m_faults;
};
