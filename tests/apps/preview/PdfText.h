#pragma once
// Reads back the text of a PDF as Qt writes it, independently of the writer: the objects, their
// streams inflated, each font's ToUnicode map, and the text of every text object (BT ... ET), one line
// each, page by page. Enough for the reports the program writes; no general PDF reader.

#include <optional>
#include <string>
#include <vector>

class PdfText {
public:
    struct Page {
        std::vector<std::string> lines;
    };

    // Nothing when the bytes are not a whole PDF (header, cross-reference table, end marker) or a page's
    // text cannot be read; `error` says what is wrong.
    static std::optional<std::vector<Page>> Read(const std::string& bytes, std::string& error);
};
