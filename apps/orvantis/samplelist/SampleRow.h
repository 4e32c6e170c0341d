#pragma once
// One row of a sample list: what one sample is injected as, and how many times.

#include <array>
#include <string>

enum class SampleType { Sample, Blank, Standard };

// The cells of a row, in the order the table shows them.
enum class SampleColumn { SampleName, VialReference, MethodFile, InjectionVolume, Injections, Type, Comment };

inline constexpr std::array<SampleColumn, 7> sampleColumns{
    SampleColumn::SampleName,      SampleColumn::VialReference, SampleColumn::MethodFile,
    SampleColumn::InjectionVolume, SampleColumn::Injections,    SampleColumn::Type,
    SampleColumn::Comment};

struct SampleRow {
    std::string sampleName;
    std::string vialReference = "1";
    std::string methodFile;
    float injectionVolume = 1.0f;
    int injections = 1;
    SampleType type = SampleType::Sample;
    std::string comment;

    bool operator==(const SampleRow&) const = default;
};
