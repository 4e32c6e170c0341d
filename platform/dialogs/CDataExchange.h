#pragma once
// One data exchange between a window's controls and its members: the direction, the window, and the
// control the last exchange prepared, which a failure focuses.

#include "platform/base/Types.h"

#include <functional>
#include <string>

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    // TRUE: from the controls into the members, with checks; FALSE: members to controls.
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    // The control prepared last and whether it is an edit field (its text is selected on failure).
    HWND m_idLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

    // The control with that id, remembered for Fail; nullptr when the window has none.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Focuses the prepared control (selecting an edit's text) and throws DataExchangeFailure.
    [[noreturn]] void Fail();
    // Shows `message` (exclamation icon, OK button), then fails.
    [[noreturn]] void Fail(const std::string& message);

    // Runs `exchange` in the given direction over `window`; FALSE when it failed.
    static BOOL Run(CWnd& window, BOOL saveAndValidate, const std::function<void(CDataExchange*)>& exchange);
};
