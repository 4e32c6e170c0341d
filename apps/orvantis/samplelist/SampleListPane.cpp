#include "apps/orvantis/samplelist/SampleListPane.h"

#include "apps/orvantis/samplelist/SampleCells.h"
#include "platform/controls/ControlMessages.h"

#include <algorithm>

namespace {

constexpr int columnWidths[] = {140, 60, 220, 70, 70, 80, 160, 200};

} // namespace

BOOL SampleListPane::Create(CWnd* frame, UINT id) {
    if (!m_list.Create(WS_CHILD | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 0, 0), frame, id))
        return FALSE;
    for (const SampleColumn column : sampleColumns) {
        const int index = static_cast<int>(column);
        m_list.InsertColumn(index, SampleCells::Title(column), LVCFMT_LEFT, columnWidths[index]);
    }
    m_list.InsertColumn(ProgressColumn, "Progress", LVCFMT_LEFT, columnWidths[ProgressColumn]);
    return TRUE;
}

void SampleListPane::Show(const std::vector<SampleRow>& rows,
                          const std::vector<InjectionRecord>& injections) {
    const int count = static_cast<int>(rows.size());
    while (m_list.GetItemCount() > count)
        m_list.DeleteItem(m_list.GetItemCount() - 1);
    for (int row = 0; row < count; ++row) {
        if (row >= m_list.GetItemCount())
            m_list.InsertItem(row, "");
        for (const SampleColumn column : sampleColumns)
            SetCell(row, static_cast<int>(column),
                    SampleCells::Text(rows[static_cast<std::size_t>(row)], column));
        SetCell(row, ProgressColumn, Progress(static_cast<std::size_t>(row), injections));
    }
}

std::string SampleListPane::Progress(std::size_t row, const std::vector<InjectionRecord>& injections) {
    std::vector<const InjectionRecord*> own;
    for (const InjectionRecord& injection : injections)
        if (injection.row == row)
            own.push_back(&injection);
    if (own.empty())
        return {};
    const std::string of = " of " + std::to_string(own.size());
    for (const InjectionRecord* injection : own) {
        if (injection->result == InjectionRecord::Result::Running)
            return "running " + std::to_string(injection->repeat) + of;
        if (injection->result == InjectionRecord::Result::Aborted ||
            injection->result == InjectionRecord::Result::Stopped)
            return std::string(InjectionRecord::ResultName(injection->result)) + ": " + injection->why;
    }
    const auto done = std::ranges::count_if(own, [](const InjectionRecord* injection) {
        return injection->result == InjectionRecord::Result::Done;
    });
    const auto skipped = std::ranges::count_if(own, [](const InjectionRecord* injection) {
        return injection->result == InjectionRecord::Result::Skipped;
    });
    std::string progress = std::to_string(done) + of + " done";
    if (skipped > 0)
        progress += ", " + std::to_string(skipped) + " skipped";
    return progress;
}

void SampleListPane::SetCell(int row, int column, const std::string& text) {
    if (m_list.GetItemText(row, column).GetStdString() != text)
        m_list.SetItemText(row, column, text.c_str());
}
