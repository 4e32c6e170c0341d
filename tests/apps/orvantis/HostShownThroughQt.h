#pragma once
// The host as a person meets it: the frame with the module loaded by path, the simulated LC in this
// process on the virtual clock, all shown by the Qt presentation, and a person's clicks and keys on
// its widgets. Things are found by what a person reads (menu captions, window titles, control texts),
// never by where a window sits. Message boxes and modal dialogs are the test session's scripted ones.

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

class QAction;
class QMenu;
class QMenuBar;

class HostShownThroughQt : public ::testing::Test, protected QtPersonInput {
protected:
    HostShownThroughQt();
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
    // The widget of control `id` on the first page of the editor of that kind.
    QWidget& EditorControl(const char* kind, UINT id) const;
    QWidget& WidgetOf(HWND window) const;
    // Selects everything in a text field as a person does (Ctrl+A) and types `text` over it.
    void TypeOver(QWidget& field, const QString& text);

    std::string SavedPath() const { return m_folder.File(MethodName); }
    static constexpr const char* MethodName = "Person.corvanmirel";

    TestSession session;
    ModuleLibrary module;
    CWinApp application{"Orvantis"};
    InletKernelWindow kernel{KernelOptions{}};
    OrvantisFrame* frame = nullptr;
    HWND frameWindow = nullptr;
    QtPresentation presentation{session.Session(), QtPresentation::Options{.installHandlers = false}};

private:
    TemporaryFolder m_folder;
};
