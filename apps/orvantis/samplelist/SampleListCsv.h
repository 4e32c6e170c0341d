#pragma once
// Sample lists to and from CSV as a LIMS writes them: a header row naming the columns (in any order;
// sample name, vial, method and volume are needed, injections, type and comment may be left out and
// are then 1, sample and empty; columns of other names are left aside), quoted fields, a comma or a
// semicolon between fields (with a semicolon a volume may have a decimal comma). An import is taken
// whole or not at all: every refused line is reported with its line number.

#include "apps/orvantis/samplelist/SampleRow.h"

#include <cstddef>
#include <string>
#include <vector>

class SampleListCsv {
public:
    static constexpr std::size_t MaxFileSize = 4 << 20;

    // False with every problem found ("line 4, Vial: ..."); `rows` is left as it was.
    static bool Parse(const std::string& text, std::vector<SampleRow>& rows,
                      std::vector<std::string>& problems);
    static bool Import(const std::string& path, std::vector<SampleRow>& rows,
                       std::vector<std::string>& problems);

    // The header and every row, fields quoted where they need it, lines ended with CR LF.
    static std::string Write(const std::vector<SampleRow>& rows, char separator = ',');
    static bool Export(const std::string& path, const std::vector<SampleRow>& rows, char separator,
                       std::string& error);
};
