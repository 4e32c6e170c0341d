#pragma once
// The event log as a pane along the bottom of the main window: a report list of time, kind and text,
// the newest last and scrolled into view.

#include "apps/orvantis/eventlog/EventLogEntry.h"
#include "platform/controls/CListCtrl.h"
#include "platform/frames/CControlBar.h"

#include <deque>

class CFrameWnd;

class EventLogPane : public CControlBar {
public:
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    static constexpr int Height = 130;
    static constexpr UINT ListId = 100;
    enum Column { TimeColumn, KindColumn, TextColumn };

    // Docked at the bottom of `frame`, with the control id `id`; false when it cannot be made.
    bool Create(CFrameWnd& frame, UINT id);
    void Fill(const std::deque<EventLogEntry>& entries);
    void Append(const EventLogEntry& entry);
    CListCtrl& List() { return m_list; }

protected:
    void OnSize(UINT kind, int width, int height);

private:
    void AddRow(const EventLogEntry& entry);

    CListCtrl m_list;
};
