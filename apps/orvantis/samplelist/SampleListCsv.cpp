/*
 * Reads sample rows from CSV text and writes them back. Import loads a file and hands it to Parse,
 * which finds the separator, has ReadHeader map columns to field positions, and passes each
 * further record to ReadRecord. Problems are gathered over the whole text, and a single one means
 * that no rows are taken. Export goes the other way through Write, which quotes cells where needed
 * and writes volumes exactly, under titles that ReadHeader recognises.
 */
#include "apps/orvantis/samplelist/SampleListCsv.h"

#include "apps/orvantis/samplelist/CsvReader.h"
#include "apps/orvantis/samplelist/SampleCells.h"
#include "apps/orvantis/samplelist/SampleList.h"
#include "apps/orvantis/samplelist/SampleRowCheck.h"
#include "platform/system/AtomicFileWriter.h"
#include "platform/system/RegularFileReader.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

// The columns a header can't do without. When one of the others is missing, its field keeps the
// value a new SampleRow starts with.
constexpr SampleColumn requiredColumns[] = {SampleColumn::SampleName, SampleColumn::VialReference,
                                            SampleColumn::MethodFile, SampleColumn::InjectionVolume};

std::string LineProblem(std::size_t line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

// Which field of a record holds which column.
using ColumnPlaces = std::map<SampleColumn, std::size_t>;

std::optional<ColumnPlaces> ReadHeader(const CsvReader::Record& header, std::vector<std::string>& problems) {
    ColumnPlaces places;
    for (std::size_t field = 0; field < header.fields.size(); ++field) {
        const std::optional<SampleColumn> column = SampleCells::FromHeader(header.fields[field]);
        // Headers that match no column are ignored. Two names for one column clash: with "Vial"
        // and "Position" both present, the second emplace fails and is reported, as it would be
        // unclear which field to use.
        if (column && !places.emplace(*column, field).second)
            problems.push_back(LineProblem(header.line, "the column \"" +
                                                            std::string(SampleCells::Title(*column)) +
                                                            "\" is named twice"));
    }
    for (const SampleColumn column : requiredColumns)
        if (!places.contains(column))
            problems.push_back(LineProblem(header.line, "the header names no column \"" +
                                                            std::string(SampleCells::Title(column)) + "\""));
    if (!problems.empty())
        return std::nullopt;
    return places;
}

// The row of one record, or the problems of its cells joined into one report for its line.
std::optional<SampleRow> ReadRecord(const CsvReader::Record& record, const ColumnPlaces& places,
                                    std::size_t headerFields, bool decimalComma,
                                    std::vector<std::string>& problems) {
    if (record.problem) {
        problems.push_back(LineProblem(record.line, *record.problem));
        return std::nullopt;
    }
    // Besides catching shifted cells, this keeps the lookup below in bounds, since the positions
    // in `places` were taken from the header's fields.
    if (record.fields.size() != headerFields) {
        problems.push_back(LineProblem(record.line, std::to_string(record.fields.size()) +
                                                        " fields where the header has " +
                                                        std::to_string(headerFields)));
        return std::nullopt;
    }
    SampleRow row;
    std::string cellProblems;
    // Goes through the columns in the order of the SampleColumn values, not that of the file, and
    // carries on after a fault so that one report names all the bad cells of the line.
    for (const auto& [column, field] : places) {
        if (const std::optional<CellFault> fault =
                SampleCells::SetText(row, column, record.fields[field], decimalComma)) {
            cellProblems += (cellProblems.empty() ? "" : "; ") + std::string(SampleCells::Title(column)) +
                            ": " + fault->message;
        }
    }
    if (!cellProblems.empty()) {
        problems.push_back(LineProblem(record.line, cellProblems));
        return std::nullopt;
    }
    return row;
}

// Depends on the separator: "a;b" needs quotes in a semicolon file but not in a comma file. Spaces
// at either end are quoted to mark them as part of the cell.
bool NeedsQuotes(const std::string& field, char separator) {
    return field.find_first_of(std::string("\"\r\n") + separator) != std::string::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}

std::string Quoted(const std::string& field, char separator) {
    if (!NeedsQuotes(field, separator))
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        // A quote inside a quoted field is doubled, so 5" long is written as "5"" long".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// The volume bypasses SampleCells::Text, whose two decimals would change a value such as 0.125 on
// its way through a file.
std::string CellForFile(const SampleRow& row, SampleColumn column) {
    return column == SampleColumn::InjectionVolume ? SampleCells::ExactVolume(row.injectionVolume)
                                                   : SampleCells::Text(row, column);
}

} // namespace

bool SampleListCsv::Parse(const std::string& text, std::vector<SampleRow>& rows,
                          std::vector<std::string>& problems) {
    const std::optional<char> separator = CsvReader::DetectSeparator(text);
    const std::vector<CsvReader::Record> records =
        separator ? CsvReader::Split(text, *separator) : std::vector<CsvReader::Record>();
    // Also true when no separator was found, so past this point `separator` holds a value and
    // there is a header record.
    if (records.empty()) {
        problems.push_back("line 1: the header names no columns separated by commas or semicolons");
        return false;
    }
    // The caller's list may already hold entries, so success of the rows is judged by whether it
    // has grown.
    const std::size_t problemsBefore = problems.size();
    const std::optional<ColumnPlaces> places = ReadHeader(records.front(), problems);
    if (!places)
        return false;
    if (records.size() - 1 > SampleList::MaxRows) {
        problems.push_back(SampleList::TooManyRows());
        return false;
    }
    std::vector<SampleRow> read;
    // Record 0 is the header. With a semicolon as separator "2,5" is read as 2.5; with a comma it
    // isn't, because the comma already divides the fields. A bad record doesn't stop the loop, so
    // the operator sees the problems of all lines at once.
    for (std::size_t index = 1; index < records.size(); ++index)
        if (std::optional<SampleRow> row = ReadRecord(records[index], *places, records.front().fields.size(),
                                                      *separator == ';', problems))
            read.push_back(std::move(*row));
    if (problems.size() != problemsBefore)
        return false;
    // Replaces the caller's rows only now, so a failed parse leaves them alone. A header without
    // records succeeds with no rows.
    rows = std::move(read);
    return true;
}

bool SampleListCsv::Import(const std::string& path, std::vector<SampleRow>& rows,
                           std::vector<std::string>& problems) {
    std::string text, reason;
    if (!RegularFileReader::Read(path, MaxFileSize, text, reason)) {
        problems.push_back(reason);
        return false;
    }
    return Parse(text, rows, problems);
}

std::string SampleListCsv::Write(const std::vector<SampleRow>& rows, char separator) {
    std::string text;
    // Writes one line by asking `cell` for the text of each column, so the header and the rows
    // share the same order and quoting.
    const auto writeLine = [&](auto cell) {
        for (std::size_t index = 0; index < sampleColumns.size(); ++index)
            text +=
                (index == 0 ? "" : std::string(1, separator)) + Quoted(cell(sampleColumns[index]), separator);
        text += "\r\n";
    };
    writeLine([](SampleColumn column) { return std::string(SampleCells::Title(column)); });
    for (const SampleRow& row : rows)
        writeLine([&](SampleColumn column) { return CellForFile(row, column); });
    return text;
}

bool SampleListCsv::Export(const std::string& path, const std::vector<SampleRow>& rows, char separator,
                           std::string& error) {
    // The whole text is built before the writer is called, so the file is handed over in one
    // piece.
    return AtomicFileWriter::Write(path, Write(rows, separator), error);
}
