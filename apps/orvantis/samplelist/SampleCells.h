#pragma once
// The cells of a sample list row as texts: the titles of the columns, a cell shown as the table shows
// it, and a typed text taken into a row with the row checks' verdict on it.

#include "apps/orvantis/samplelist/CellFault.h"

#include <optional>
#include <string>
#include <string_view>

class SampleCells {
public:
    static const char* Title(SampleColumn column);
    // The column a header names: its title or a usual other name, regardless of case, blanks and
    // punctuation ("Sample Name", "sample_name", "Vial Position").
    static std::optional<SampleColumn> FromHeader(std::string_view header);

    static const char* TypeName(SampleType type);
    // The volume as the inject dialog shows it, with two decimals.
    static std::string Text(const SampleRow& row, SampleColumn column);

    // Takes `text` into the row's cell when it is a valid value for it; otherwise the row is left as it
    // was and the fault says why. `decimalComma` as for ParseVolume.
    static std::optional<CellFault> SetText(SampleRow& row, SampleColumn column, std::string_view text,
                                            bool decimalComma = false);

    // The volume as the shortest text that reads back as the same value, for files.
    static std::string ExactVolume(float volume);

    static void Copy(const SampleRow& from, SampleRow& to, SampleColumn column);

    // A whole text holding one number, as the inject dialog reads it; with `decimalComma` a comma may
    // stand for the point ("2,5"), as LIMS exports with a semicolon separator write it.
    static std::optional<float> ParseVolume(std::string_view text, bool decimalComma = false);
    // "sample", "blank" or "standard", regardless of case and blanks around it.
    static std::optional<SampleType> ParseType(std::string_view text);
};
