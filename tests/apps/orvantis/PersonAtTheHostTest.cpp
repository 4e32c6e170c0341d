// The host as a person uses it through the Qt presentation: clicks on the menu bar and in the menus
// that open, typing and selecting in the method editors' fields, a drop-down list opened and chosen
// by clicks, and the questions the host asks before it drops or runs unsaved edits.

#include "HostShownThroughQt.h"
#include "host/method/CorvanMirelMethod.h"
#include "platform/controls/ControlMessages.h"
#include "platform/frames/CDocument.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowApi.h"
#include "resources/dialogs/ConfigurationDialogIds.h"
#include "resources/dialogs/PumpMethodPageIds.h"
#include "resources/dialogs/SamplerMethodPageIds.h"
#include "tests/support/DialogInput.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// Works the host through its Qt widgets and then checks what arrived behind them: the request the
// kernel received, the text or selection in the platform's own controls, and the method file on
// disk. Each test calls Start before it touches a widget. Dialogs and message boxes are scripted
// before the menu choice that raises them, and a count of zero pending afterwards proves that they
// appeared. The derived fixture at the end lets the presentation show its own box, which is then
// answered by a click.
class PersonAtTheHostTest : public HostShownThroughQt {
protected:
    using HostShownThroughQt::HostShownThroughQt;

    // Fetching an editor's control also brings that editor to the front, as the first test shows,
    // so a reference fetched earlier may belong to a widget that is now hidden.
    QLineEdit& PercentB() {
        return *qobject_cast<QLineEdit*>(&EditorControl(OrvantisFrame::PumpEditor, IDC_INITIAL_PERCENT_B));
    }
    QLineEdit& DrawHeight() {
        return *qobject_cast<QLineEdit*>(
            &EditorControl(OrvantisFrame::AutosamplerEditor, IDC_SAMPLER_DRAW_HEIGHT));
    }
    QComboBox& DrawSpeed() {
        return *qobject_cast<QComboBox*>(
            &EditorControl(OrvantisFrame::AutosamplerEditor, IDC_SAMPLER_DRAW_SPEED));
    }
    // Reads the file anew on each call, so the result is what was stored and not what the editors
    // show. The check is an EXPECT because ASSERT macros cannot be used in a function that returns
    // a value.
    CorvanMirelMethod Saved() const {
        CorvanMirelMethod saved;
        EXPECT_TRUE(saved.GetMethodFromDiskFile(SavedPath().c_str()));
        return saved;
    }
    // Serves the menu bar and opened menus alike, as both keep their entries as widget actions.
    // The ampersands of the keyboard mnemonics stay in the text.
    std::vector<std::string> Captions(const QWidget& holder) const {
        std::vector<std::string> captions;
        for (const QAction* action : holder.actions())
            if (action->isVisible() && !action->isSeparator())
                captions.push_back(action->text().toStdString());
        return captions;
    }
    // The caption the control menu shows now for the command that is one of two.
    std::string ControlMenuShows(const QString& one, const QString& other) {
        QMenu* menu = OpenMenu("Mirel &Control");
        EXPECT_NE(menu, nullptr);
        // Stays empty when neither caption is found or the menu did not open, so a comparison with
        // either caption fails.
        std::string shown;
        if (menu != nullptr) {
            for (const QString& caption : {one, other})
                if (ActionTitled(*menu, caption) != nullptr)
                    shown = caption.toStdString();
            // The menu was opened only to look at it; it is closed again so that the next choice
            // starts from the menu bar.
            KeyOn(*menu, Qt::Key_Escape);
            ShowChanges();
        }
        return shown;
    }
};

TEST_F(PersonAtTheHostTest, StartsWithItsMenuBarAndBothMethodEditorsUnderTabs) {
    Start();
    EXPECT_TRUE(MainWindow().isVisible());
    EXPECT_THAT(Captions(MenuBar()), ElementsAre("&File", "&View", "C&onfigure", "Mirel &Control",
                                                 "Mi&rel Tools", "&Samples", "&Help"));
    EXPECT_THAT(TabCaptions(), ElementsAre("LC Status", "Corvan Mirel - Person.corvanmirel",
                                           "Corvan Mirel Autosampler - Person.corvanmirel"));
    // Kept as a reference on purpose: calling PercentB again would bring the pump editor back to
    // the front and spoil the last check.
    QLineEdit& percentB = PercentB();
    EXPECT_TRUE(percentB.isVisible());
    EXPECT_TRUE(DrawSpeed().isVisible());
    EXPECT_FALSE(percentB.isVisible()) << "one editor at a time is in front";
}

TEST_F(PersonAtTheHostTest, AMenuOpenedByAClickClosesWithEscapeAndAnItemChosenByAClickIsCarriedOut) {
    Start();
    QMenu* tools = OpenMenu("Mi&rel Tools");
    ASSERT_NE(tools, nullptr);
    EXPECT_THAT(Captions(*tools), ElementsAre("&Communications...", "&Plate Generator...", "&Bed Layout...",
                                              "Plate &Feeder...", "&Diagnostics"));
    KeyOn(*tools, Qt::Key_Escape);
    ShowChanges();
    EXPECT_FALSE(tools->isVisible());

    // Queued before the menu choice because the dialog opens and closes within that choice;
    // afterwards it would be too late to answer it.
    session.ExpectModal([](CWnd& dialog) {
        EXPECT_STREQ(dialog.GetRuntimeClass()->m_lpszClassName, "CCommsConfigDialog");
        DialogInput::Click(dialog, IDCANCEL);
    });
    ChooseFromMenuBar("Mi&rel Tools", "&Communications...");
    EXPECT_EQ(session.ModalLoop().PendingScripts(), 0u) << "the dialog was shown";
}

TEST_F(PersonAtTheHostTest, FlowOnChosenInTheControlMenuStartsThePumpAndTheMenuThenOffersFlowOff) {
    Start();
    // Establishes that the flow is off, without which the changed caption at the end would prove
    // nothing.
    ASSERT_EQ(ControlMenuShows("&Flow On", "&Flow Off"), "&Flow On");
    ChooseFromMenuBar("Mirel &Control", "&Flow On");
    EXPECT_EQ(kernel.LastRequest(), "SYSTEMON");
    // The request is recorded at once, but the pump's state is checked only after the kernel has
    // had time to act on it.
    Wait(1000);
    EXPECT_TRUE(kernel.Lc().State().pumpOn);
    EXPECT_EQ(ControlMenuShows("&Flow On", "&Flow Off"), "&Flow Off");
}

// An entry typed in each editor is what the run must use: the host asks to save it first, and the
// kernel reads the saved file.
TEST_F(PersonAtTheHostTest, RunMethodAfterEditsInBothEditorsAsksToSaveThemAndRunsTheSavedMethod) {
    Start();
    TypeOver(PercentB(), "37.5");
    TypeOver(DrawHeight(), "7");
    EXPECT_EQ(PercentB().text(), "37.5");
    EXPECT_EQ(DrawHeight().text(), "7");
    // One answer is scripted for edits in two editors: a single question has to cover both.
    session.ExpectMessageBox("Changes have been made. Save changes and continue?", IDYES);
    session.ExpectModal([this](CWnd& dialog) {
        EXPECT_STREQ(dialog.GetRuntimeClass()->m_lpszClassName, "CRunMethod");
        ShowChanges();
        // The button is clicked as a Qt widget, so the click passes through the presentation
        // instead of going straight to the platform dialog.
        QWidget& inject = WidgetOf(DialogInput::Item(dialog, IDOK));
        ClickOn(inject, inject.rect().center());
    });
    ChooseFromMenuBar("Mirel &Control", "Run &Method");
    EXPECT_EQ(session.MessageBoxes().PendingAnswers(), 0u) << "asked about the unsaved edits";
    EXPECT_EQ(session.ModalLoop().PendingScripts(), 0u) << "the inject dialog was shown";
    EXPECT_EQ(kernel.LastRequest(), "METHODRUN");
    const CorvanMirelMethod saved = Saved();
    // Exact comparison is sound here because 37.5 and 7 have exact binary representations.
    EXPECT_EQ(saved.pumpInitialCons->percentB, 37.5f);
    EXPECT_EQ(saved.samplerInitialCons->drawHeight, 7.0f);
    Wait(1000);
    EXPECT_EQ(ControlMenuShows("Run &Method", "Stop &Method"), "Stop &Method");
}

TEST_F(PersonAtTheHostTest, ADropDownListOpensOnAClickAndAClickOnAnItemChoosesIt) {
    Start();
    QComboBox& speed = DrawSpeed();
    // The list must start on another entry, or choosing "Fast" would change nothing.
    ASSERT_EQ(speed.currentText(), "Normal");
    ClickOn(speed, speed.rect().center());
    ShowChanges();
    ASSERT_TRUE(speed.view()->isVisible()) << "the list stays open after the click";
    // An item view takes its mouse events on the viewport, and visualRect gives positions in the
    // viewport's coordinates.
    QWidget& list = *speed.view()->viewport();
    ClickOn(list, speed.view()->visualRect(speed.model()->index(2, 0)).center());
    ShowChanges();
    EXPECT_FALSE(speed.view()->isVisible());
    EXPECT_EQ(speed.currentText(), "Fast");
    // The widget only presents a platform combo box; the choice counts once that control reports
    // the same zero-based index, 2.
    const HWND platformCombo = DialogInput::Item(
        *frame->EditorView(OrvantisFrame::AutosamplerEditor)->GetPage(0), IDC_SAMPLER_DRAW_SPEED);
    EXPECT_EQ(::SendMessage(platformCombo, CB_GETCURSEL, 0, 0), 2);
}

TEST_F(PersonAtTheHostTest, TextSelectedByDraggingIsReplacedByWhatIsTyped) {
    Start();
    QLineEdit& field = PercentB();
    TypeOver(field, "12345");
    // From behind the last character to before the first.
    PressOn(field, QPoint(field.width() - 3, field.height() / 2));
    // The drag needs a move between press and release, since it is the move with the button held
    // that extends the selection.
    MoveOn(field, QPoint(2, field.height() / 2));
    ReleaseOn(field, QPoint(2, field.height() / 2));
    ShowChanges();
    EXPECT_EQ(field.selectedText(), "12345");
    // Typed into the field as it stands, so the selection is what gets replaced; TypeOver would
    // not show that.
    TypeOn(field, "42");
    ShowChanges();
    EXPECT_EQ(field.text(), "42");
    EXPECT_EQ(
        DialogInput::TextOf(*frame->EditorView(OrvantisFrame::PumpEditor)->GetPage(0), IDC_INITIAL_PERCENT_B),
        "42");
}

TEST_F(PersonAtTheHostTest, FileExitWithUnsavedEditsAsksWhetherToSaveThem) {
    // Cancel has to come first because Yes ends the host. After Cancel the file must still hold
    // the default of a new method, after Yes the typed 37.5.
    const struct {
        int answer;
        bool ends;
        float stored;
    } answers[] = {{IDCANCEL, false, CorvanMirelMethod().pumpInitialCons->percentB}, {IDYES, true, 37.5f}};
    Start();
    for (const auto& answer : answers) {
        // Adds the answer to failure messages, which would otherwise not tell which pass of the
        // loop failed.
        SCOPED_TRACE(answer.answer);
        TypeOver(PercentB(), "37.5");
        session.ExpectMessageBox(CDocument::SaveChangesQuestion(MethodName).GetStdString(),
                                 MB_YESNOCANCEL | MB_ICONEXCLAMATION, answer.answer);
        ChooseFromMenuBar("&File", "E&xit");
        EXPECT_EQ(session.MessageBoxes().PendingAnswers(), 0u) << "asked";
        // True on both sides when the window is gone and was meant to go, false on both when it
        // had to stay.
        EXPECT_EQ(::IsWindow(frameWindow) == FALSE, answer.ends);
        EXPECT_EQ(Saved().pumpInitialCons->percentB, answer.stored);
    }
}

// The question as a person meets it: a message box of the presentation over the main window, answered
// with a click on its button.
class PersonAnswersTheHostsBoxesTest : public PersonAtTheHostTest {
protected:
    // With its handlers installed the presentation shows the host's questions itself, so no
    // scripted answer is needed.
    PersonAnswersTheHostsBoxesTest()
        : PersonAtTheHostTest(QtPresentation::Options{.installHandlers = true}) {}
};

TEST_F(PersonAnswersTheHostsBoxesTest, FileExitAsksOverTheMainWindowAndYesSavesAndEnds) {
    Start();
    TypeOver(PercentB(), "37.5");
    // Kept only to compare addresses: the window is gone by the time of the check, so the pointer
    // must not be dereferenced there.
    const QWidget* main = &MainWindow();
    ShownBox shown;
    // Arranged before the menu choice, which does not return until the box is answered; what the
    // box showed is written to `shown`.
    ClickInNextBox("&Yes", shown);
    ChooseFromMenuBar("&File", "E&xit");
    EXPECT_EQ(shown.text.toStdString(), CDocument::SaveChangesQuestion(MethodName).GetStdString());
    EXPECT_EQ(shown.over, main) << "over the main window";
    // Compared without regard to order, as Qt arranges a box's buttons by the style of the
    // desktop.
    EXPECT_THAT(shown.buttons, ::testing::UnorderedElementsAre("&Yes", "&No", "Cancel"));
    EXPECT_TRUE(shown.answered);
    EXPECT_FALSE(::IsWindow(frameWindow));
    EXPECT_EQ(Saved().pumpInitialCons->percentB, 37.5f);
}

} // namespace
