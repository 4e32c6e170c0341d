#pragma once
// The sample list as a pane of the main window: a report list with a row per sample, its cells as
// the row checks take them, and how its injections have gone so far.

#include "apps/orvantis/samplelist/InjectionRecord.h"
#include "apps/orvantis/samplelist/SampleRow.h"
#include "platform/controls/CListCtrl.h"

#include <string>
#include <vector>

class SampleListPane {
public:
    // The sample cells come first, in their order, then the progress.
    static constexpr int ProgressColumn = static_cast<int>(sampleColumns.size());

    BOOL Create(CWnd* frame, UINT id);
    CListCtrl& List() { return m_list; }
    const CListCtrl& List() const { return m_list; }
    void Show(const std::vector<SampleRow>& rows, const std::vector<InjectionRecord>& injections);

    // "2 of 3 done", "running 1 of 2", "aborted: <why>" for the row's injections; empty before a run.
    static std::string Progress(std::size_t row, const std::vector<InjectionRecord>& injections);

private:
    void SetCell(int row, int column, const std::string& text);

    CListCtrl m_list;
};
