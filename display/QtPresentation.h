#pragma once
// Shows a platform session to a person with Qt widgets. Attached as the session's observer, it
// gives every window a widget at the platform's geometry and keeps it in step; the widgets hand a
// person's input to the platform's input, so the platform stays the one source of truth. It also
// shows message boxes, runs modal loops as nested Qt event loops, shows help, and pumps the
// session's messages and timers from a Qt timer on the real clock.

#include "platform/controls/EditControl.h"
#include "platform/system/HelpViewer.h"
#include "platform/window/CWindowSession.h"
#include "platform/window/WindowObserver.h"

#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>

class HelpWindow;
class QWidget;
class QtMessageBoxHandler;
class QtModalLoopHandler;
class WindowView;

class QtPresentation : public WindowObserver {
public:
    struct Options {
        // Message boxes, modal loops and help shown by Qt; tests that script them keep theirs.
        bool installHandlers = true;
        int pumpIntervalMilliseconds = 10;
    };

    // Needs a QApplication. Shows the windows the session has already.
    explicit QtPresentation(CWindowSession& session);
    QtPresentation(CWindowSession& session, Options options);
    ~QtPresentation() override;
    QtPresentation(const QtPresentation&) = delete;
    QtPresentation& operator=(const QtPresentation&) = delete;

    // The widget of a window, or nullptr when it has none (no such window, or a part of a control).
    QWidget* WidgetOf(HWND window) const;
    // Dispatches the session's pending messages and brings every view up to date.
    void Synchronize();
    // Called after a window and its widget have gone.
    void SetWindowDestroyedHandler(std::function<void(HWND)> handler);

    void WindowCreated(HWND window) override;
    void WindowDestroyed(HWND window) override;
    void WindowMoved(HWND window) override;
    void WindowShown(HWND window, bool visible) override;
    void WindowEnabled(HWND window, bool enabled) override;
    void WindowTextChanged(HWND window) override;
    void WindowStateChanged(HWND window, int aspect) override;
    void WindowPainted(HWND window) override;
    void FocusChanged(HWND focus) override;

private:
    // The platform keeps every top-level window within the screen's available part.
    void TellScreenArea();
    void InstallHandlers();
    void RestoreHandlers();
    void ShowExisting(HWND window);
    WindowView* ViewOf(HWND window) const;
    // The widget a window's widget goes into; false when the window gets no widget.
    bool FindParentWidget(HWND window, QWidget*& parent) const;
    void RefreshStale();

    CWindowSession& m_session;
    Options m_options;
    std::unordered_map<HWND, std::unique_ptr<WindowView>> m_views;
    // Views made before their window was complete, refreshed at the next synchronization.
    std::set<HWND> m_stale;
    QTimer m_pump;
    std::function<void(HWND)> m_windowDestroyed;
    std::unique_ptr<QtMessageBoxHandler> m_messageBoxes;
    std::unique_ptr<QtModalLoopHandler> m_modalLoops;
    std::unique_ptr<HelpWindow> m_help;
    MessageBoxHandler* m_previousMessageBoxes = nullptr;
    ModalLoopHandler* m_previousModalLoops = nullptr;
    HelpViewer::Handler m_previousHelp;
    CRect m_previousScreenArea;
    // Edits map a click to a character where this presentation draws them.
    EditControl::CharacterLocator m_previousLocator;
};
