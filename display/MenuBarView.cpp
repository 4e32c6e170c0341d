/*
 * Mirrors a platform menu tree in Qt menus and keeps the copy current. Rebuild fills the bar, and
 * AddItem and Fill call each other down through the popups, with MenuFor keeping one QMenu for
 * each handle. Change notices from MenuTable only mark what is stale and start a timer, whose
 * timeout runs ShowChanges. Opening a popup and choosing an item go back to the platform through
 * MenuInput.
 */
#include "display/MenuBarView.h"

#include "display/PlatformColours.h"
#include "platform/frames/MenuApi.h"
#include "platform/frames/MenuInput.h"
#include "platform/frames/MenuTable.h"
#include "platform/window/CWindowSession.h"

#include <QMenu>
#include <QMenuBar>

MenuBarView::MenuBarView(HWND window, QWidget& frame, QWidget* client)
    : m_window(window)
    , m_frame(&frame)
    , m_client(client)
    , m_bar(new QMenuBar(&frame)) {
    for (QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == client || child == m_bar || child->isWindow())
            continue;
        // setParent hides a widget, so its state is noted first and restored afterwards. isHidden
        // is used because isVisible would also be false merely because the frame is not shown yet.
        const bool shown = !child->isHidden();
        child->setParent(client);
        child->setVisible(shown);
    }
    client->show();
    m_deferred.setSingleShot(true);
    // Fires once the event loop runs again. Starting it while it is pending restarts it, so a
    // burst of changes gives one refresh.
    m_deferred.setInterval(0);
    QObject::connect(&m_deferred, &QTimer::timeout, &m_deferred, [this] { ShowChanges(); });
    MenuTable::Instance().AddObserver(this);
    Rebuild();
}

MenuBarView::~MenuBarView() {
    MenuTable::Instance().RemoveObserver(this);
    // The menus go with the frame widget, which may outlive this view until the event loop runs.
    for (const auto& [handle, menu] : m_menus) {
        // The handler captures `this`, so it must not run after the view is destroyed.
        if (menu != nullptr)
            QObject::disconnect(menu, &QMenu::aboutToShow, nullptr, nullptr);
    }
}

QMenuBar* MenuBarView::Bar() const {
    return m_bar.data();
}

QWidget* MenuBarView::Client() const {
    return m_client.data();
}

void MenuBarView::Rebuild() {
    m_barChanged = false;
    // The refill below reaches the popups under the bar, so their pending changes need no pass of
    // their own.
    m_changedPopups.clear();
    if (m_bar == nullptr)
        return;
    m_bar->clear();
    m_barPositions.clear();
    m_shownBar = GetMenu(m_window);
    const MenuRecord* record = m_shownBar != nullptr ? MenuTable::Instance().Find(m_shownBar) : nullptr;
    m_bar->setVisible(record != nullptr && !record->items.empty());
    if (record != nullptr) {
        // Holds the handles already filled in this pass. Starting with the bar itself, it stops
        // the recursion when a menu contains itself or one of its ancestors.
        std::set<HMENU> filled{m_shownBar};
        for (std::size_t position = 0; position < record->items.size(); ++position)
            AddItem(*m_bar, record->items[position], static_cast<int>(position), filled);
    }
    // Comes last because the bar's height depends on its items and on whether it is shown.
    Place();
}

void MenuBarView::Place() {
    const WindowRecord* record = CWindowSession::Current().Windows().Find(m_window);
    if (record == nullptr || m_frame == nullptr || m_client == nullptr || m_bar == nullptr)
        return;
    const int width = record->rect.Width();
    const int height = record->rect.Height();
    // isVisibleTo gives the right answer even while the frame is hidden. For a 400 by 300 window
    // with a bar 22 high, the frame becomes 400 by 322 and the client keeps 400 by 300, starting
    // at y 22; without a bar the client fills the frame.
    const int barHeight = m_bar->isVisibleTo(m_frame) ? m_bar->sizeHint().height() : 0;
    m_frame->resize(width, height + barHeight);
    m_bar->setGeometry(0, 0, width, barHeight);
    m_client->setGeometry(0, barHeight, width, height);
}

void MenuBarView::MenuDestroyed(HMENU menu) {
    const auto found = m_menus.find(menu);
    if (found != m_menus.end()) {
        // Deleted later, as this may be called from within one of the menu's own signals.
        if (found->second != nullptr)
            found->second->deleteLater();
        // A new menu that is given the same handle then gets a fresh QMenu.
        m_menus.erase(found);
    }
    m_changedPopups.erase(menu);
    if (menu == m_shownBar) {
        m_shownBar = nullptr;
        m_barChanged = true;
        m_deferred.start();
    }
}

void MenuBarView::MenuChanged(HMENU menu) {
    // A bar change outranks popup changes, and menus not mirrored here are ignored.
    if (menu == m_shownBar)
        m_barChanged = true;
    else if (m_menus.contains(menu))
        m_changedPopups.insert(menu);
    else
        return;
    m_deferred.start();
}

void MenuBarView::ShowChanges() {
    if (m_barChanged) {
        Rebuild();
        return;
    }
    // The set is emptied before filling, so changes told meanwhile are kept for the next pass.
    const std::set<HMENU> changed = std::exchange(m_changedPopups, {});
    std::set<HMENU> filled;
    for (HMENU popup : changed) {
        // A popup already refilled as the submenu of an earlier one is skipped.
        if (filled.insert(popup).second)
            Fill(popup, m_barPositions[popup], filled);
    }
}

void MenuBarView::OpenFromBar(HMENU popup) {
    const auto position = m_barPositions.find(popup);
    if (position == m_barPositions.end())
        return;
    MenuInput::OpenMenuBarPopup(m_window, position->second);
    // Shown now, as the update rules left it, rather than after the popup is already up.
    m_changedPopups.erase(popup);
    std::set<HMENU> filled{popup};
    Fill(popup, position->second, filled);
}

QMenu* MenuBarView::MenuFor(HMENU popup) {
    QPointer<QMenu>& menu = m_menus[popup];
    // The pointer is null both for a new entry and after Qt has deleted the menu along with its
    // parent; either way a menu is made.
    if (menu == nullptr) {
        menu = new QMenu(m_bar);
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, popup] { OpenFromBar(popup); });
    }
    return menu;
}

void MenuBarView::Fill(HMENU popup, int barPosition, std::set<HMENU>& filled) {
    const MenuRecord* record = MenuTable::Instance().Find(popup);
    QMenu* menu = m_menus[popup];
    if (record == nullptr || menu == nullptr)
        return;
    menu->clear();
    for (const MenuItemRecord& item : record->items)
        AddItem(*menu, item, barPosition, filled);
}

void MenuBarView::AddItem(QWidget& target, const MenuItemRecord& item, int barPosition,
                          std::set<HMENU>& filled) {
    if (item.IsSeparator()) {
        if (auto* menu = qobject_cast<QMenu*>(&target))
            menu->addSeparator();
        return;
    }
    QAction* action = nullptr;
    if (item.IsPopup() && item.subMenu != nullptr) {
        QMenu* sub = MenuFor(item.subMenu);
        sub->setTitle(ToQString(item.text));
        // Nested popups inherit the position: anything below the third menu on the bar records 2.
        m_barPositions[item.subMenu] = barPosition;
        action = sub->menuAction();
        // Marked before filling, so a popup used twice is filled once while its action is still
        // added in both places.
        if (filled.insert(item.subMenu).second)
            Fill(item.subMenu, barPosition, filled);
    } else {
        action = new QAction(ToQString(item.text), &target);
        const HWND window = m_window;
        const UINT id = item.id;
        // Only the handle and id: choosing may destroy the window and this view with it.
        QObject::connect(action, &QAction::triggered, action,
                         [window, id] { MenuInput::ChooseMenuItem(window, id); });
        // Checkable only while checked, so that Qt cannot tick a plain item when it is chosen.
        action->setCheckable(item.IsChecked());
        action->setChecked(item.IsChecked());
    }
    action->setEnabled(item.IsEnabled());
    target.addAction(action);
}
