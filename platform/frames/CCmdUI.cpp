/*
 * Runs a command's update rule and applies what it decides. The public setters pass to virtual
 * Apply methods, so another kind of element replaces only those. The object travels down the route
 * as the extra argument, where the routing check reads its flags.
 */
#include "platform/frames/CCmdUI.h"

#include "platform/controls/ControlMessages.h"
#include "platform/window/CWnd.h"

void CCmdUI::Enable(BOOL on) {
    // Recorded even when the state stays the same, because it tells DoUpdate that the rule has
    // decided.
    m_bEnableChanged = TRUE;
    ApplyEnable(on);
}

void CCmdUI::SetCheck(int check) {
    ApplyCheck(check);
}

void CCmdUI::SetRadio(BOOL on) {
    ApplyRadio(on);
}

void CCmdUI::SetText(LPCTSTR text) {
    ApplyText(text != nullptr ? text : "");
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
    if (target == nullptr)
        return FALSE;
    // Flags left from an earlier command must not count for this one.
    m_bEnableChanged = FALSE;
    m_bContinueRouting = FALSE;
    const BOOL ruleRan = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // A rule that only set the check or the text still gets here, and whether a handler exists
    // then decides the enabling.
    if (disableIfNoHandler && !m_bEnableChanged) {
        CommandHandlerQuery query;
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, &query));
    }
    return ruleRan;
}

bool CCmdUI::EndsRoute(BOOL handled, int code, void* extra) {
    if (!handled)
        return false;
    if (code == CN_UPDATE_COMMAND_UI && extra != nullptr) {
        // Relies on update routes passing a CCmdUI as `extra`, as DoUpdate does.
        auto* element = static_cast<CCmdUI*>(extra);
        if (element->m_bContinueRouting) {
            element->m_bContinueRouting = FALSE;
            return false;
        }
    }
    return true;
}

void CCmdUI::ApplyEnable(BOOL on) {
    if (m_pOther != nullptr)
        m_pOther->EnableWindow(on);
}

void CCmdUI::ApplyCheck(int check) {
    if (m_pOther != nullptr)
        m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(check));
}

void CCmdUI::ApplyRadio(BOOL on) {
    ApplyCheck(on ? 1 : 0);
}

void CCmdUI::ApplyText(LPCTSTR text) {
    if (m_pOther == nullptr)
        return;
    // Unchanged text is not set again, which spares the control a redraw at each update.
    CString current;
    m_pOther->GetWindowText(current);
    if (current != text)
        m_pOther->SetWindowText(text);
}
