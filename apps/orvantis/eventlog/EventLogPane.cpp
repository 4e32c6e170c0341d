/*
 * Shows log entries in a list that fills a bar docked at the bottom of the frame. Fill rebuilds
 * the list from a whole log, while Append adds one entry and drops the oldest rows beyond the
 * log's limit. Both use AddRow, which puts the newest entry last, and scroll to it. Create must
 * succeed before either is used.
 */
#include "apps/orvantis/eventlog/EventLogPane.h"

#include "apps/orvantis/eventlog/EventLog.h"
#include "apps/orvantis/eventlog/EventLogStore.h"
#include "platform/controls/ControlMessages.h"
#include "platform/frames/CFrameWnd.h"

namespace {

struct ColumnHeading {
    const char* text;
    int width;
};
// The position here becomes the column's index in the list, so the order has to agree with the
// column numbers AddRow writes to.
constexpr ColumnHeading kColumns[] = {{"Time", 140}, {"Event", 140}, {"Text", 480}};

} // namespace

const MessageTable& EventLogPane::GetThisMessageMap() {
    static const MessageTable table{&CControlBar::GetThisMessageMap(),
                                    {
                                        On<WM_SIZE>(&EventLogPane::OnSize),
                                    }};
    return table;
}

bool EventLogPane::Create(CFrameWnd& frame, UINT id) {
    if (!CreateBar(nullptr, WS_VISIBLE | CBRS_BOTTOM, CRect(0, 0, 600, Height), &frame, id))
        return false;
    SetWindowText("Event Log");
    CRect client;
    GetClientRect(&client);
    if (!m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, client, this, ListId))
        return false;
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
        m_list.InsertColumn(i, kColumns[i].text, LVCFMT_LEFT, kColumns[i].width);
    EnableDocking(CBRS_ALIGN_BOTTOM);
    frame.DockControlBar(this, AFX_IDW_DOCKBAR_BOTTOM);
    return true;
}

void EventLogPane::OnSize(UINT, int width, int height) {
    // A size message can arrive while the bar is being created, before the list exists; Create
    // then gives the list the client area itself.
    if (m_list.GetSafeHwnd() != nullptr)
        m_list.MoveWindow(0, 0, width, height);
}

void EventLogPane::Fill(const std::deque<EventLogEntry>& entries) {
    m_list.DeleteAllItems();
    for (const EventLogEntry& entry : entries)
        AddRow(entry);
    // An empty log has no last row, and the index would be -1.
    if (!entries.empty())
        m_list.EnsureVisible(m_list.GetItemCount() - 1, FALSE);
}

void EventLogPane::Append(const EventLogEntry& entry) {
    AddRow(entry);
    // As many rows as the log keeps.
    while (m_list.GetItemCount() > static_cast<int>(EventLogStore::DefaultLimit))
        m_list.DeleteItem(0);
    m_list.EnsureVisible(m_list.GetItemCount() - 1, FALSE);
}

void EventLogPane::AddRow(const EventLogEntry& entry) {
    // Inserting at the current count appends the row with the time as its first column. The
    // returned index is used for the other two cells.
    const int row = m_list.InsertItem(m_list.GetItemCount(), EventLog::TimeText(entry.time).c_str());
    m_list.SetItemText(row, KindColumn, entry.kind.c_str());
    m_list.SetItemText(row, TextColumn, entry.text.c_str());
}
