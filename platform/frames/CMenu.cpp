/*
 * Implements a menu object as a thin holder of a handle: the items live in records of the shared
 * MenuTable, and the methods look up a record or an item there before reading or changing it.
 * Menus are filled from a template, recursively, or item by item through PutItem, which serves
 * appending, inserting and modifying alike. After an item change the table is told which menu
 * changed, taken from the lookup result rather than assumed to be this one. Attach and Detach keep
 * the table's link from handle to object in step with m_hMenu.
 */
#include "platform/frames/CMenu.h"

#include "platform/frames/MenuInput.h"
#include "platform/frames/MenuTable.h"
#include "platform/resources/MenuTemplate.h"
#include "platform/resources/ResourceChain.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"

#include <algorithm>
#include <cstring>

namespace {

// The bits an item keeps. Lookup bits such as MF_BYPOSITION arrive in the same argument and are
// masked off before the record is stored.
constexpr UINT kItemBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_RADIOCHECK | MF_SEPARATOR | MF_POPUP |
                           MF_MENUBREAK | MF_HELP | MF_HILITE;

MenuTable& Table() {
    return MenuTable::Instance();
}

UINT TemplateFlags(const MenuTemplate::Item& item) {
    UINT flags = 0;
    if (item.grayed)
        flags |= MF_GRAYED;
    if (item.inactive)
        flags |= MF_DISABLED;
    if (item.checked)
        flags |= MF_CHECKED;
    if (item.menuBreak)
        flags |= MF_MENUBREAK;
    if (item.help)
        flags |= MF_HELP;
    return flags;
}

// Fills depth first: a popup gets a new menu of its own, which the recursive call fills before the
// item naming it is added to the parent. Observers therefore hear of inner menus before the outer
// one, once for each menu.
void AddTemplateItems(HMENU menu, const std::vector<MenuTemplate::Item>& items) {
    for (const MenuTemplate::Item& item : items) {
        MenuItemRecord record;
        if (item.separator) {
            record.flags = MF_SEPARATOR;
        } else if (item.popup) {
            record.text = item.text;
            record.flags = MF_POPUP | TemplateFlags(item);
            record.subMenu = Table().Create(true);
            AddTemplateItems(record.subMenu, item.children);
        } else {
            record.text = item.text;
            record.id = item.id;
            record.flags = TemplateFlags(item);
        }
        // The parent is looked up anew for each item, so no record pointer is held across the
        // Create calls that add menus to the table.
        Table().Find(menu)->items.push_back(std::move(record));
    }
    Table().NotifyChanged(menu);
}

// Sets `bits` of the item to `value`'s; answers the bits before, or kNoMenuItem.
UINT ChangeItemBits(HMENU menu, UINT item, UINT flags, UINT bits, UINT value) {
    const auto location = Table().Locate(menu, item, flags);
    if (!location)
        return kNoMenuItem;
    MenuItemRecord& record = location->Item();
    const UINT previous = record.flags & bits;
    // Only the bits in the mask are replaced: with MF_GRAYED | MF_DISABLED as the mask, enabling a
    // grayed and checked item answers MF_GRAYED and leaves MF_CHECKED set. If the masked bits stay
    // the same, no notification is made.
    record.flags = (record.flags & ~bits) | (value & bits);
    if (previous != (value & bits))
        Table().NotifyChanged(location->menu->handle);
    return previous;
}

} // namespace

CMenu::~CMenu() {
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
    return Table().ObjectFor(menu);
}

BOOL CMenu::Create(bool popup) {
    if (m_hMenu != nullptr)
        return FALSE;
    return Attach(Table().Create(popup));
}

BOOL CMenu::CreateMenu() {
    return Create(false);
}

BOOL CMenu::CreatePopupMenu() {
    return Create(true);
}

BOOL CMenu::LoadMenu(const ResourceId& resource) {
    const std::shared_ptr<const MenuTemplate> menuTemplate = ResourceChain::FindMenu(resource);
    return menuTemplate != nullptr && LoadMenuFromTemplate(*menuTemplate);
}

BOOL CMenu::LoadMenuFromTemplate(const MenuTemplate& menuTemplate) {
    if (!CreateMenu())
        return FALSE;
    AddTemplateItems(m_hMenu, menuTemplate.items);
    return TRUE;
}

// Needs an empty object and a handle the table knows; otherwise neither the object nor the table
// changes.
BOOL CMenu::Attach(HMENU menu) {
    if (m_hMenu != nullptr || !Table().IsMenu(menu))
        return FALSE;
    m_hMenu = menu;
    Table().SetAttachedObject(menu, this);
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    // The link is cleared only while it still points here, so an object attached to the same
    // handle later keeps its link.
    if (menu != nullptr && Table().AttachedObject(menu) == this)
        Table().SetAttachedObject(menu, nullptr);
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::DestroyMenu() {
    if (m_hMenu == nullptr)
        return FALSE;
    // Detaching first removes the table's pointer to this object before the menu is destroyed,
    // which matters when the destructor is the caller.
    HMENU menu = Detach();
    return Table().Destroy(menu) ? TRUE : FALSE;
}

int CMenu::GetMenuItemCount() const {
    const MenuRecord* record = Table().Find(m_hMenu);
    return record == nullptr ? -1 : static_cast<int>(record->items.size());
}

UINT CMenu::GetMenuItemID(int position) const {
    const auto location = Table().Locate(m_hMenu, static_cast<UINT>(position), MF_BYPOSITION);
    if (!location || location->Item().IsPopup())
        return kNoMenuItem;
    return location->Item().IsSeparator() ? 0 : location->Item().id;
}

CMenu* CMenu::GetSubMenu(int position) const {
    const auto location = Table().Locate(m_hMenu, static_cast<UINT>(position), MF_BYPOSITION);
    if (!location || !location->Item().IsPopup())
        return nullptr;
    return FromHandle(location->Item().subMenu);
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    const auto location = Table().Locate(m_hMenu, item, flags);
    if (!location)
        return kNoMenuItem;
    const MenuItemRecord& record = location->Item();
    if (!record.IsPopup())
        return record.flags;
    // A popup's size is packed above the low eight flag bits: three items give 0x300 combined with
    // those bits. A popup handle unknown to the table counts as zero items.
    const MenuRecord* popup = Table().Find(record.subMenu);
    const UINT count = popup == nullptr ? 0 : static_cast<UINT>(popup->items.size());
    return (count << 8) | (record.flags & 0xFF);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
    const auto location = Table().Locate(m_hMenu, item, flags);
    text = location ? CString(location->Item().text) : CString();
    return text.GetLength();
}

int CMenu::GetMenuString(UINT item, LPTSTR buffer, int maxCount, UINT flags) const {
    CString text;
    GetMenuString(item, text, flags);
    if (buffer == nullptr || maxCount <= 0)
        return text.GetLength();
    // One place is kept for the terminator: an eight-character text with maxCount 5 copies four
    // characters, ends at buffer[4] and answers 4. Without a usable buffer the full length, 8, has
    // been answered above.
    const int length = std::min(text.GetLength(), maxCount - 1);
    std::memcpy(buffer, text.GetString(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

// The new record is built and checked before the target is located, so a refused popup leaves the
// menu as it was. `flags` has two uses: its item bits are stored, and its lookup bits say whether
// `item` is a position or a command id.
BOOL CMenu::PutItem(UINT item, UINT flags, UINT_PTR idOrPopup, LPCTSTR text, bool replace) {
    MenuRecord* own = Table().Find(m_hMenu);
    if (own == nullptr)
        return FALSE;
    MenuItemRecord record;
    record.flags = flags & kItemBits;
    if (record.IsPopup()) {
        record.subMenu = reinterpret_cast<HMENU>(idOrPopup);
        if (record.subMenu == m_hMenu || !Table().IsMenu(record.subMenu))
            return FALSE;
    } else if (!record.IsSeparator()) {
        record.id = static_cast<UINT>(idOrPopup);
    }
    if (!record.IsSeparator() && text != nullptr)
        record.text = text;

    auto location = Table().Locate(m_hMenu, item, flags);
    if (replace) {
        if (!location)
            return FALSE;
        // The old record is copied before it is overwritten, because its popup still has to be
        // destroyed. Passing the same popup handle again, for instance to change only the text,
        // keeps that popup alive.
        const MenuItemRecord old = location->Item();
        location->Item() = std::move(record);
        if (old.IsPopup() && old.subMenu != location->Item().subMenu)
            Table().Destroy(old.subMenu);
    } else if (location) {
        location->menu->items.insert(
            location->menu->items.begin() + static_cast<std::ptrdiff_t>(location->index), std::move(record));
    } else if ((flags & MF_BYPOSITION) != 0 || item == kNoMenuItem) {
        // A position without an item, or kNoMenuItem, appends to this menu, while an unknown
        // command id fails below. The index 0 is only a filler, as just the menu of the location
        // is read afterwards.
        own->items.push_back(std::move(record));
        location = MenuTable::Location{own, 0};
    } else {
        return FALSE;
    }
    Table().NotifyChanged(location->menu->handle);
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    // Read as a position, kNoMenuItem finds no item, which PutItem turns into an append.
    return PutItem(kNoMenuItem, flags | MF_BYPOSITION, idOrPopup, text, false);
}

BOOL CMenu::InsertMenu(UINT item, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    return PutItem(item, flags, idOrPopup, text, false);
}

BOOL CMenu::ModifyMenu(UINT item, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    return PutItem(item, flags, idOrPopup, text, true);
}

BOOL CMenu::SetMenuItemText(UINT item, LPCTSTR text, UINT flags) {
    const auto location = Table().Locate(m_hMenu, item, flags);
    if (!location || location->Item().IsSeparator())
        return FALSE;
    const std::string newText = text != nullptr ? text : "";
    // Setting the text an item already has succeeds without a notification, so repeated command
    // updates stay quiet.
    if (location->Item().text != newText) {
        location->Item().text = newText;
        Table().NotifyChanged(location->menu->handle);
    }
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT item, UINT flags) {
    const auto location = Table().Locate(m_hMenu, item, flags);
    if (!location)
        return FALSE;
    location->menu->items.erase(location->menu->items.begin() + static_cast<std::ptrdiff_t>(location->index));
    Table().NotifyChanged(location->menu->handle);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT item, UINT flags) {
    const auto location = Table().Locate(m_hMenu, item, flags);
    if (!location)
        return FALSE;
    // Copied before the removal, which erases the record the location refers to. The popup is
    // destroyed last, after its item has left the menu.
    const MenuItemRecord removed = location->Item();
    RemoveMenu(item, flags);
    if (removed.IsPopup())
        Table().Destroy(removed.subMenu);
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    // `enable` says both how to find the item and which bits to set, so it is passed twice.
    return ChangeItemBits(m_hMenu, item, enable, MF_GRAYED | MF_DISABLED, enable);
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    return ChangeItemBits(m_hMenu, item, check, MF_CHECKED, check);
}

BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags) {
    const auto target = Table().Locate(m_hMenu, item, flags);
    if (!target)
        return FALSE;
    const bool byPosition = (flags & MF_BYPOSITION) != 0;
    std::vector<MenuItemRecord>& items = target->menu->items;
    for (std::size_t index = 0; index < items.size(); ++index) {
        MenuItemRecord& record = items[index];
        // The range is compared with positions or ids, matching the way `item` was looked up. With
        // ids, first 10, last 12 and item 11, the items 10 and 12 lose their marks, 11 gets both
        // bits and 13 is left alone.
        const UINT key = byPosition ? static_cast<UINT>(index) : record.id;
        if (record.IsSeparator() || record.IsPopup() || key < first || key > last)
            continue;
        record.flags &= ~(MF_CHECKED | MF_RADIOCHECK);
        if (index == target->index)
            record.flags |= MF_CHECKED | MF_RADIOCHECK;
    }
    Table().NotifyChanged(target->menu->handle);
    return TRUE;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT) {
    if (owner == nullptr || owner->GetSafeHwnd() == nullptr || !Table().IsMenu(m_hMenu))
        return FALSE;
    const HWND ownerWindow = owner->GetSafeHwnd();
    // Sent rather than posted, so the owner can fill or update the items before they are offered.
    if ((flags & TPM_NONOTIFY) == 0) {
        ::SendMessage(ownerWindow, WM_INITMENU, reinterpret_cast<WPARAM>(m_hMenu), 0);
        ::SendMessage(ownerWindow, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_hMenu), MAKELPARAM(0, FALSE));
    }
    const UINT chosen = MenuInput::ChooseFromPopup(m_hMenu, CPoint(x, y), ownerWindow);
    // The choice is checked against the menu: 0 means none was made, and an id that is not found
    // or not enabled also ends as FALSE.
    const auto location = chosen == 0 ? std::nullopt : Table().Locate(m_hMenu, chosen, MF_BYCOMMAND);
    if (!location || !location->Item().IsEnabled())
        return FALSE;
    // With TPM_RETURNCMD nothing is posted; otherwise the command is queued and handled after this
    // call, not inside it.
    if ((flags & TPM_RETURNCMD) != 0)
        return static_cast<BOOL>(chosen);
    ::PostMessage(ownerWindow, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen), 0), 0);
    return TRUE;
}
