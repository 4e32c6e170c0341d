#pragma once
// A menu: a menu bar or a popup, made empty or from a MENU resource of the resource chain. The object
// owns the menu it holds (destroyed with it, popups included) unless it is detached. Changes are
// told to the menu observers.
//
// CMenu has no CObject base, so a class can be a command target and a menu at once:
//     class CCommandMenu : public CCmdTarget, public CMenu { ... };

#include "platform/base/CString.h"
#include "platform/frames/MenuFlags.h"
#include "platform/resources/ResourceId.h"
#include "platform/window/WindowTypes.h"

class CWnd;
struct MenuTemplate;

class CMenu {
public:
    CMenu() = default;
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    // The object attached to the menu, else a stand-in that lives as long as the menu; nullptr for
    // an unknown handle.
    static CMenu* FromHandle(HMENU menu);

    // Each fails when the object already holds a menu.
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // A menu bar from the resource chain (current resource module first), its popups as popups.
    BOOL LoadMenu(const ResourceId& resource);
    BOOL LoadMenuFromTemplate(const MenuTemplate& menuTemplate);
    BOOL Attach(HMENU menu);
    HMENU Detach();
    BOOL DestroyMenu();

    // -1 for no menu.
    int GetMenuItemCount() const;
    // 0 for a separator, kNoMenuItem (-1) for a popup or no such position.
    UINT GetMenuItemID(int position) const;
    // The popup at the position, or nullptr.
    CMenu* GetSubMenu(int position) const;
    // The item's MF_ bits; for a popup its item count in the high byte; kNoMenuItem for none.
    UINT GetMenuState(UINT item, UINT flags) const;
    // The item's text and its length; 0 and an empty text for none.
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    int GetMenuString(UINT item, LPTSTR buffer, int maxCount, UINT flags) const;

    // Add or change items. With MF_POPUP, `idOrPopup` is the popup's HMENU, which becomes part of
    // this menu. InsertMenu puts the item before the one named; a position past the end appends.
    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL InsertMenu(UINT item, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL ModifyMenu(UINT item, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL SetMenuItemText(UINT item, LPCTSTR text, UINT flags = MF_BYCOMMAND);
    // RemoveMenu leaves a removed popup alive; DeleteMenu destroys it.
    BOOL RemoveMenu(UINT item, UINT flags);
    BOOL DeleteMenu(UINT item, UINT flags);

    // Each answers the previous state (MF_GRAYED / MF_DISABLED / MF_ENABLED, MF_CHECKED /
    // MF_UNCHECKED), or kNoMenuItem.
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT CheckMenuItem(UINT item, UINT check);
    // Marks `item` with a radio mark and clears the marks of the others in [first, last].
    BOOL CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags);

    // Shows this popup for a person to choose from (see MenuInput). The owner gets WM_INITMENUPOPUP
    // first (unless TPM_NONOTIFY), then WM_COMMAND with the chosen enabled item posted to it; with
    // TPM_RETURNCMD the chosen id is answered instead. 0 when nothing was chosen.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

private:
    BOOL Create(bool popup);
    BOOL PutItem(UINT item, UINT flags, UINT_PTR idOrPopup, LPCTSTR text, bool replace);
};
