#include "apps/orvantis/samplelist/CsvReader.h"

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutMark(std::string_view text) {
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

// One record at a time from the text, keeping count of lines.
class RecordSplitter {
public:
    RecordSplitter(std::string_view text, char separator)
        : m_text(text)
        , m_separator(separator) {}

    bool AtEnd() const { return m_at >= m_text.size(); }

    CsvReader::Record Next() {
        CsvReader::Record record;
        record.line = m_line;
        std::string field;
        bool quoted = false;    // inside quotes
        bool wasQuoted = false; // the field's quotes have closed
        while (!AtEnd()) {
            const char c = m_text[m_at++];
            if (quoted) {
                if (c == '"' && Peek() == '"') {
                    field += '"';
                    ++m_at;
                } else if (c == '"') {
                    quoted = false;
                    wasQuoted = true;
                } else {
                    CountLine(c);
                    field += c;
                }
            } else if (c == m_separator) {
                record.fields.push_back(std::move(field));
                field.clear();
                wasQuoted = false;
            } else if (c == '\n' || c == '\r') {
                EndLine(c);
                break;
            } else if (c == '"' && field.empty() && !wasQuoted) {
                quoted = true;
            } else if (wasQuoted || c == '"') {
                record.problem = "a quote in the middle of a field; quote the whole field and double the "
                                 "quotes inside it";
                SkipLine();
                break;
            } else {
                field += c;
            }
        }
        if (quoted)
            record.problem = "a quoted field is not closed";
        record.fields.push_back(std::move(field));
        return record;
    }

private:
    char Peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    void CountLine(char c) {
        if (c == '\n')
            ++m_line;
    }
    void EndLine(char c) {
        if (c == '\r' && Peek() == '\n')
            ++m_at;
        ++m_line;
    }
    void SkipLine() {
        while (!AtEnd()) {
            const char c = m_text[m_at++];
            if (c == '\n' || c == '\r') {
                EndLine(c);
                return;
            }
        }
    }

    std::string_view m_text;
    char m_separator;
    std::size_t m_at = 0;
    std::size_t m_line = 1;
};

bool IsEmpty(const CsvReader::Record& record) {
    return !record.problem && record.fields.size() == 1 && record.fields.front().empty();
}

} // namespace

std::optional<char> CsvReader::DetectSeparator(std::string_view text) {
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    for (const char c : WithoutMark(text)) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r') && commas + semicolons > 0)
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    if (commas + semicolons == 0)
        return std::nullopt;
    return semicolons > commas ? ';' : ',';
}

std::vector<CsvReader::Record> CsvReader::Split(std::string_view text, char separator) {
    std::vector<Record> records;
    RecordSplitter splitter(WithoutMark(text), separator);
    while (!splitter.AtEnd()) {
        Record record = splitter.Next();
        if (!IsEmpty(record))
            records.push_back(std::move(record));
    }
    return records;
}
