#pragma once
// Every menu of the process by handle, the C++ objects attached to them and the menu observers.
// Handles are never reused, so a stale handle is simply unknown. Everything runs on one thread.

#include "platform/frames/MenuObserver.h"
#include "platform/frames/MenuRecord.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CMenu;

class MenuTable {
public:
    // Where an item is: its menu and its position there.
    struct Location {
        MenuRecord* menu = nullptr;
        std::size_t index = 0;
        MenuItemRecord& Item() const { return menu->items[index]; }
    };

    static MenuTable& Instance();

    MenuTable();
    ~MenuTable();
    MenuTable(const MenuTable&) = delete;
    MenuTable& operator=(const MenuTable&) = delete;

    HMENU Create(bool popup);
    // Destroys the menu and every popup it holds, and takes items naming it out of other menus.
    // False for an unknown handle.
    bool Destroy(HMENU menu);
    MenuRecord* Find(HMENU menu);
    bool IsMenu(HMENU menu) const { return m_menus.contains(Key(menu)); }

    // The item `item` names: a position (MF_BYPOSITION) or a command id, searched depth first
    // through the popups.
    std::optional<Location> Locate(HMENU menu, UINT item, UINT flags);
    // The popup items leading from `menu` to the item with the command id, then that item; empty
    // when there is none.
    std::vector<Location> PathTo(HMENU menu, UINT commandId);

    // The C++ object a menu answers to: the one attached to it, else a lasting stand-in that
    // lives as long as the menu.
    CMenu* ObjectFor(HMENU menu);
    void SetAttachedObject(HMENU menu, CMenu* object);
    CMenu* AttachedObject(HMENU menu) const;

    void AddObserver(MenuObserver* observer);
    void RemoveObserver(MenuObserver* observer);
    void NotifyChanged(HMENU menu);

private:
    static std::uintptr_t Key(HMENU menu) { return reinterpret_cast<std::uintptr_t>(menu); }
    bool FindCommand(MenuRecord& menu, UINT commandId, std::vector<Location>& path);
    void RemoveItemsNaming(HMENU menu);
    void Forget(HMENU menu);
    template <class Call> void Notify(Call call);

    std::map<std::uintptr_t, MenuRecord> m_menus;
    std::uintptr_t m_nextHandle = 0x10000;
    std::map<std::uintptr_t, CMenu*> m_attached;
    std::map<std::uintptr_t, std::unique_ptr<CMenu>> m_standIns;
    std::vector<MenuObserver*> m_observers;
};
