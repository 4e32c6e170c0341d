/*
 * Edits the vector of rows behind the sample list. Each change tests its row index, its values or
 * the row limit before touching the vector, and answers with a refusal text or nothing. Insert and
 * Replace have whole rows checked by SampleRowCheck, and SetCell leaves the parsing and check of
 * its cell to SampleCells::SetText.
 */
#include "apps/orvantis/samplelist/SampleList.h"

#include "apps/orvantis/samplelist/SampleCells.h"
#include "apps/orvantis/samplelist/SampleRowCheck.h"

#include <algorithm>
#include <iterator>

std::string SampleList::RowProblem(std::size_t row, SampleColumn column, const std::string& message) {
    return "Row " + std::to_string(row + 1) + ", " + SampleCells::Title(column) + ": " + message;
}

std::string SampleList::TooManyRows() {
    return "A sample list holds no more than " + std::to_string(MaxRows) + " rows.";
}

// Indexes count from 0 but the message from 1, so index 3 in a list of 3 rows is reported as row
// 4. An empty list refuses any index.
std::optional<std::string> SampleList::NoSuchRow(std::size_t row) const {
    if (row < m_rows.size())
        return std::nullopt;
    return "There is no row " + std::to_string(row + 1) + ".";
}

std::optional<std::string> SampleList::Insert(std::size_t at, const SampleRow& row) {
    if (m_rows.size() >= MaxRows)
        return TooManyRows();
    // A position past the end means append. The refusal uses this corrected place too: with 3 rows
    // and `at` 99, it names row 4.
    const std::size_t place = std::min(at, m_rows.size());
    if (const std::optional<CellFault> fault = SampleRowCheck::Check(row))
        return RowProblem(place, fault->column, fault->message);
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(place), row);
    return std::nullopt;
}

std::optional<std::string> SampleList::SetCell(std::size_t row, SampleColumn column, std::string_view text) {
    if (std::optional<std::string> missing = NoSuchRow(row))
        return missing;
    if (const std::optional<CellFault> fault = SampleCells::SetText(m_rows[row], column, text))
        return RowProblem(row, fault->column, fault->message);
    return std::nullopt;
}

// Every row's cell was checked as it was entered, so the copy needs no check of its own.
std::optional<std::string> SampleList::CopyDown(std::size_t row, SampleColumn column) {
    if (std::optional<std::string> missing = NoSuchRow(row))
        return missing;
    // On the last row the loop doesn't run, and the call succeeds without a change.
    for (std::size_t below = row + 1; below < m_rows.size(); ++below)
        SampleCells::Copy(m_rows[row], m_rows[below], column);
    return std::nullopt;
}

std::optional<std::string> SampleList::Move(std::size_t from, std::size_t to) {
    // Testing the larger index covers both.
    if (std::optional<std::string> missing = NoSuchRow(std::max(from, to)))
        return missing;
    const auto first = m_rows.begin();
    // The row at `from` ends at index `to` and those between shift by one. With A B C D, moving 1
    // to 3 rotates B behind C D and gives A C D B; moving 2 to 0 gives C A B D. Equal indexes take
    // the second branch, where the rotation changes nothing.
    if (from < to)
        std::rotate(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(from) + 1,
                    first + static_cast<std::ptrdiff_t>(to) + 1);
    else
        std::rotate(first + static_cast<std::ptrdiff_t>(to), first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1);
    return std::nullopt;
}

std::optional<std::string> SampleList::Remove(std::size_t row) {
    if (std::optional<std::string> missing = NoSuchRow(row))
        return missing;
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
    return std::nullopt;
}

std::optional<std::string> SampleList::Replace(const std::vector<SampleRow>& rows) {
    if (rows.size() > MaxRows)
        return TooManyRows();
    // All rows are checked before the assignment, and the first fault ends the call, so the old
    // rows stay whole on a refusal.
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (const std::optional<CellFault> fault = SampleRowCheck::Check(rows[row]))
            return RowProblem(row, fault->column, fault->message);
    m_rows = rows;
    return std::nullopt;
}
