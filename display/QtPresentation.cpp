/*
 * Keeps a map from window handles to views and drives it from the session's notifications and a
 * timer. A new window gets its view and geometry at once and goes into the stale set; the next
 * Synchronize dispatches pending messages and then refreshes the stale views in full. Later
 * notifications refresh one aspect of one view, and windows without a view are passed over. The
 * constructor replaces the session's screen area, the character locator and, by option, the
 * handlers; the destructor puts the former ones back, so presentations that overlap must end in
 * reverse order.
 */
#include "display/QtPresentation.h"

#include "display/EditView.h"
#include "display/HelpWindow.h"
#include "display/PlatformRect.h"
#include "display/QtMessageBoxHandler.h"
#include "display/QtModalLoopHandler.h"
#include "display/WindowView.h"
#include "display/WindowViewFactory.h"
#include "platform/resources/WindowStyles.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QtPresentation::QtPresentation(CWindowSession& session)
    : QtPresentation(session, Options{}) {}

QtPresentation::QtPresentation(CWindowSession& session, Options options)
    : m_session(session)
    , m_options(options) {
    m_session.Observers().Add(this);
    m_previousScreenArea = m_session.Windows().ScreenArea();
    TellScreenArea();
    if (m_options.installHandlers)
        InstallHandlers();
    // The locator captures this object, so the destructor has to replace it before the views go.
    m_previousLocator = EditControl::SetCharacterLocator(
        [this](HWND edit, CPoint client) { return EditView::CharacterAt(WidgetOf(edit), client); });
    // Goes from the last top-level window to the first, so the first one gets its widget last.
    for (auto it = m_session.Windows().TopLevel().rbegin(); it != m_session.Windows().TopLevel().rend(); ++it)
        ShowExisting(*it);
    QObject::connect(&m_pump, &QTimer::timeout, &m_pump, [this] { Synchronize(); });
    m_pump.start(m_options.pumpIntervalMilliseconds);
}

QtPresentation::~QtPresentation() {
    // The timer and the observer are stopped first, so neither can reach the views while they are
    // being cleared.
    m_pump.stop();
    m_session.Observers().Remove(this);
    m_session.Windows().SetScreenArea(m_previousScreenArea);
    EditControl::SetCharacterLocator(m_previousLocator);
    // Must come before the members are destroyed: until then the session still points to the
    // message box and modal loop handlers held here.
    if (m_options.installHandlers)
        RestoreHandlers();
    m_stale.clear();
    m_views.clear();
    // The views only post the deletion of their widgets. Sending those events now deletes the
    // widgets here instead of leaving them to a later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtPresentation::TellScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the session keeps the area it had.
    if (screen == nullptr)
        return;
    m_session.Windows().SetScreenArea(PlatformRect::FromQt(screen->availableGeometry()));
}

void QtPresentation::InstallHandlers() {
    m_messageBoxes = std::make_unique<QtMessageBoxHandler>([this](HWND window) { return WidgetOf(window); });
    m_modalLoops = std::make_unique<QtModalLoopHandler>(m_session);
    m_help = std::make_unique<HelpWindow>();
    m_previousMessageBoxes = m_session.Prompts().SetMessageBoxHandler(m_messageBoxes.get());
    m_previousModalLoops = m_session.Prompts().SetModalLoopHandler(m_modalLoops.get());
    m_previousHelp =
        HelpViewer::SetHandler([this](const HelpRequest& request) { return m_help->Show(request); });
}

void QtPresentation::RestoreHandlers() {
    m_session.Prompts().SetMessageBoxHandler(m_previousMessageBoxes);
    m_session.Prompts().SetModalLoopHandler(m_previousModalLoops);
    HelpViewer::SetHandler(m_previousHelp);
}

// Parents come before children, because a child's widget needs the parent's view to exist. Below a
// view that does not show children, the whole subtree is walked but gets no widgets.
void QtPresentation::ShowExisting(HWND window) {
    WindowCreated(window);
    if (const WindowRecord* record = m_session.Windows().Find(window)) {
        for (HWND child : record->children)
            ShowExisting(child);
    }
}

QWidget* QtPresentation::WidgetOf(HWND window) const {
    const WindowView* view = ViewOf(window);
    return view != nullptr ? view->Widget() : nullptr;
}

WindowView* QtPresentation::ViewOf(HWND window) const {
    const auto found = m_views.find(window);
    return found != m_views.end() ? found->second.get() : nullptr;
}

void QtPresentation::Synchronize() {
    // Messages go first, so windows they create are refreshed in the same call.
    m_session.DispatchPending();
    RefreshStale();
}

void QtPresentation::SetWindowDestroyedHandler(std::function<void(HWND)> handler) {
    m_windowDestroyed = std::move(handler);
}

void QtPresentation::RefreshStale() {
    while (!m_stale.empty()) {
        const HWND window = *m_stale.begin();
        // The entry is taken out before its view is refreshed, so the loop holds no iterator if a
        // refresh creates or destroys windows. A window added meanwhile is handled in this same
        // loop.
        m_stale.erase(m_stale.begin());
        if (WindowView* view = ViewOf(window))
            view->RefreshAll();
    }
}

// Has three outcomes: false means no widget at all, true with a null parent means a widget of its
// own on the screen, and true with a parent means a widget inside that one. A WS_CHILD window
// without a parent handle counts as the second case.
bool QtPresentation::FindParentWidget(HWND window, QWidget*& parent) const {
    const WindowRecord* record = m_session.Windows().Find(window);
    if (record == nullptr)
        return false;
    parent = nullptr;
    if ((record->style & WS_CHILD) == 0 || record->parent == nullptr)
        return true;
    const WindowView* parentView = ViewOf(record->parent);
    if (parentView == nullptr || !parentView->ShowsChildren() || parentView->ChildParent() == nullptr)
        return false;
    parent = parentView->ChildParent();
    return true;
}

void QtPresentation::WindowCreated(HWND window) {
    QWidget* parent = nullptr;
    // A window that already has a view is left alone, so a repeated notification makes no second
    // widget.
    if (ViewOf(window) != nullptr || !FindParentWidget(window, parent))
        return;
    std::unique_ptr<WindowView> view = WindowViewFactory::Make(window, parent);
    if (view == nullptr)
        return;
    view->RefreshGeometry();
    m_views.emplace(window, std::move(view));
    m_stale.insert(window);
}

void QtPresentation::WindowDestroyed(HWND window) {
    m_stale.erase(window);
    // The handler hears only of windows that had a view. By then WidgetOf gives nullptr for the
    // handle, and the view's destructor has hidden the widget.
    if (m_views.erase(window) != 0 && m_windowDestroyed)
        m_windowDestroyed(window);
}

void QtPresentation::WindowMoved(HWND window) {
    if (WindowView* view = ViewOf(window))
        view->RefreshGeometry();
}

// The flag is not used: the view reads visibility from the window's record, which must hold the
// new style before this is called. WindowEnabled works the same way.
void QtPresentation::WindowShown(HWND window, bool) {
    if (WindowView* view = ViewOf(window))
        view->RefreshShown();
}

void QtPresentation::WindowEnabled(HWND window, bool) {
    if (WindowView* view = ViewOf(window))
        view->RefreshEnabled();
}

void QtPresentation::WindowTextChanged(HWND window) {
    if (WindowView* view = ViewOf(window))
        view->RefreshText();
}

void QtPresentation::WindowStateChanged(HWND window, int aspect) {
    if (WindowView* view = ViewOf(window))
        view->RefreshState(aspect);
}

void QtPresentation::WindowPainted(HWND window) {
    if (WindowView* view = ViewOf(window))
        view->RefreshPainting();
}

// A focus handle without a view leaves Qt's focus where it is.
void QtPresentation::FocusChanged(HWND focus) {
    if (WindowView* view = ViewOf(focus))
        view->TakeFocus();
}
