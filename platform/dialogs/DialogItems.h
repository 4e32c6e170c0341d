#pragma once
// The controls of a dialog-like window (a dialog, a form view, a dialog bar): tab order, groups,
// default button, focus and the classic item helpers, all through the controls' messages.

#include "platform/base/CString.h"
#include "platform/base/Types.h"

#include <vector>

class CWnd;

class DialogItems {
public:
    // The next (or previous) control after `control` in tab order that is visible, enabled and has
    // WS_TABSTOP, wrapping round; from the start (or end) when `control` is null or not in `dialog`.
    // nullptr when no control qualifies.
    static CWnd* NextTabItem(const CWnd& dialog, const CWnd* control, bool previous);
    // The child of `dialog` that is `window` or holds it, or nullptr.
    static CWnd* ChildHolding(const CWnd& dialog, HWND window);
    // The radio buttons of the group that starts at the control `firstId`, in order: up to the next
    // control with WS_GROUP; other controls inside the group are passed over.
    static std::vector<HWND> RadioGroup(const CWnd& dialog, int firstId);
    // The id of the default push button: the one set with DM_SETDEFID (`setId`, 0 for none), else
    // the first BS_DEFPUSHBUTTON, else IDOK.
    static UINT DefaultButtonId(const CWnd& dialog, UINT setId);

    // Focuses the control, selecting all of an edit field's text.
    static void GotoControl(CWnd* control);

    static bool HasClass(HWND window, const char* className);
    static bool IsRadioButton(HWND window);
    static bool IsPushButton(HWND window);
    static bool IsEdit(HWND window);
    static bool IsUsableTabStop(HWND window);

    static void SetItemInt(const CWnd& dialog, int id, UINT value, bool isSigned);
    static UINT GetItemInt(const CWnd& dialog, int id, BOOL* translated, bool isSigned);
    static void CheckRadioButton(const CWnd& dialog, int firstId, int lastId, int checkId);
};
