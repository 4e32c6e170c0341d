#pragma once
// The host as a person meets it: the frame with the module loaded by path, the simulated LC in this
// process on the virtual clock, all shown by the Qt presentation, and a person's clicks and keys on
// its widgets. Things are found by what a person reads (menu captions, window titles, control texts),
// never by where a window sits. Message boxes and modal dialogs are the test session's scripted ones,
// unless a test asks for the presentation's own, which a person answers with a click.

#include "apps/inletkernel/InletKernelWindow.h"
#include "apps/orvantis/ModuleLibrary.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "display/QtPresentation.h"
#include "platform/frames/CWinApp.h"
#include "platform/testing/TestSession.h"
#include "tests/display/QtPersonInput.h"
#include "tests/support/TemporaryFolder.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

class HostShownThroughQt : public ::testing::Test, protected QtPersonInput {
protected:
    explicit HostShownThroughQt(QtPresentation::Options options = {.installHandlers = false});
    ~HostShownThroughQt() override;

    // The host on a method saved as `MethodName`, shown, with the kernel's first reports in.
    void Start();
    // The clock moved on with everything it causes, and the widgets brought up to date.
    void Wait(DWORD milliseconds);
    void ShowChanges();

    QWidget& MainWindow() const;
    QMenuBar& MenuBar() const;
    // Clicks the caption on the menu bar, then the item in the menu that opened.
    void ChooseFromMenuBar(const QString& caption, const QString& item);
    // The menu under that caption opened by a click, or nullptr when it does not open.
    QMenu* OpenMenu(const QString& caption);
    static QAction* ActionTitled(const QWidget& holder, const QString& text);

    // A shown widget whose window title starts with `title`: a window of its own or a pane.
    static QWidget* WindowTitled(const QString& title);
    // The widget of control `id` on the first page of the editor of that kind, the editor's tab
    // clicked to the front first as a person does.
    QWidget& EditorControl(const char* kind, UINT id);
    // Clicks the tab of the main window that `pane` is under; false when it is under none.
    bool ClickTabOf(HWND pane);
    // The captions on the main window's tabs, in order.
    std::vector<std::string> TabCaptions() const;
    QWidget& WidgetOf(HWND window) const;
    // Selects everything in a text field as a person does (Ctrl+A) and types `text` over it.
    void TypeOver(QWidget& field, const QString& text);

    // What a message box of the presentation showed a person, and whether the button was clicked.
    struct ShownBox {
        QString text;
        QWidget* over = nullptr;
        std::vector<QString> buttons;
        bool answered = false;
    };
    // The next message box the presentation shows is answered by a click on the button captioned
    // `button`; one without it is closed unanswered. Nothing shown within five seconds: `shown` stays
    // empty.
    static void ClickInNextBox(const QString& button, ShownBox& shown);
    static constexpr int BoxWaitTries = 500;

    std::string SavedPath() const { return m_folder.File(MethodName); }
    static constexpr const char* MethodName = "Person.corvanmirel";

    TestSession session;
    ModuleLibrary module;
    CWinApp application{"Orvantis"};
    InletKernelWindow kernel{KernelOptions{}};
    OrvantisFrame* frame = nullptr;
    HWND frameWindow = nullptr;
    QtPresentation presentation;

private:
    TemporaryFolder m_folder;
};
