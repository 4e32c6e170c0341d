#pragma once
// The rows of a sample list as the operator edits them. Every change keeps each row valid by the row
// checks: a refused change leaves the list as it was and says which row and cell, and why.

#include "apps/orvantis/samplelist/SampleRow.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SampleList {
public:
    static constexpr std::size_t MaxRows = 10000;

    SampleList() = default;
    const std::vector<SampleRow>& Rows() const { return m_rows; }
    std::size_t Size() const { return m_rows.size(); }

    // Each returns the refusal, "Row 3, Vial: ...", or nothing when done.
    std::optional<std::string> Insert(std::size_t at, const SampleRow& row);
    std::optional<std::string> SetCell(std::size_t row, SampleColumn column, std::string_view text);
    // The row's cell into the same cell of every row below it.
    std::optional<std::string> CopyDown(std::size_t row, SampleColumn column);
    std::optional<std::string> Move(std::size_t from, std::size_t to);
    std::optional<std::string> Remove(std::size_t row);
    // All rows at once, as read from a file: taken only when every row is valid.
    std::optional<std::string> Replace(const std::vector<SampleRow>& rows);

    // "Row 3, Vial: The vial number ..." (rows counted from 1).
    static std::string RowProblem(std::size_t row, SampleColumn column, const std::string& message);

    static std::string TooManyRows();

private:
    std::optional<std::string> NoSuchRow(std::size_t row) const;

    std::vector<SampleRow> m_rows;
};
