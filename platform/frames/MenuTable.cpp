/*
 * Keeps the process's menus as records in a map keyed by the number inside each handle, and joins
 * them to C++ objects and observers. Lookups start from Find, and command ids are resolved by
 * walking down through popup items, which name their menus by handle. Create and Destroy change
 * the map first and tell observers afterwards, so a listener already sees the new state. Forget
 * clears the handle in the C++ objects of a menu before its entries go.
 */
#include "platform/frames/MenuTable.h"

#include "platform/frames/CMenu.h"

#include <algorithm>

MenuTable& MenuTable::Instance() {
    static MenuTable table;
    return table;
}

// Defined here, where CMenu is a complete type, because the table owns CMenu objects through
// unique_ptr.
MenuTable::MenuTable() = default;

template <class Call> void MenuTable::Notify(Call call) {
    // An observer may remove itself while being told.
    const std::vector<MenuObserver*> observers = m_observers;
    for (MenuObserver* observer : observers)
        call(*observer);
}

MenuTable::~MenuTable() {
    // Objects that outlive the table (static ones) must not reach back into it.
    for (auto& [key, object] : m_attached)
        object->m_hMenu = nullptr;
    for (auto& [key, standIn] : m_standIns)
        standIn->m_hMenu = nullptr;
}

HMENU MenuTable::Create(bool popup) {
    // Counting up from a non-zero start keeps null from ever naming a menu.
    const std::uintptr_t key = m_nextHandle++;
    HMENU handle = reinterpret_cast<HMENU>(key);
    m_menus[key] = MenuRecord{handle, popup, {}};
    Notify([handle](MenuObserver& observer) { observer.MenuCreated(handle); });
    return handle;
}

bool MenuTable::Destroy(HMENU menu) {
    MenuRecord* record = Find(menu);
    if (record == nullptr)
        return false;
    // The popup handles are copied out first because Forget erases the record that holds them.
    std::vector<HMENU> popups;
    for (const MenuItemRecord& item : record->items) {
        if (item.IsPopup())
            popups.push_back(item.subMenu);
    }
    // Forgetting the menu before its popups means that their removal no longer finds it as a
    // holder, so no MenuChanged is sent for it. Popups are reported destroyed before their parent.
    Forget(menu);
    for (HMENU popup : popups)
        Destroy(popup);
    RemoveItemsNaming(menu);
    Notify([menu](MenuObserver& observer) { observer.MenuDestroyed(menu); });
    return true;
}

void MenuTable::Forget(HMENU menu) {
    m_menus.erase(Key(menu));
    if (auto attached = m_attached.find(Key(menu)); attached != m_attached.end()) {
        attached->second->m_hMenu = nullptr;
        m_attached.erase(attached);
    }
    if (auto standIn = m_standIns.find(Key(menu)); standIn != m_standIns.end()) {
        standIn->second->m_hMenu = nullptr;
        m_standIns.erase(standIn);
    }
}

void MenuTable::RemoveItemsNaming(HMENU menu) {
    for (auto& [key, record] : m_menus) {
        const auto removed = std::erase_if(record.items, [menu](const MenuItemRecord& item) {
            return item.IsPopup() && item.subMenu == menu;
        });
        if (removed > 0)
            NotifyChanged(record.handle);
    }
}

MenuRecord* MenuTable::Find(HMENU menu) {
    auto found = m_menus.find(Key(menu));
    return found == m_menus.end() ? nullptr : &found->second;
}

std::optional<MenuTable::Location> MenuTable::Locate(HMENU menu, UINT item, UINT flags) {
    MenuRecord* record = Find(menu);
    if (record == nullptr)
        return std::nullopt;
    if ((flags & MF_BYPOSITION) != 0) {
        if (item >= record->items.size())
            return std::nullopt;
        // Positions count separators and popup items too, and never reach into a popup.
        return Location{record, item};
    }
    std::vector<Location> path = PathTo(menu, item);
    if (path.empty())
        return std::nullopt;
    return path.back();
}

std::vector<MenuTable::Location> MenuTable::PathTo(HMENU menu, UINT commandId) {
    std::vector<Location> path;
    MenuRecord* record = Find(menu);
    if (record != nullptr)
        FindCommand(*record, commandId, path);
    return path;
}

// Keeps `path` as the trail to the current item: each item is pushed, and popped again when
// neither it nor its popup matches. If the id sits at index 2 of the popup at index 1 of the bar,
// the path ends as (bar, 1), (popup, 2). A popup item's own id is never compared.
bool MenuTable::FindCommand(MenuRecord& menu, UINT commandId, std::vector<Location>& path) {
    for (std::size_t index = 0; index < menu.items.size(); ++index) {
        const MenuItemRecord& item = menu.items[index];
        path.push_back(Location{&menu, index});
        if (item.IsPopup()) {
            MenuRecord* popup = Find(item.subMenu);
            if (popup != nullptr && FindCommand(*popup, commandId, path))
                return true;
        } else if (!item.IsSeparator() && item.id == commandId) {
            return true;
        }
        path.pop_back();
    }
    return false;
}

CMenu* MenuTable::ObjectFor(HMENU menu) {
    if (!IsMenu(menu))
        return nullptr;
    if (CMenu* attached = AttachedObject(menu))
        return attached;
    std::unique_ptr<CMenu>& standIn = m_standIns[Key(menu)];
    if (standIn == nullptr) {
        standIn = std::make_unique<CMenu>();
        standIn->m_hMenu = menu;
    }
    return standIn.get();
}

void MenuTable::SetAttachedObject(HMENU menu, CMenu* object) {
    if (object == nullptr)
        m_attached.erase(Key(menu));
    else
        m_attached[Key(menu)] = object;
}

CMenu* MenuTable::AttachedObject(HMENU menu) const {
    auto found = m_attached.find(Key(menu));
    return found == m_attached.end() ? nullptr : found->second;
}

void MenuTable::AddObserver(MenuObserver* observer) {
    if (observer != nullptr && std::ranges::find(m_observers, observer) == m_observers.end())
        m_observers.push_back(observer);
}

void MenuTable::RemoveObserver(MenuObserver* observer) {
    std::erase(m_observers, observer);
}

void MenuTable::NotifyChanged(HMENU menu) {
    Notify([menu](MenuObserver& observer) { observer.MenuChanged(menu); });
}
