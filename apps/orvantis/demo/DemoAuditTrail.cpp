/*
 * Plays the audit step of the scripted session through the host's own controls and menus: it edits
 * one field, saves, reads the trail from disk and then opens the trail's window. Each stage builds
 * on the one before, since the save needs an edit to record and the window shows what the save
 * wrote. Results go to the report, and most failed checks do not stop the step.
 */
#include "apps/orvantis/demo/DemoAuditTrail.h"

#include "apps/audit/AuditHistory.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/audit/AuditTrailWindow.h"
#include "apps/orvantis/demo/DemoPictures.h"
#include "apps/orvantis/demo/DemoReport.h"
#include "apps/orvantis/screen/MenuBarPicker.h"
#include "apps/orvantis/screen/PanePicker.h"
#include "apps/orvantis/screen/ScreenReader.h"
#include "display/QtPresentation.h"
#include "host/framework/CGenericPropertyPage.h"
#include "host/framework/CGenericPropertyView.h"
#include "platform/controls/ControlInput.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/PumpMethodPageIds.h"

namespace {} // namespace

void DemoAuditTrail::Run(const Parts& parts, const std::string& methodPath) {
    parts.report.Step("11 the method's audit trail: an edit saved, the trail read back and shown");
    // Without the edit the save would have no column name change to record, so the remaining
    // checks would mean nothing.
    if (!EditColumnName(parts))
        return;
    parts.report.Check(parts.menus.Choose(OrvantisFrame::FileMenu, "&Save"),
                       "\"&Save\" chosen in the File menu");
    CheckTrail(parts, methodPath);
    ShowWindow(parts);
}

bool DemoAuditTrail::EditColumnName(const Parts& parts) {
    CGenericPropertyView* view = parts.frame.EditorView(OrvantisFrame::PumpEditor);
    // The tab is clicked only when another page is in front. A null view or a pane that cannot be
    // shown ends the chain before the view is used.
    const bool shown =
        view != nullptr && PanePicker::Show(parts.frame, view->GetSafeHwnd()) &&
        (view->GetCurrentPageID() == 0 || ControlInput::ClickTab(view->GetTabControl().GetSafeHwnd(), 0));
    // The page is asked for again after the click, because a click that did not switch tabs must
    // not lead to editing the wrong page.
    const HWND page = shown && view->GetCurrentPageID() == 0 ? view->GetPage(0)->GetSafeHwnd() : nullptr;
    const HWND control = page != nullptr ? ScreenReader::FindControl(page, IDC_INITIAL_COLUMN_NAME) : nullptr;
    if (control != nullptr)
        ControlInput::ReplaceText(control, EditedColumnName);
    // The text is read back from the control, so the check covers what is shown and not merely
    // that input was sent.
    return parts.report.Check(control != nullptr &&
                                  ScreenReader::ShownText(page, IDC_INITIAL_COLUMN_NAME) == EditedColumnName,
                              std::string("the column name changed to \"") + EditedColumnName +
                                  "\" on the pump editor's first tab");
}

void DemoAuditTrail::CheckTrail(const Parts& parts, const std::string& methodPath) {
    AuditTrail::Check check;
    std::string reason;
    const AuditHistory::Outcome outcome = AuditHistory::Load(methodPath, check, reason);
    // Noted before the check, so the report holds the verdict's wording even when the check fails.
    parts.report.Note(AuditHistory::Verdict(check));
    parts.report.Check(outcome == AuditHistory::Outcome::Intact, "the method's trail is intact");
    const AuditEntry* last = check.entries.empty() ? nullptr : &check.entries.back();
    // Exactly one change is expected, because the step edited a single field; a second one would
    // mean the save recorded something else as well. ValueText gives a string value in quotes, so
    // the expected name is quoted too.
    const bool recorded =
        last != nullptr && last->changes.size() == 1 && last->changes[0].path.ends_with("/columnName") &&
        AuditHistory::ValueText(last->changes[0].after) == std::string("\"") + EditedColumnName + "\"";
    parts.report.Check(recorded, "the last entry records the column name's old and new value");
}

void DemoAuditTrail::ShowWindow(const Parts& parts) {
    parts.report.Check(parts.menus.Choose(OrvantisFrame::FileMenu, "Au&dit Trail..."),
                       "\"Au&dit Trail...\" chosen in the File menu");
    // The cast gives null both when no window is open and when the handle belongs to another kind
    // of window, so one check covers the two.
    auto* window = dynamic_cast<AuditTrailWindow*>(CWnd::FromHandle(parts.frame.AuditWindow()));
    if (!parts.report.Check(window != nullptr, "the Audit Trail window is open"))
        return;
    // Only the beginning is compared, which leaves the rest of the verdict free to vary. Notes
    // precede the verdict, so a trail with notes would not pass.
    parts.report.Check(window->VerdictText().GetStdString().starts_with("The trail is intact"),
                       "the window says the trail is intact");
    parts.presentation.Synchronize();
    // Taken while the window is still open; it is destroyed right after and deletes itself, so the
    // pointer must not be used beyond that.
    parts.report.Check(parts.pictures.TakeWindow(window->GetSafeHwnd(), Picture),
                       std::string("picture ") + Picture + " written");
    ::DestroyWindow(window->GetSafeHwnd());
}
