#pragma once
// The host's window on the open method's audit trail: one row per changed field of every save (entry,
// time, user, field, old and new value, and the reason given), the newest save first, and below them whether
// the trail is intact, naming the first bad entry. It deletes itself when it is closed.

#include "platform/controls/CListCtrl.h"
#include "platform/controls/CStatic.h"
#include "platform/frames/CFrameWnd.h"

#include <string>

class AuditTrailWindow : public CFrameWnd {
public:
    static constexpr int Width = 1040;
    static constexpr int Height = 440;
    static constexpr UINT ListId = 101;
    static constexpr UINT VerdictId = 102;
    enum Column { EntryColumn, TimeColumn, UserColumn, FieldColumn, OldColumn, NewColumn, ReasonColumn };

    // A new window on the trail of the method file, placed at `left`, `top`; null when it cannot be made.
    static AuditTrailWindow* Open(const std::string& methodPath, int left, int top);

    CListCtrl& List() { return m_list; }
    CString VerdictText() const;

private:
    AuditTrailWindow() = default;
    bool Build(const std::string& methodPath, int left, int top);
    void Fill(const std::string& methodPath);
    void AddRow(const std::string& entry, const std::string& time, const std::string& user,
                const std::string& field, const std::string& before, const std::string& after,
                const std::string& reason);

    CListCtrl m_list;
    CStatic m_verdict;
};
