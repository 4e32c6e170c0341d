#include "apps/orvantis/samplelist/SampleListFile.h"

#include "apps/orvantis/samplelist/SampleCells.h"
#include "apps/orvantis/samplelist/SampleList.h"
#include "apps/orvantis/samplelist/SampleRowCheck.h"
#include "platform/system/AtomicFileWriter.h"
#include "platform/system/RegularFileReader.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

const char* Key(SampleColumn column) {
    switch (column) {
    case SampleColumn::SampleName:
        return "sampleName";
    case SampleColumn::VialReference:
        return "vialReference";
    case SampleColumn::MethodFile:
        return "methodFile";
    case SampleColumn::InjectionVolume:
        return "injectionVolume";
    case SampleColumn::Injections:
        return "injections";
    case SampleColumn::Type:
        return "sampleType";
    case SampleColumn::Comment:
        return "comment";
    }
    return "";
}

// The float as the shortest decimal that reads back as it, so the file shows 2.5, not 2.5000000001.
double ExactNumber(float value) {
    const std::string text = SampleCells::ExactVolume(value);
    double number = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

Json RowToJson(const SampleRow& row) {
    Json object = Json::object();
    for (const SampleColumn column : sampleColumns) {
        if (column == SampleColumn::InjectionVolume)
            object[Key(column)] = ExactNumber(row.injectionVolume);
        else if (column == SampleColumn::Injections)
            object[Key(column)] = row.injections;
        else
            object[Key(column)] = SampleCells::Text(row, column);
    }
    return object;
}

// The row's cells from the object, each of the type it must have; the row checks come after.
class RowReader {
public:
    RowReader(const Json& object, std::size_t index)
        : m_object(object)
        , m_index(index) {}

    std::optional<std::string> Read(SampleRow& row) const {
        if (!m_object.is_object())
            return "row " + std::to_string(m_index + 1) + " is not an object";
        for (const SampleColumn column : sampleColumns)
            if (std::optional<std::string> problem = ReadCell(row, column))
                return problem;
        return std::nullopt;
    }

private:
    std::optional<std::string> ReadCell(SampleRow& row, SampleColumn column) const {
        const auto field = m_object.find(Key(column));
        if (field == m_object.end())
            return Problem(column, "is missing");
        if (column == SampleColumn::InjectionVolume)
            return ReadVolume(*field, row);
        if (column == SampleColumn::Injections)
            return ReadInjections(*field, row);
        if (!field->is_string())
            return Problem(column, "is not a text");
        if (const std::optional<CellFault> fault =
                SampleCells::SetText(row, column, field->get_ref<const std::string&>()))
            return SampleList::RowProblem(m_index, column, fault->message);
        return std::nullopt;
    }

    std::optional<std::string> ReadVolume(const Json& field, SampleRow& row) const {
        if (!field.is_number())
            return Problem(SampleColumn::InjectionVolume, "is not a number");
        const double volume = field.get<double>();
        if (!(std::fabs(volume) <= FLT_MAX))
            return Problem(SampleColumn::InjectionVolume, "is out of range");
        row.injectionVolume = static_cast<float>(volume);
        return Checked(row, SampleColumn::InjectionVolume);
    }

    std::optional<std::string> ReadInjections(const Json& field, SampleRow& row) const {
        if (!field.is_number_integer())
            return Problem(SampleColumn::Injections, "is not an integer");
        if (!field.is_number_unsigned() || field.get<std::uint64_t>() > SampleRowCheck::MaxInjections)
            row.injections = 0;
        else
            row.injections = field.get<int>();
        return Checked(row, SampleColumn::Injections);
    }

    std::optional<std::string> Checked(const SampleRow& row, SampleColumn column) const {
        if (const std::optional<CellFault> fault = SampleRowCheck::Check(row, column))
            return SampleList::RowProblem(m_index, column, fault->message);
        return std::nullopt;
    }

    std::string Problem(SampleColumn column, const char* what) const {
        return "row " + std::to_string(m_index + 1) + ": field '" + Key(column) + "' " + what;
    }

    const Json& m_object;
    std::size_t m_index;
};

std::optional<std::string> CheckHeader(const Json& document) {
    if (!document.is_object())
        return "the file is not a sample list";
    const auto format = document.find("format");
    if (format == document.end() || !format->is_string() || *format != SampleListFile::formatName)
        return "the file is not a sample list";
    const auto written = document.find("version");
    if (written == document.end() || !written->is_number_integer())
        return "the file has no version";
    if (written->get<std::int64_t>() > SampleListFile::version)
        return "the file was written by a newer version of the program";
    if (written->get<std::int64_t>() < 1)
        return "the file's version is not valid";
    const auto rows = document.find("rows");
    if (rows == document.end() || !rows->is_array())
        return "the file has no rows";
    if (rows->size() > SampleList::MaxRows)
        return SampleList::TooManyRows();
    return std::nullopt;
}

} // namespace

std::string SampleListFile::Write(const std::vector<SampleRow>& rows) {
    Json list = Json::array();
    for (const SampleRow& row : rows)
        list.push_back(RowToJson(row));
    Json document = {{"format", formatName}, {"version", version}, {"rows", std::move(list)}};
    // Rows are checked as they are entered, so every text is valid UTF-8; replace guards the rest.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool SampleListFile::Read(const std::string& text, std::vector<SampleRow>& rows, std::string& error) {
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "the file is not valid JSON";
        return false;
    }
    if (std::optional<std::string> problem = CheckHeader(document)) {
        error = *problem;
        return false;
    }
    std::vector<SampleRow> read;
    const Json& list = document.at("rows");
    for (std::size_t index = 0; index < list.size(); ++index) {
        SampleRow row;
        if (std::optional<std::string> problem = RowReader(list[index], index).Read(row)) {
            error = *problem;
            return false;
        }
        read.push_back(std::move(row));
    }
    rows = std::move(read);
    return true;
}

bool SampleListFile::Save(const std::string& path, const std::vector<SampleRow>& rows, std::string& error) {
    return AtomicFileWriter::Write(path, Write(rows), error);
}

bool SampleListFile::Load(const std::string& path, std::vector<SampleRow>& rows, std::string& error) {
    std::string text;
    if (!RegularFileReader::Read(path, MaxFileSize, text, error))
        return false;
    if (Read(text, rows, error))
        return true;
    error = path + ": " + error;
    return false;
}
