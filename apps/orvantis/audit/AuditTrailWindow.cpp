/*
 * Shows a method's audit trail as a table with a verdict line below it. Open creates the window,
 * Build lays out the two controls, and Fill loads the trail from disk once and turns its entries
 * into rows. The window does not follow later saves; a new one has to be opened to see them.
 */
#include "apps/orvantis/audit/AuditTrailWindow.h"

#include "apps/audit/AuditHistory.h"
#include "apps/audit/MethodFieldText.h"
#include "platform/controls/ControlMessages.h"

#include <ranges>

namespace {

constexpr int kMargin = 8;
constexpr int kVerdictHeight = 40;

struct ColumnHeading {
    const char* text;
    int width;
};
// The order must match the Column enum, since headings are inserted by index while AddRow writes
// cells by enum value. The widths add up to 990, which fits the 1024 left of the window's 1040
// after both margins.
constexpr ColumnHeading kColumns[] = {{"Entry", 50}, {"Time (UTC)", 140}, {"User", 80},   {"Field", 260},
                                      {"Old", 140},  {"New", 140},        {"Reason", 180}};

} // namespace

AuditTrailWindow* AuditTrailWindow::Open(const std::string& methodPath, int left, int top) {
    auto* window = new AuditTrailWindow;
    // Build fails only when the window itself was not created, so nothing else will delete the
    // object and it is deleted here.
    if (!window->Build(methodPath, left, top)) {
        delete window;
        return nullptr;
    }
    return window;
}

bool AuditTrailWindow::Build(const std::string& methodPath, int left, int top) {
    const CString title = CString("Audit Trail - ") + methodPath.c_str();
    if (!Create(nullptr, title.GetString(), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                CRect(left, top, left + Width, top + Height)))
        return false;
    CRect client;
    GetClientRect(&client);
    // With a client height of 400 the list ends at 400 - 8 - 40 = 352, and the verdict takes 356
    // to 396.
    const int listBottom = client.bottom - kMargin - kVerdictHeight;
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL,
                  CRect(kMargin, kMargin, client.right - kMargin, listBottom), this, ListId);
    m_verdict.Create("", WS_CHILD | WS_VISIBLE,
                     CRect(kMargin, listBottom + 4, client.right - kMargin, client.bottom - 4), this,
                     VerdictId);
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
        m_list.InsertColumn(i, kColumns[i].text, LVCFMT_LEFT, kColumns[i].width);
    // A trail that cannot be read does not fail the build: the window opens and gives the reason
    // in the verdict line.
    Fill(methodPath);
    return true;
}

void AuditTrailWindow::Fill(const std::string& methodPath) {
    AuditTrail::Check check;
    std::string reason;
    // Only an unreadable trail stops here, with the list left empty. For any other outcome the
    // entries are listed and the verdict tells their state.
    if (AuditHistory::Load(methodPath, check, reason) == AuditHistory::Outcome::Unreadable) {
        m_verdict.SetWindowText(("The audit trail cannot be read: " + reason + ".").c_str());
        return;
    }
    // The newest save first: it is what a person opens the trail for.
    for (const AuditEntry& entry : std::views::reverse(check.entries)) {
        const std::string number = std::to_string(entry.number);
        const std::string who = AuditHistory::Who(entry);
        const std::string reason = entry.reason.value_or("");
        // A save that changed no field still gets one row; otherwise it would be missing from the
        // list.
        if (entry.changes.empty())
            AddRow(number, entry.time, who, "(" + AuditHistory::NoChanges(entry) + ")", "", "", reason);
        // An entry with three changed fields gives three rows, each repeating the number, time,
        // user and reason, so that every row can be read alone.
        for (const FieldChange& change : entry.changes)
            AddRow(number, entry.time, who, MethodFieldText::Place(change.path),
                   MethodFieldText::Value(change.path, change.before),
                   MethodFieldText::Value(change.path, change.after), reason);
    }
    std::string verdict;
    // Notes come before the verdict, as in "Note: first. Note: second. " followed by the verdict's
    // own text.
    for (const std::string& note : check.notes)
        verdict += "Note: " + note + ". ";
    m_verdict.SetWindowText((verdict + AuditHistory::Verdict(check)).c_str());
}

void AuditTrailWindow::AddRow(const std::string& entry, const std::string& time, const std::string& user,
                              const std::string& field, const std::string& before, const std::string& after,
                              const std::string& reason) {
    // Inserting at the current count appends, so the rows keep the order of the calls. The entry
    // number is the item's own text, in column 0; the other cells need the returned row.
    const int row = m_list.InsertItem(m_list.GetItemCount(), entry.c_str());
    m_list.SetItemText(row, TimeColumn, time.c_str());
    m_list.SetItemText(row, UserColumn, user.c_str());
    m_list.SetItemText(row, FieldColumn, field.c_str());
    m_list.SetItemText(row, OldColumn, before.c_str());
    m_list.SetItemText(row, NewColumn, after.c_str());
    m_list.SetItemText(row, ReasonColumn, reason.c_str());
}

// Reads the text back from the control, so a caller gets what the window really shows.
CString AuditTrailWindow::VerdictText() const {
    CString text;
    m_verdict.GetWindowText(text);
    return text;
}
