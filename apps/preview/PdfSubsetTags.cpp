/*
 * Inserts missing font tags into a finished PDF, then repairs the byte positions that the longer
 * text has shifted. It finds the cross-reference table from the end of the file, cuts out the
 * objects' dictionaries by the table's offsets, pairs plain font names with tagged descriptor
 * names and copies the file with the tags put in. Positions and views refer to the unchanged
 * input, which is replaced only as the last step. Insertions lie before the table, so the table
 * and what follows it move by the total added.
 */
#include "apps/preview/PdfSubsetTags.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kRecordLength = 20; // "0000000015 00000 n \n"
constexpr std::string_view kBaseFont = "/BaseFont /";
constexpr std::string_view kFontName = "/FontName /";

struct Record {
    std::size_t at;     // where the record is in the file
    std::size_t offset; // the object it points at
};

struct Table {
    std::size_t at = 0; // "xref"
    std::vector<Record> inUse;
};

// Reads the digits at the start and ignores what follows them, so "0000000015" gives 15. No digit
// at the front, or a value too large for the type, gives nothing.
std::optional<std::size_t> Number(std::string_view text) {
    std::size_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end == text.data())
        return std::nullopt;
    return value;
}

std::string_view LineAt(const std::string& pdf, std::size_t& at) {
    const std::size_t end = pdf.find('\n', at);
    const std::string_view line =
        std::string_view(pdf).substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? pdf.size() : end + 1;
    return line;
}

std::optional<std::size_t> StartXref(const std::string& pdf, std::size_t& numberAt) {
    const std::size_t keyword = pdf.rfind("startxref");
    if (keyword == std::string::npos)
        return std::nullopt;
    numberAt = pdf.find_first_not_of(" \r\n", keyword + 9);
    return numberAt == std::string::npos ? std::nullopt : Number(std::string_view(pdf).substr(numberAt));
}

std::optional<Table> ReadTable(const std::string& pdf, std::size_t at) {
    Table table{at, {}};
    if (pdf.compare(at, 4, "xref") != 0)
        return std::nullopt;
    LineAt(pdf, at);
    while (at < pdf.size()) {
        const std::string_view line = LineAt(pdf, at);
        if (line.starts_with("trailer"))
            return table;
        const std::size_t space = line.find(' ');
        const std::optional<std::size_t> count =
            space == std::string_view::npos ? std::nullopt : Number(line.substr(space + 1));
        // The first test bounds the count before it is multiplied, so the product cannot overflow;
        // the second keeps the records inside the file.
        if (!count || *count > pdf.size() / kRecordLength || at + *count * kRecordLength > pdf.size())
            return std::nullopt;
        for (std::size_t i = 0; i < *count; ++i, at += kRecordLength) {
            const std::optional<std::size_t> offset = Number(std::string_view(pdf).substr(at, 10));
            // Objects lie before the table; Dictionaries relies on this when it subtracts
            // positions up to table.at.
            if (!offset || *offset >= table.at)
                return std::nullopt;
            // Ten digits, a blank, five digits and a blank put the type letter at 17. Free
            // records, marked 'f', point at no object and stay as they are.
            if (pdf[at + 17] == 'n')
                table.inUse.push_back({at, *offset});
        }
    }
    return std::nullopt;
}

// Each object's dictionary: from where the object begins to its stream's data, or to the next object.
std::vector<std::string_view> Dictionaries(const std::string& pdf, const Table& table) {
    std::vector<std::size_t> starts;
    for (const Record& record : table.inUse)
        starts.push_back(record.offset);
    // The table goes by object number, not by place in the file; once sorted, the next start is
    // where an object ends.
    std::ranges::sort(starts);
    std::vector<std::string_view> dictionaries;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : table.at;
        const std::string_view object = std::string_view(pdf).substr(starts[i], end - starts[i]);
        dictionaries.push_back(object.substr(0, object.find("stream")));
    }
    return dictionaries;
}

std::string_view NameAfter(std::string_view text, std::size_t at) {
    const std::size_t end = text.find_first_of(" \t\r\n/<>[]()%", at);
    return text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
}

struct Insertion {
    std::size_t at;
    std::string text;
};

std::vector<Insertion> Tags(const std::string& pdf, const std::vector<std::string_view>& dictionaries) {
    std::map<std::string, std::string, std::less<>> tagOf;
    // Descriptors are gathered from the whole file first, as a font may stand before its
    // descriptor. "QXAAAA+DejaVuSansMono" is stored as "DejaVuSansMono" with the tag "QXAAAA+"; of
    // two descriptors with the same plain name the first one found counts.
    for (const std::string_view dictionary : dictionaries)
        for (std::size_t at = dictionary.find(kFontName); at != std::string_view::npos;
             at = dictionary.find(kFontName, at + 1)) {
            const std::string name(NameAfter(dictionary, at + kFontName.size()));
            if (PdfSubsetTags::IsTagged(name))
                tagOf.emplace(name.substr(7), name.substr(0, 7));
        }
    std::vector<Insertion> insertions;
    for (const std::string_view dictionary : dictionaries)
        for (std::size_t at = dictionary.find(kBaseFont); at != std::string_view::npos;
             at = dictionary.find(kBaseFont, at + 1)) {
            const std::size_t nameAt = at + kBaseFont.size();
            // A name that already has its tag is looked up with it, does not match the plain name
            // and so gets no second one.
            const auto tag = tagOf.find(NameAfter(dictionary, nameAt));
            if (tag != tagOf.end())
                insertions.push_back(
                    {static_cast<std::size_t>(dictionary.data() - pdf.data()) + nameAt, tag->second});
        }
    std::ranges::sort(insertions, {}, &Insertion::at);
    return insertions;
}

// An insertion inside an object lies after its start and does not move it. With two 7-byte tags
// before it, an object at 900 goes to 914.
std::size_t Moved(std::size_t offset, const std::vector<Insertion>& insertions) {
    std::size_t moved = offset;
    for (const Insertion& insertion : insertions)
        if (insertion.at < offset)
            moved += insertion.text.size();
    return moved;
}

// Ten digits, as in the record, so that it is overwritten without changing its length: 914 becomes
// 0000000914.
std::string Padded(std::size_t offset) {
    std::string digits = std::to_string(offset);
    return std::string(digits.size() < 10 ? 10 - digits.size() : 0, '0') + digits;
}

} // namespace

bool PdfSubsetTags::IsTagged(const std::string& name) {
    return name.size() > 7 && name[6] == '+' &&
           std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool PdfSubsetTags::Apply(std::string& pdf, std::string& error) {
    std::size_t numberAt = 0;
    const std::optional<std::size_t> xref = StartXref(pdf, numberAt);
    // The table must come before the number that points at it; this also keeps the position inside
    // the file for ReadTable.
    const std::optional<Table> table = xref && *xref < numberAt ? ReadTable(pdf, *xref) : std::nullopt;
    if (!table) {
        error = "the PDF's cross-reference table could not be read to tag its subset fonts";
        return false;
    }
    const std::vector<Insertion> insertions = Tags(pdf, Dictionaries(pdf, *table));
    std::string tagged;
    std::size_t copied = 0;
    for (const Insertion& insertion : insertions) {
        tagged.append(pdf, copied, insertion.at - copied).append(insertion.text);
        copied = insertion.at;
    }
    tagged.append(pdf, copied, std::string::npos);
    const std::size_t added = tagged.size() - pdf.size();
    for (const Record& record : table->inUse)
        tagged.replace(record.at + added, 10, Padded(Moved(record.offset, insertions)));
    const std::size_t digits = std::string_view(pdf).substr(numberAt).find_first_not_of("0123456789");
    // Done last because this number may gain a digit, as when 9990 grows by 14 to 10004, which
    // shifts what follows it.
    tagged.replace(numberAt + added, digits, std::to_string(table->at + added));
    pdf = std::move(tagged);
    return true;
}
