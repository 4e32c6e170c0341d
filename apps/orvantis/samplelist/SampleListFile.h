#pragma once
// The stored form of a sample list: a versioned JSON document, written so that the file holds either
// the old or the new list (the old file's permissions kept), and read back with every value checked
// as the operator's entries are. A file that is too large, not a regular file, of another kind or a
// newer version, or holds a row that breaks a rule, is refused with the reason; nothing is taken.

#include "apps/orvantis/samplelist/SampleRow.h"

#include <cstddef>
#include <string>
#include <vector>

class SampleListFile {
public:
    static constexpr const char* formatName = "Orvantis sample list";
    static constexpr int version = 1;
    static constexpr std::size_t MaxFileSize = 8 << 20;
    static constexpr const char* extension = ".samples";

    static std::string Write(const std::vector<SampleRow>& rows);
    // False with the reason when the text is no valid sample list; `rows` is left as it was.
    static bool Read(const std::string& text, std::vector<SampleRow>& rows, std::string& error);

    // False with the reason, naming the path, when the old file is left as it was.
    static bool Save(const std::string& path, const std::vector<SampleRow>& rows, std::string& error);
    static bool Load(const std::string& path, std::vector<SampleRow>& rows, std::string& error);
};
