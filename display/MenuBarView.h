#pragma once
// The menu bar of a top-level platform window shown as a QMenuBar along the top of its widget, with
// the window's client area below it in a widget of its own, so the bar covers nothing the window
// shows. The platform's menus stay the one source of truth: the Qt menus are refilled from them whenever they
// change, a popup about to show first lets the platform run its update rules as a person opening it
// would, and choosing an action goes through the platform's menu input, so a disabled command is
// never carried out.

#include "platform/frames/MenuObserver.h"
#include "platform/frames/MenuRecord.h"

#include <QPointer>
#include <QTimer>
#include <map>
#include <set>

class QMenu;
class QMenuBar;
class QWidget;

class MenuBarView : public MenuObserver {
public:
    // `frame` is the window's top-level widget; `client` (which it then owns) shows the window's
    // painting and takes its input, and the widgets of the window's children move into it.
    MenuBarView(HWND window, QWidget& frame, QWidget* client);
    ~MenuBarView() override;
    MenuBarView(const MenuBarView&) = delete;
    MenuBarView& operator=(const MenuBarView&) = delete;

    QMenuBar* Bar() const;
    QWidget* Client() const;
    // Makes the frame widget taller by the bar's height and puts the client area below the bar.
    void Place();
    // Shows the window's menu bar as it is now (hidden when the window has none).
    void Rebuild();

    void MenuDestroyed(HMENU menu) override;
    void MenuChanged(HMENU menu) override;

private:
    QMenu* MenuFor(HMENU popup);
    void Fill(HMENU popup, int barPosition, std::set<HMENU>& filled);
    void AddItem(QWidget& target, const MenuItemRecord& item, int barPosition, std::set<HMENU>& filled);
    void OpenFromBar(HMENU popup);
    void ShowChanges();

    HWND m_window;
    QPointer<QWidget> m_frame;
    QPointer<QWidget> m_client;
    QPointer<QMenuBar> m_bar;
    HMENU m_shownBar = nullptr;
    std::map<HMENU, QPointer<QMenu>> m_menus;
    // The menu bar position each popup opens from (nested popups open with theirs).
    std::map<HMENU, int> m_barPositions;
    // Changes told while Qt may be inside a menu's own signal are shown once control is back.
    QTimer m_deferred;
    bool m_barChanged = false;
    std::set<HMENU> m_changedPopups;
};
