#pragma once
// The PDF writer embeds subsets of the report's fonts and tags their descriptors' /FontName
// ("QXAAAA+DejaVuSansMono") but leaves the fonts' /BaseFont untagged; a subset font's /BaseFont must
// carry the same tag. This gives each /BaseFont the tag of the descriptor of the same name and moves
// the cross-reference table's offsets past the inserted bytes. Only dictionaries are touched, never a
// stream's data.

#include <string>

class PdfSubsetTags {
public:
    // False, with the reason, when the file is not laid out as the writer lays it out (one
    // cross-reference table at "startxref"); the file is then unchanged.
    static bool Apply(std::string& pdf, std::string& error);

    // "ABCDEF+Name": six capital letters and a plus before the name.
    static bool IsTagged(const std::string& name);
};
