#pragma once
// A command target that is also a menu: a frame's command menu. It keeps its owner window, the
// caption its popup shows in the menu bar and the name of the menu resource it was loaded from.
// Once a CGenericFrame holds it (AddCommandMenu), every command and update rule of that frame
// reaches its message table after the frame's own.

#include "platform/base/CString.h"
#include "platform/frames/CMenu.h"
#include "platform/window/CCmdTarget.h"

class CWnd;

class CCommandMenu : public CCmdTarget, public CMenu {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    CCommandMenu() = default;
    explicit CCommandMenu(CWnd* owner)
        : m_pOwnerWnd(owner) {}
    ~CCommandMenu() override = default;

    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    void SetOwnerWnd(CWnd* owner) { m_pOwnerWnd = owner; }
    const CString& GetCaption() const { return m_strCaption; }
    void SetCaption(LPCTSTR caption) { m_strCaption = caption; }
    const CString& GetResourceName() const { return m_strResourceName; }
    void SetResourceName(LPCTSTR name) { m_strResourceName = name; }

    // Loads the menu resource of that name and keeps the name. FALSE when there is none or the
    // object already holds a menu.
    BOOL LoadCommandMenu(LPCTSTR resourceName);

protected:
    CWnd* m_pOwnerWnd = nullptr;
    CString m_strCaption;
    CString m_strResourceName;
};
