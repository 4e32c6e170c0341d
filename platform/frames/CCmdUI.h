#pragma once
// One command's user-interface element (a menu item, a toolbar button, a control) while its update
// rule runs: the rule enables, checks or retitles it through this object without knowing which
// kind of element it is. This base acts on a control window (m_pOther).

#include "platform/base/Types.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    CMenu* m_pMenu = nullptr;
    CWnd* m_pOther = nullptr;
    // Set once the rule enabled or disabled the element.
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    void Enable(BOOL on = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheck(int check = 1);
    void SetRadio(BOOL on = TRUE);
    void SetText(LPCTSTR text);
    // Lets the next target of the route run its rule for the command too.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Runs the command's update rule through the target's command route. When no rule enabled or
    // disabled the element and `disableIfNoHandler` is set, it is enabled exactly when the route
    // has a handler for the command. TRUE when a rule ran.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    // For command routes: whether a target's answer ends the route. An update rule that asked to
    // continue routing does not end it (and the request is reset for the next target).
    static bool EndsRoute(BOOL handled, int code, void* extra);

protected:
    virtual void ApplyEnable(BOOL on);
    virtual void ApplyCheck(int check);
    virtual void ApplyRadio(BOOL on);
    virtual void ApplyText(LPCTSTR text);
};
