#pragma once
// The rules a sample list row must keep before it is taken: the vial reference and the injection volume
// by the inject dialog's own checks (the inlet utilities' vial check; 0 to 100), and the other cells so
// that each injection can be run, recorded and named in files.

#include "apps/orvantis/samplelist/CellFault.h"

#include <cstddef>
#include <optional>
#include <string>

class SampleRowCheck {
public:
    static constexpr std::size_t MaxSampleNameLength = 64;
    static constexpr std::size_t MaxMethodFileLength = 4096;
    static constexpr std::size_t MaxCommentLength = 500;
    static constexpr int MaxInjections = 99;
    static constexpr float MinVolume = 0.0f;
    static constexpr float MaxVolume = 100.0f;
    static constexpr const char* chooseType = "Please choose sample, blank or standard.";

    // The first cell of the row that breaks a rule, in column order.
    static std::optional<CellFault> Check(const SampleRow& row);
    static std::optional<CellFault> Check(const SampleRow& row, SampleColumn column);

private:
    static std::optional<std::string> SampleNameProblem(const std::string& name);
    static std::optional<std::string> VialProblem(const std::string& reference);
    static std::optional<std::string> VolumeProblem(float volume);
    static std::optional<std::string> TextProblem(const std::string& text, std::size_t maxLength);
};
