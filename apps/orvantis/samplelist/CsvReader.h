#pragma once
// Splits CSV text as spreadsheets and LIMS write it into records: a comma or semicolon separator,
// fields in double quotes that may hold the separator, line breaks and doubled quotes, CR LF or LF
// line ends, a byte order mark at the start. Empty lines are skipped. A record that cannot be split
// (an unclosed quote, text after a closing quote) is reported with the line it starts on.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CsvReader {
public:
    struct Record {
        std::size_t line = 0; // counted from 1, the line the record starts on
        std::vector<std::string> fields;
        std::optional<std::string> problem;
    };

    // The separator the first record uses: the one of ',' and ';' found more often outside quotes;
    // nothing when it holds neither.
    static std::optional<char> DetectSeparator(std::string_view text);
    static std::vector<Record> Split(std::string_view text, char separator);
};
