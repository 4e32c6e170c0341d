#pragma once
// The host's main frame: it holds the command menus (their popups in its menu bar, their tables in
// its command route) and named toolbars, and can replace its active view by a fresh one. An item
// chosen in a command menu's popup reaches that menu before the others, which may carry the same
// command; toolbar buttons and accelerators reach the first menu that handles them.

#include "host/framework/CCommandMenu.h"
#include "host/framework/CExtendedToolBar.h"
#include "platform/frames/CFrameWnd.h"

#include <memory>
#include <vector>

class CGenericDoc;

class CGenericFrame : public CFrameWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static const MessageTable& GetThisMessageMap();
    const MessageTable& GetMessageMap() const override { return GetThisMessageMap(); }

    CGenericFrame() = default;
    ~CGenericFrame() override;

    // Takes the menu: it becomes a command target of the frame, its owner when it has none, and its
    // items a popup of the menu bar under its caption (add menus once the frame has its window). FALSE (the
    // menu deleted) for null, a menu without items or a resource name already held.
    BOOL AddCommandMenu(CCommandMenu* menu);
    // The command menu loaded from the menu resource of that name (any letter case), or null.
    CCommandMenu* FindCommandMenuFromResource(LPCTSTR name) const;

    // A toolbar of the frame, docked at the top, with the button set of the same name when the
    // resources have one. Null when the name is taken or the bar cannot be made.
    CExtendedToolBar* CreateToolBar(LPCTSTR name, UINT id);
    // By name (any letter case), or null.
    CExtendedToolBar* GetToolBar(LPCTSTR name) const;

    // Replaces the active view by a new view of `viewClass` (null: the active view's class) on
    // `document` (null: the active document), with the id `viewId` (0: the old view's). FALSE, and
    // nothing changed, when no view can be made.
    virtual BOOL SwitchView(const CRuntimeClass* viewClass, CDocument* document, UINT viewId);
    // The active view's document when it is a CGenericDoc.
    CGenericDoc* GetActiveGenericDoc();
    // The command menu whose popup in the menu bar is the first to hold the command, or null.
    CCmdTarget* GetMenuBarItemTarget(UINT id) override;

protected:
    // Makes an object of the class for SwitchView; applications with views that need arguments
    // override it.
    virtual CView* MakeView(const CRuntimeClass* viewClass);

private:
    struct NamedToolBar {
        CString name;
        std::unique_ptr<CExtendedToolBar> bar;
    };
    struct HeldCommandMenu {
        std::unique_ptr<CCommandMenu> menu;
        // Its popup in the menu bar; null until it is put there.
        HMENU popup = nullptr;
    };

    // The popup made for the menu in the menu bar.
    HMENU PutInMenuBar(const CCommandMenu& menu);

    std::vector<HeldCommandMenu> m_commandMenus;
    std::vector<NamedToolBar> m_toolBars;
};
