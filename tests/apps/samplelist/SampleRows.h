/*
 * Builds sample rows in memory: ValidRow fills one from a name and defaults, and ThreeRows starts
 * from it and changes type, injections and comment on two of its three rows.
 */
#pragma once
// Valid rows for the sample list's tests.

#include "apps/orvantis/samplelist/SampleRow.h"

#include <string>
#include <vector>

inline SampleRow ValidRow(const std::string& name, const std::string& vial = "A1", float volume = 5.0f) {
    SampleRow row;
    row.sampleName = name;
    row.vialReference = vial;
    row.methodFile = "/data/methods/gradient.cmm";
    row.injectionVolume = volume;
    return row;
}

inline std::vector<SampleRow> ThreeRows() {
    SampleRow standard = ValidRow("Caffeine std", "B2", 2.5f);
    standard.type = SampleType::Standard;
    standard.injections = 3;
    // Holds both quotation marks and a comma, the characters that comma-separated text has to
    // quote.
    standard.comment = "10 \"ppm\", fresh";
    SampleRow blank = ValidRow("Blank 1", "12", 0.0f);
    blank.type = SampleType::Blank;
    return {ValidRow("Plasma 001"), standard, blank};
}
