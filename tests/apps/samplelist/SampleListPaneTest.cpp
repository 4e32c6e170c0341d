// The sample list in the main window as a person uses it: the Samples menu's commands, the list's
// pane under the frame's tabs with a row per sample and its progress, a refused CSV told line by line
// with nothing taken, a run started from the menu and its abort asked first, as Stop Method does.

#include "apps/orvantis/samplelist/SampleListCsv.h"
#include "apps/orvantis/screen/MenuBarPicker.h"
#include "display/QtPresentation.h"
#include "platform/controls/ControlInput.h"
#include "tests/apps/samplelist/HostWithKernel.h"
#include "tests/apps/samplelist/SampleRows.h"
#include "tests/support/TestFiles.h"

#include <QTreeWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;

// Drives the sample list through the Samples menu of a running host and reads the result back from
// the pane's cells. Every file dialog is answered by one chooser that returns the member chosen,
// so a test sets chosen before it picks a menu item. ImportSaveAndRun takes rows from a CSV, saves
// them as a list and starts the run; the later tests then advance the session's clock and look at
// the progress column. Message boxes are announced to the session before the command that raises
// them.
class SampleListPaneTest : public HostWithKernel {
protected:
    void SetUp() override {
        HostWithKernel::SetUp();
        StartTheHost();
        // Serves opening and saving alike. It reads chosen when it is called, not when it is set,
        // so a test can change the path between commands.
        frame->SetSampleFileChooser([this](const char*, bool) { return std::optional<std::string>(chosen); });
        session.Advance(1000);
    }
    // The rows imported from a LIMS file, saved as "plate.samples" and run, as a person does.
    void ImportSaveAndRun() {
        // The import asks the same chooser as the save below, so the path is changed in between.
        chosen = folder.File("lims.csv");
        WriteFile(chosen, SampleListCsv::Write(Rows(), ','));
        // A failed assertion leaves only this helper, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Choose("&Import CSV..."));
        chosen = folder.File("plate.samples");
        ASSERT_TRUE(Choose("Save Sample List &As..."));
        ASSERT_TRUE(Choose("&Run Sample List"));
    }
    // The item is named by its full menu text, with the ampersand and the dots. False means that
    // the item could not be chosen, as for a row command without a row.
    bool Choose(const char* item) { return MenuBarPicker(frameWindow).Choose("&Samples", item); }
    // Asks the frame each time, so it also holds for the frame of a host started again. A list
    // must be open first.
    CListCtrl& List() const { return frame->SampleList()->Pane().List(); }
    std::string Cell(int row, int column) const { return List().GetItemText(row, column).GetStdString(); }
    // The three usual rows with the fixture's own method file in each, a file that exists and can
    // be run.
    std::vector<SampleRow> Rows() const {
        std::vector<SampleRow> rows = ThreeRows();
        for (SampleRow& row : rows)
            row.methodFile = methodFile;
        return rows;
    }

    std::string chosen;
};

TEST_F(SampleListPaneTest, AnImportedListIsShownUnderItsTabWithARowPerSample) {
    chosen = folder.File("lims.csv");
    WriteFile(chosen, SampleListCsv::Write(Rows(), ';'));
    ASSERT_TRUE(Choose("&Import CSV..."));
    ASSERT_NE(frame->SampleList(), nullptr);
    EXPECT_EQ(frame->ShownPane(), List().GetSafeHwnd());
    ASSERT_EQ(List().GetItemCount(), 3);
    EXPECT_EQ(Cell(1, static_cast<int>(SampleColumn::SampleName)), "Caffeine std");
    EXPECT_EQ(Cell(1, static_cast<int>(SampleColumn::VialReference)), "B2");
    // The cell shows two decimals, whatever form the CSV gave the number in.
    EXPECT_EQ(Cell(1, static_cast<int>(SampleColumn::InjectionVolume)), "2.50");
    EXPECT_EQ(Cell(1, static_cast<int>(SampleColumn::Type)), "standard");
    // Empty until the list is run.
    EXPECT_EQ(Cell(1, SampleListPane::ProgressColumn), "");
}

TEST_F(SampleListPaneTest, TheSelectedRowIsMovedUpAndDownAndDeleted) {
    chosen = folder.File("lims.csv");
    WriteFile(chosen, SampleListCsv::Write(Rows(), ','));
    ASSERT_TRUE(Choose("&Import CSV..."));
    // Reads the names from the pane, so the moves are checked as the operator sees them and not in
    // the list behind it.
    const auto names = [this] {
        std::vector<std::string> shown;
        for (int row = 0; row < List().GetItemCount(); ++row)
            shown.push_back(Cell(row, static_cast<int>(SampleColumn::SampleName)));
        return shown;
    };
    EXPECT_FALSE(Choose("&Delete Row")) << "no row chosen";
    // Rows count from 0 here: this is "Blank 1", the last of three.
    ASSERT_TRUE(ControlInput::SelectListRow(List().GetSafeHwnd(), 2));
    EXPECT_FALSE(Choose("Move Row Do&wn")) << "the last row";
    ASSERT_TRUE(Choose("Move Row U&p"));
    // Works without selecting again only because the selection goes along with the moved row, from
    // 2 to 1 to 0.
    ASSERT_TRUE(Choose("Move Row U&p"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Blank 1", "Plasma 001", "Caffeine std"}));
    ASSERT_TRUE(Choose("Move Row Do&wn"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Plasma 001", "Blank 1", "Caffeine std"}));
    // The selection followed "Blank 1" down to the middle, so that is the row deleted.
    ASSERT_TRUE(Choose("&Delete Row"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Plasma 001", "Caffeine std"}));
    EXPECT_EQ(frame->SampleList()->List().Size(), 2u);
}

TEST_F(SampleListPaneTest, ARefusedCsvIsToldLineByLineAndNothingIsTaken) {
    chosen = folder.File("lims.csv");
    WriteFile(chosen, SampleListCsv::Write(Rows(), ','));
    ASSERT_TRUE(Choose("&Import CSV..."));
    // Overwrites the file imported before; both lines are bad, and the three rows already shown
    // are what a refusal must leave alone.
    WriteFile(chosen, "Sample name,Vial,Method,Volume\nS1,A13,/m/a.cmm,5\nS2,A1,/m/a.cmm,500\n");
    session.ExpectMessageBox("Nothing was imported from " + chosen +
                             ":\nline 2: Vial: The vial number of \"A13\" is outside the range 1 to 12."
                             "\nline 3: Volume: Please enter a number between 0.00 and 100.0.");
    // The command itself was available and ran, so the choice succeeds although the import is
    // refused.
    ASSERT_TRUE(Choose("&Import CSV..."));
    EXPECT_EQ(List().GetItemCount(), 3) << "the list as it was";
}

TEST_F(SampleListPaneTest, ARunFromTheMenuShowsItsProgressAndItsAbortIsAskedFirst) {
    ASSERT_NO_FATAL_FAILURE(ImportSaveAndRun());
    session.Advance(5000);
    // The first row asks for one injection, and five seconds in it is still under way.
    EXPECT_EQ(Cell(0, SampleListPane::ProgressColumn), "running 1 of 1");

    // The first answer is no, so the run must go on; only the second, yes, may end it.
    session.ExpectMessageBox(HostSampleList::abortQuestion, IDNO);
    ASSERT_TRUE(Choose("A&bort..."));
    EXPECT_TRUE(kernel->Lc().IsBusy()) << "not aborted when the answer is no";
    session.ExpectMessageBox(HostSampleList::abortQuestion, IDYES);
    ASSERT_TRUE(Choose("A&bort..."));
    session.Advance(1000);
    EXPECT_FALSE(kernel->Lc().IsBusy());
    EXPECT_EQ(Cell(0, SampleListPane::ProgressColumn),
              std::string("stopped: ") + SampleQueue::abortedByOperator);
    // The second row wants three injections and none was begun after the abort.
    EXPECT_EQ(Cell(1, SampleListPane::ProgressColumn), "0 of 3 done");
}

// The frame goes without a word to the queue, as with a host killed: what the queue's file holds is
// what each change committed.
TEST_F(SampleListPaneTest, AHostStartedAgainOpensTheListItRanAndOffersToResumeWithTheNextSample) {
    ASSERT_NO_FATAL_FAILURE(ImportSaveAndRun());
    session.Advance(5000);
    watch.reset();
    ::DestroyWindow(frameWindow);
    session.DispatchPending();
    // The kernel outlives the frame and carries on with its run, so this waits for the LC to fall
    // idle, at most 60 steps of one second, before a host starts again.
    for (int waited = 0; kernel->Lc().IsBusy() && waited < 60; ++waited)
        session.Advance(1000);

    // Announced before the start because the question comes up while the host starts.
    session.ExpectMessageBox("The sample list stopped before it was through. Choose Resume to go on with "
                             "Caffeine std.");
    StartTheHost(KernelOptions{});
    ASSERT_NE(frame->SampleList(), nullptr);
    // chosen still holds the path of "plate.samples", and the list was reopened without a menu
    // command.
    EXPECT_EQ(frame->SampleList()->Path(), chosen);
    EXPECT_EQ(frame->ShownPane(), List().GetSafeHwnd());
    EXPECT_EQ(Cell(0, SampleListPane::ProgressColumn), std::string("aborted: ") + SampleQueue::hostEnded);
    EXPECT_EQ(Cell(1, SampleListPane::ProgressColumn), "0 of 3 done");

    // The chooser set in SetUp belonged to the frame that was destroyed.
    frame->SetSampleFileChooser([this](const char*, bool) { return std::optional<std::string>(chosen); });
    session.Advance(1000);
    ASSERT_TRUE(Choose("Res&ume"));
    session.Advance(5000);
    EXPECT_EQ(Cell(0, SampleListPane::ProgressColumn), std::string("aborted: ") + SampleQueue::hostEnded)
        << "not run twice";
    // Resuming goes on with the second row and its first injection of three.
    EXPECT_EQ(Cell(1, SampleListPane::ProgressColumn), "running 1 of 3");
}

TEST_F(SampleListPaneTest, TheListAndItsProgressAreDrawnByThePresentationUnderTheirTab) {
    QtPresentation presentation{session.Session(), QtPresentation::Options{.installHandlers = false}};
    ASSERT_NO_FATAL_FAILURE(ImportSaveAndRun());
    session.Advance(5000);
    // Comes after the clock was advanced, so that the widgets read below show the run under way.
    presentation.Synchronize();

    // The cast gives null for a widget of another kind too, so the check below covers both a
    // missing widget and a wrong one.
    auto* tree = qobject_cast<QTreeWidget*>(presentation.WidgetOf(List().GetSafeHwnd()));
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isVisible());
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->headerItem()->text(static_cast<int>(SampleColumn::VialReference)), "Vial");
    EXPECT_EQ(tree->topLevelItem(1)->text(static_cast<int>(SampleColumn::SampleName)), "Caffeine std");
    EXPECT_EQ(tree->topLevelItem(0)->text(SampleListPane::ProgressColumn), "running 1 of 1");
}

} // namespace
