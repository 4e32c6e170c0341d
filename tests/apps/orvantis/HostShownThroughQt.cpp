/*
 * Runs a whole host inside the test and works its Qt widgets by clicks and keys. Start comes
 * first, because the helpers for the main window, its menus, tabs and editors go through the frame
 * made there. A helper finds its widget, clicks at the centre of the item's own rectangle and
 * calls ShowChanges, so the next lookup sees the result; Wait does the same after moving the
 * virtual clock. ClickInNextBox works the other way round: it is set up before the step that opens
 * the box and answers from a timer.
 */
#include "HostShownThroughQt.h"

#include "apps/orvantis/HostDefaults.h"
#include "host/framework/CGenericPropertyView.h"
#include "host/method/CorvanMirelMethod.h"
#include "tests/support/DialogInput.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <memory>

HostShownThroughQt::HostShownThroughQt(QtPresentation::Options options)
    : presentation(session.Session(), options) {
    std::string error;
    // An EXPECT, since GoogleTest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(module.Load(MODULE_PATH, error)) << error;
}

HostShownThroughQt::~HostShownThroughQt() {
    // A test may have closed the host itself, or never called Start, so the window is destroyed
    // only if it still exists.
    if (::IsWindow(frameWindow))
        ::DestroyWindow(frameWindow);
    application.m_pMainWnd = nullptr;
    // Runs what the closing left queued while the session and the other members are still alive.
    session.DispatchPending();
}

void HostShownThroughQt::Start() {
    HostDefaults::WriteOnFirstStart();
    std::string error;
    ASSERT_TRUE(kernel.Open(error)) << error;
    // The file must be on disk before OpenMethod below reads it back.
    ASSERT_TRUE(CorvanMirelMethod().SaveMethodToDiskFile(SavedPath().c_str()));
    frame = new OrvantisFrame;
    ASSERT_TRUE(frame->Build(error)) << error;
    // Kept apart from the frame pointer, as a handle can still be asked about with IsWindow after
    // the frame has gone.
    frameWindow = frame->GetSafeHwnd();
    application.m_pMainWnd = frame;
    ASSERT_TRUE(frame->OpenMethod(SavedPath().c_str()));
    Wait(1000);
}

void HostShownThroughQt::Wait(DWORD milliseconds) {
    session.Advance(milliseconds);
    ShowChanges();
}

void HostShownThroughQt::ShowChanges() {
    presentation.Synchronize();
    QCoreApplication::processEvents();
}

QWidget& HostShownThroughQt::MainWindow() const {
    return WidgetOf(frameWindow);
}

QMenuBar& HostShownThroughQt::MenuBar() const {
    QMenuBar* bar = MainWindow().findChild<QMenuBar*>();
    EXPECT_NE(bar, nullptr) << "the main window shows a menu bar";
    return *bar;
}

QAction* HostShownThroughQt::ActionTitled(const QWidget& holder, const QString& text) {
    // The whole text must match, including any & that marks an access key. The first match wins.
    for (QAction* action : holder.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QMenu* HostShownThroughQt::OpenMenu(const QString& caption) {
    QMenuBar& bar = MenuBar();
    QAction* popup = ActionTitled(bar, caption);
    if (popup == nullptr || popup->menu() == nullptr)
        return nullptr;
    ClickOn(bar, bar.actionGeometry(popup).center());
    ShowChanges();
    // The click alone proves nothing, so the menu is returned only if it is visible afterwards.
    return popup->menu()->isVisible() ? popup->menu() : nullptr;
}

void HostShownThroughQt::ChooseFromMenuBar(const QString& caption, const QString& item) {
    QMenu* menu = OpenMenu(caption);
    ASSERT_NE(menu, nullptr) << "a click on \"" << caption.toStdString() << "\" opens its menu";
    QAction* action = ActionTitled(*menu, item);
    ASSERT_NE(action, nullptr) << "\"" << caption.toStdString() << "\" offers \"" << item.toStdString()
                               << "\"";
    ASSERT_TRUE(action->isEnabled()) << item.toStdString();
    // The item may end the host, and its menus with it.
    const QPointer<QMenu> chosenFrom = menu;
    ClickOn(*menu, menu->actionGeometry(action).center());
    ShowChanges();
    EXPECT_TRUE(chosenFrom.isNull() || !chosenFrom->isVisible()) << "the menu closes once an item is chosen";
}

QWidget* HostShownThroughQt::WindowTitled(const QString& title) {
    // Qt lists the widgets in no fixed order, so the title should fit only one that is visible.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->isVisible() && widget->windowTitle().startsWith(title))
            return widget;
    }
    return nullptr;
}

QWidget& HostShownThroughQt::EditorControl(const char* kind, UINT id) {
    CGenericPropertyView* editor = frame->EditorView(kind);
    EXPECT_NE(editor, nullptr) << kind;
    EXPECT_TRUE(ClickTabOf(editor->GetSafeHwnd())) << kind;
    return WidgetOf(DialogInput::Item(*editor->GetPage(0), id));
}

bool HostShownThroughQt::ClickTabOf(HWND pane) {
    const int tab = frame->PaneTab(pane);
    QTabBar* bar = WidgetOf(frame->PaneTabs()).findChild<QTabBar*>();
    if (tab < 0 || bar == nullptr)
        return false;
    ClickOn(*bar, bar->tabRect(tab).center());
    ShowChanges();
    // Asks the frame which pane it shows, so a click that changed only the tab bar does not pass.
    return frame->ShownPane() == pane;
}

std::vector<std::string> HostShownThroughQt::TabCaptions() const {
    std::vector<std::string> captions;
    if (const QTabBar* bar = WidgetOf(frame->PaneTabs()).findChild<QTabBar*>())
        for (int tab = 0; tab < bar->count(); ++tab)
            captions.push_back(bar->tabText(tab).toStdString());
    return captions;
}

QWidget& HostShownThroughQt::WidgetOf(HWND window) const {
    QWidget* widget = presentation.WidgetOf(window);
    EXPECT_NE(widget, nullptr) << "the window is shown";
    return *widget;
}

// The order matters: the click goes to the field first, and without Ctrl+A the text would be added
// to what is there.
void HostShownThroughQt::TypeOver(QWidget& field, const QString& text) {
    ClickOn(field, field.rect().center());
    KeyOn(field, Qt::Key_A, Qt::ControlModifier);
    TypeOn(field, text);
    ShowChanges();
}

// Returns at once. A modal box runs its own event loop, in which the timer still fires. As shown
// is held by reference, it must outlive the polling, which lasts up to 500 tries of 10 ms, or 5 s.
void HostShownThroughQt::ClickInNextBox(const QString& button, ShownBox& shown) {
    auto* poll = new QTimer(QCoreApplication::instance());
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, button, &shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr && ++*tries < BoxWaitTries)
            return;
        // Stopped before the click, because the click may open another box, which this timer must
        // not answer.
        poll->stop();
        poll->deleteLater();
        if (box == nullptr)
            return;
        shown.text = box->text();
        shown.over = box->parentWidget() != nullptr ? box->parentWidget()->window() : nullptr;
        for (QAbstractButton* offered : box->buttons()) {
            shown.buttons.push_back(offered->text());
            // Only the first button with the caption is clicked, but the loop goes on so that all
            // captions are noted.
            if (offered->text() == button && !shown.answered) {
                shown.answered = true;
                ClickOn(*offered, offered->rect().center());
            }
        }
        // A box left open would hold the test for ever.
        if (!shown.answered)
            box->reject();
    });
    poll->start(10);
}
