// Filling a report-view list of 16 rows x 4 columns and reading every cell back, against building the
// same strings in a plain vector. The ratio of the two is the cost of going through the list control.

#include "platform/controls/CListCtrl.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/VirtualClock.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 16;
constexpr int kColumns = 4;

// The texts of one row, as the gradient table formats them.
std::array<std::string, kColumns> RowTexts(int row) {
    // Row 2, for example, gives "    3.00", "12.5", "0.010" and "  3". The last column runs from 1
    // to 11 and starts again at 1 in row 11.
    std::array<char[32], kColumns> buffers{};
    std::snprintf(buffers[0], sizeof buffers[0], "%8.2f", row * 1.5);
    std::snprintf(buffers[1], sizeof buffers[1], "%3.1f", row * 6.25);
    std::snprintf(buffers[2], sizeof buffers[2], "%5.3f", 0.005 * row);
    std::snprintf(buffers[3], sizeof buffers[3], "%3d", row % 11 + 1);
    return {buffers[0], buffers[1], buffers[2], buffers[3]};
}

// Gives the list a window session of its own on a virtual clock and puts the former session back
// at the end, so that the benchmarks after it find the process as it was.
class ListFixture {
public:
    ListFixture()
        : m_previous(
              CWindowSession::Install(std::make_unique<CWindowSession>(std::make_unique<VirtualClock>()))) {
        m_parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr);
        m_list.Create(WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER, CRect(0, 0, 300, 300),
                      &m_parent, 4029);
        for (int column = 0; column < kColumns; ++column)
            m_list.InsertColumn(column, "column", 2, 60);
    }
    ~ListFixture() {
        // The child goes before its parent, and both go while the session they were created in is
        // still installed.
        m_list.DestroyWindow();
        m_parent.DestroyWindow();
        CWindowSession::Install(std::move(m_previous));
    }

    CListCtrl& List() { return m_list; }

private:
    // Declared first, so its initializer swaps the sessions before the two window objects are
    // constructed.
    std::unique_ptr<CWindowSession> m_previous;
    CWnd m_parent;
    CListCtrl m_list;
};

void BM_ReportListFillAndRead(benchmark::State& state) {
    ListFixture fixture;
    CListCtrl& list = fixture.List();
    for (auto _ : state) {
        // Each pass starts from an empty list; without this it would grow by 16 rows a pass and
        // the time would depend on the number of iterations.
        list.DeleteAllItems();
        for (int row = 0; row < kRows; ++row) {
            const std::array<std::string, kColumns> texts = RowTexts(row);
            list.InsertItem(row, texts[0].c_str());
            // InsertItem has already set the text of column 0, so only columns 1 to 3 are left.
            for (int column = 1; column < kColumns; ++column)
                list.SetItemText(row, column, texts[column].c_str());
        }
        std::size_t characters = 0;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                characters += static_cast<std::size_t>(list.GetItemText(row, column).GetLength());
        // Using the sum keeps the compiler from dropping the reads that produced it.
        benchmark::DoNotOptimize(characters);
    }
    // One item is one cell, 16 x 4 = 64 a pass, counted the same way in both benchmarks so that
    // their rates compare directly.
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_ReportListFillAndRead);

void BM_PlainVectorFillAndRead(benchmark::State& state) {
    // Kept outside the loop: clear() leaves the capacity in place, so after the first pass the
    // vector's own array is not allocated again, while the row strings are still built anew.
    std::vector<std::array<std::string, kColumns>> table;
    for (auto _ : state) {
        table.clear();
        for (int row = 0; row < kRows; ++row)
            table.push_back(RowTexts(row));
        std::size_t characters = 0;
        // Each cell is read through a temporary copy, so the plain side also pays for a string per
        // cell and not just for a look at its size.
        for (const auto& row : table)
            for (const std::string& cell : row)
                characters += std::string(cell).size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_PlainVectorFillAndRead);

} // namespace
