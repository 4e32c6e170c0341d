// The host records every save of its method document in the method's audit trail, refuses a save whose
// entry cannot be written, and shows the open method's trail in a window of its own.

#include "apps/audit/AuditHistory.h"
#include "apps/audit/MethodPrintFacts.h"
#include "apps/audit/Sha256.h"
#include "apps/orvantis/HostDefaults.h"
#include "apps/orvantis/ModuleLibrary.h"
#include "apps/orvantis/OrvantisCommands.h"
#include "apps/orvantis/OrvantisFrame.h"
#include "apps/orvantis/audit/AuditTrailWindow.h"
#include "apps/orvantis/audit/OrvantisAuditIds.h"
#include "apps/orvantis/audit/SaveReasonDialog.h"
#include "apps/orvantis/audit/SaveReasonSetting.h"
#include "host/framework/CGenericDoc.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/method/CorvanMirelMethod.h"
#include "platform/frames/CWinApp.h"
#include "platform/system/MemoryRegistryBackend.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowMessages.h"
#include "tests/apps/audit/AuditedSave.h"
#include "tests/apps/audit/InstalledRegistry.h"
#include "tests/apps/orvantis/ControlMenuRun.h"
#include "tests/apps/preview/PdfText.h"
#include "tests/support/DialogInput.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Drives the host frame through its menu commands and checks what comes out: the method file, its
// trail, the trail window, the message boxes and the printed PDF. The fixture fixes the clock and
// the user so that expected texts can be exact, and answers each file chooser with the same path.
// A test therefore makes a change between two trail entries by opening another picked file and
// saving it over Gradient.corvanmirel. Answers to dialogs and message boxes are queued on the
// session before the command that raises them. Two tests need no frame and call the print facts
// and the reason setting directly.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The frame is built in the constructor and torn down in the destructor, so each test starts with
// a new window, an empty folder and no trail for the method.
class HostAuditTest : public ::testing::Test {
protected:
    HostAuditTest() {
        // An autosampler is fitted, so the control menu runs methods.
        HostDefaults::WriteOnFirstStart();
        std::string error;
        EXPECT_TRUE(library.Load(MODULE_PATH, error)) << error;
        frame = new OrvantisFrame;
        // The fixed second is 2026-12-25T06:07:53Z, the time the trail window and the printed foot
        // are expected to show: 22073 seconds after midnight are 6 h 7 min 53 s.
        frame->SetAuditWriter(AuditTrailWriter(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1798178873)); }, "ana"));
        EXPECT_TRUE(frame->Build(error)) << error;
        // The handle is kept beside the pointer so that the destructor can ask whether the window
        // still exists without touching the frame object.
        frameWindow = frame->GetSafeHwnd();
        application.m_pMainWnd = frame;
        session.DispatchPending();
        // The chooser is shared by all documents, so the previous one is kept for the destructor.
        // The replacement ignores the name it is offered and gives the fixture's method path,
        // which is what makes every Save As here land on one file.
        previousChooser = CGenericDoc::SetFileChooser(
            [this](const CString&) { return std::optional<CString>(method.c_str()); });
    }
    ~HostAuditTest() override {
        // The replacement chooser captures this fixture, so it has to be gone before the fixture
        // is.
        CGenericDoc::SetFileChooser(previousChooser);
        // A test may have closed the window already, so it is destroyed only if the handle is
        // still a window.
        if (::IsWindow(frameWindow))
            ::DestroyWindow(frameWindow);
        application.m_pMainWnd = nullptr;
        session.DispatchPending();
    }
    // SendMessage returns when the handler has finished, so a test can check the results on the
    // next line. For the same reason anything modal must have its answer queued beforehand.
    void Command(UINT id) { ::SendMessage(frameWindow, WM_COMMAND, id, 0); }
    // The method's trail, checked to be intact.
    AuditTrail::Check IntactTrail() const {
        AuditTrail::Check check;
        std::string reason;
        // A non-fatal check is needed because the method returns a value, and fatal gtest
        // assertions compile only in functions returning void. A caller still gets the check's
        // entries and should test their count before indexing.
        EXPECT_EQ(AuditHistory::Load(method, check, reason), AuditHistory::Outcome::Intact)
            << reason << AuditHistory::Verdict(check);
        return check;
    }
    // Opens a method file whose pump flow is `flow`, as a person would pick it.
    void OpenMethodWithFlow(float flow) {
        // A fresh method differs from another made here in its flow alone, so saving one over the
        // other gives exactly one field change.
        CorvanMirelMethod made;
        made.pumpInitialCons->flow = flow;
        // The counter keeps the picked files apart: picked-0, picked-1 and so on. The test that
        // lists the folder relies on these names.
        const std::string path = folder.File("picked-" + std::to_string(opened++) + ".corvanmirel");
        // A fatal failure here leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(made.SaveMethodToDiskFile(path.c_str()));
        ASSERT_TRUE(frame->OpenMethod(path.c_str()));
    }

    // Members are destroyed in reverse order, so the session, declared first, outlives the
    // library, the application and the folder.
    TestSession session;
    ModuleLibrary library;
    CWinApp application{"Orvantis"};
    OrvantisFrame* frame = nullptr;
    HWND frameWindow = nullptr;
    TemporaryFolder folder;
    // Built from the folder, so it must stay declared after it.
    std::string method = folder.File("Gradient.corvanmirel");
    CGenericDoc::FileChooser previousChooser;
    int opened = 0;
};

// Three saves give three kinds of entry: the first lists the fields of the new file, the second
// the flow going from 5.0 to 7.5, and the third, a plain Save straight afterwards, no change at
// all.
TEST_F(HostAuditTest, EverySaveOfTheMethodIsRecordedAndShownForTheOpenMethod) {
    OpenMethodWithFlow(5.0f);
    Command(OrvantisCommands::FileSaveAs);
    OpenMethodWithFlow(7.5f);
    Command(OrvantisCommands::FileSaveAs);
    Command(OrvantisCommands::FileSave);
    // Save As has moved the document from the picked file to the method path, so the plain Save
    // went there too.
    ASSERT_EQ(frame->Document()->GetPathName().GetStdString(), method);

    const AuditTrail::Check check = IntactTrail();
    ASSERT_EQ(check.entries.size(), 3u);
    EXPECT_EQ(check.entries[0].user, "ana");
    // The entry holds the file's name without its folder.
    EXPECT_EQ(check.entries[0].method, "Gradient.corvanmirel");
    ASSERT_EQ(check.entries[1].changes.size(), 1u);
    const FieldChange& flow = check.entries[1].changes[0];
    EXPECT_TRUE(flow.path.ends_with("/flow")) << flow.path;
    EXPECT_EQ(AuditHistory::ValueText(flow.before), "5.0");
    EXPECT_EQ(AuditHistory::ValueText(flow.after), "7.5");
    EXPECT_TRUE(check.entries[2].changes.empty());

    Command(OrvantisCommands::ShowAuditTrail);
    auto* window = dynamic_cast<AuditTrailWindow*>(CWnd::FromHandle(frame->AuditWindow()));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->VerdictText(), "The trail is intact: 3 entries.");
    CListCtrl& list = window->List();
    const int rows = list.GetItemCount();
    // Each change takes a row, and an entry without changes takes one row of its own. Entry 3 and
    // entry 2 thus give one row each, and entry 1 as many as it has changes, hence the 2 added.
    ASSERT_EQ(rows, static_cast<int>(check.entries[0].changes.size()) + 2);
    EXPECT_EQ(list.GetItemText(0, AuditTrailWindow::FieldColumn).GetStdString(), "(no changes)")
        << "the newest save first";
    // Row 0 belongs to entry 3, so the single change of entry 2 is in row 1.
    const int flowRow = 1;
    // The values stand in column order and are compared by index: entry number, time, user, field,
    // old value, new value. Moving a column in the window means moving its value here.
    const std::vector<std::string> shown = {
        "2", "2026-12-25T06:07:53Z", "ana", "Initial Conditions, Flow (ul/min)", "5.0", "7.5"};
    for (int column = 0; column < static_cast<int>(shown.size()); ++column)
        EXPECT_EQ(list.GetItemText(flowRow, column).GetStdString(), shown[column]) << column;
    // With the newest entry at the top, the last row has to come from the first save.
    EXPECT_EQ(list.GetItemText(rows - 1, AuditTrailWindow::EntryColumn).GetStdString(), "1");
}

TEST_F(HostAuditTest, ASaveWhoseEntryCannotBeWrittenFailsAndLeavesTheMethodFileAsItWas) {
    OpenMethodWithFlow(5.0f);
    Command(OrvantisCommands::FileSaveAs);
    const std::string saved = Slurp(method);
    // A folder in the place of the trail file makes writing the entry fail whatever rights the
    // user running the test has. The file must go first, since a folder cannot be created over it.
    fs::remove(AuditTrail::PathFor(method));
    fs::create_directory(AuditTrail::PathFor(method));
    OpenMethodWithFlow(7.5f);
    // The failure is reported in a message box, whose answer must be waiting before the command
    // runs.
    session.AnswerNextMessageBox(IDOK);
    Command(OrvantisCommands::FileSaveAs);
    ASSERT_EQ(session.MessageBoxes().Count(), 1u);
    EXPECT_NE(session.MessageBoxes().Last()->text.find("could not be saved as \"" + method + "\""),
              std::string::npos)
        << session.MessageBoxes().Last()->text;
    // The bytes are compared with those of the first save, so a method file written before its
    // entry failed and not put back would show here.
    EXPECT_EQ(Slurp(method), saved);
    EXPECT_NE(frame->Document()->GetPathName().GetStdString(), method) << "the document was not saved there";
    // The full listing also proves that the failed save left no temporary file behind. The .audit
    // name in it is the folder made above.
    EXPECT_EQ(folder.Entries(),
              (std::vector<std::string>{"Gradient.corvanmirel", "Gradient.corvanmirel.audit",
                                        "picked-0.corvanmirel", "picked-1.corvanmirel"}));
}

// The vial and volume confirmed for a run reach the method file as a save of theirs; kept as they were,
// they write nothing.
TEST_F(HostAuditTest, ARunRecordsChangedInjectValuesAndTheTrailStaysIntact) {
    OpenMethodWithFlow(5.0f);
    Command(OrvantisCommands::FileSaveAs);
    // A window with the kernel's class and title receives the host's run messages and records
    // them, so the runs can be counted without a real kernel.
    RecordingWindow kernel(GetInletKernelClass(), "Inlet Kernel");

    // The first run types a new vial and volume, while the second accepts what the dialog offers.
    // Both must start a run, but only the first may change the file.
    ASSERT_TRUE(ControlMenuRun::Run(session, frameWindow, ControlMenuRun::Typed{"C3", "7.25"}));
    ASSERT_TRUE(ControlMenuRun::Run(session, frameWindow));
    EXPECT_EQ(kernel.Count(WM_INLETKERNEL_METHODRUN), 2);
    EXPECT_EQ(session.MessageBoxes().Count(), 0u);

    const AuditTrail::Check check = IntactTrail();
    // One entry comes from Save As and one from the first run.
    ASSERT_EQ(check.entries.size(), 2u) << "the run with the values kept wrote nothing";
    std::vector<std::string> changed;
    for (const FieldChange& change : check.entries[1].changes)
        changed.push_back(change.path + ": " + AuditHistory::ValueText(change.before) + " -> " +
                          AuditHistory::ValueText(change.after));
    // Text values are shown in quotes and numbers without, so the vial reads "1" although it looks
    // like a number, and the volume reads 1.0.
    EXPECT_EQ(changed, (std::vector<std::string>{"/samplerInitialConditions/vialReference: \"1\" -> \"C3\"",
                                                 "/samplerInitialConditions/injectionVolume: 1.0 -> 7.25"}));
    EXPECT_EQ(check.entries[1].user, "ana");
}

TEST_F(HostAuditTest, AMethodChangedOutsideTheHostIsWarnedOfAndRecordedAtTheNextSave) {
    OpenMethodWithFlow(5.0f);
    Command(OrvantisCommands::FileSaveAs);
    // The method is loaded and saved through its own class, past the frame, so the file changes
    // and no entry is written.
    CorvanMirelMethod changed;
    ASSERT_TRUE(changed.GetMethodFromDiskFile(method.c_str()));
    changed.pumpInitialCons->flow = 6.5f;
    ASSERT_TRUE(changed.SaveMethodToDiskFile(method.c_str()));

    session.ExpectMessageBox("The method file was changed outside Orvantis after its last recorded save "
                             "(entry 1 of its audit trail). The change will be recorded in the audit "
                             "trail at the next save.",
                             IDOK);
    ASSERT_TRUE(frame->OpenMethod(method.c_str()));
    EXPECT_EQ(session.MessageBoxes().Count(), 1u);
    // This one save writes two entries: first the change found in the file, 5.0 to 6.5, marked as
    // made outside, then the save itself. The save has no changes because the document was opened
    // from the changed file.
    Command(OrvantisCommands::FileSave);

    const AuditTrail::Check check = IntactTrail();
    ASSERT_EQ(check.entries.size(), 3u);
    EXPECT_TRUE(check.entries[1].outside);
    ASSERT_EQ(check.entries[1].changes.size(), 1u);
    EXPECT_EQ(AuditHistory::ValueText(check.entries[1].changes[0].before), "5.0");
    EXPECT_EQ(AuditHistory::ValueText(check.entries[1].changes[0].after), "6.5");
    EXPECT_TRUE(check.entries[2].changes.empty());

    ASSERT_TRUE(frame->OpenMethod(method.c_str()));
    // The count runs over the whole test, so it stays at the one warning from the earlier opening.
    EXPECT_EQ(session.MessageBoxes().Count(), 1u) << "a method saved by the host opens without a warning";
}

TEST_F(HostAuditTest, WhereTheLabAsksEverySaveTakesAReasonAndRecordsIt) {
    const std::string settings = folder.File("orvantis.ini");
    // The stream is a temporary, closed at the end of the statement, so the setting is on disk
    // before the frame is told of the file.
    std::ofstream(settings) << "[Audit]\nReasonRequired = yes\n";
    frame->SetSettingsFile(settings);
    OpenMethodWithFlow(5.0f);
    // The callback runs while the save command is still waiting inside the dialog, so it can go
    // through several attempts before the dialog closes.
    session.ExpectModal([this](CWnd& dialog) {
        EXPECT_STREQ(dialog.GetRuntimeClass()->m_lpszClassName, "SaveReasonDialog");
        // Blanks are no reason: the dialog says so and stays.
        session.ExpectMessageBox(SaveReasonDialog::emptyReason, IDOK);
        DialogInput::Type(dialog, IDC_SAVE_REASON, "   ");
        DialogInput::Click(dialog, IDOK);
        // The dialog must survive the refused OK, otherwise the second reason would have nowhere
        // to go.
        EXPECT_TRUE(::IsWindowVisible(dialog.GetSafeHwnd()));
        DialogInput::Type(dialog, IDC_SAVE_REASON, " new column fitted ");
        DialogInput::Click(dialog, IDOK);
    });
    Command(OrvantisCommands::FileSaveAs);
    EXPECT_EQ(session.MessageBoxes().Count(), 1u);

    // A person who gives no reason does not save.
    const std::string saved = Slurp(method);
    OpenMethodWithFlow(7.5f);
    // Cancelling the dialog counts as giving no reason. The save then fails with a message of its
    // own, so a second answer is queued.
    session.ExpectModal([](CWnd& dialog) { DialogInput::Click(dialog, IDCANCEL); });
    session.AnswerNextMessageBox(IDOK);
    Command(OrvantisCommands::FileSaveAs);
    EXPECT_NE(session.MessageBoxes().Last()->text.find("no reason for the change was given"),
              std::string::npos)
        << session.MessageBoxes().Last()->text;
    EXPECT_EQ(Slurp(method), saved);

    const AuditTrail::Check check = IntactTrail();
    ASSERT_EQ(check.entries.size(), 1u);
    // The blanks typed around the reason are cut off before it is recorded.
    EXPECT_EQ(check.entries[0].reason, "new column fitted");
    EXPECT_NE(AuditHistory::Text(method, check).find("  Reason: new column fitted\n"), std::string::npos);
    // After the cancelled save the document is still the picked file, which has no entry of its
    // own, so the saved method is opened again before its trail is shown.
    ASSERT_TRUE(frame->OpenMethod(method.c_str()));
    Command(OrvantisCommands::ShowAuditTrail);
    auto* window = dynamic_cast<AuditTrailWindow*>(CWnd::FromHandle(frame->AuditWindow()));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->List().GetItemText(0, AuditTrailWindow::ReasonColumn).GetStdString(),
              "new column fitted");
}

// The foot of the last page of the printed report, as a reader of the PDF finds it.
std::vector<std::string> PrintedFoot(const std::string& pdf) {
    std::string error;
    const std::optional<std::vector<PdfText::Page>> pages = PdfText::Read(Slurp(pdf), error);
    // The failure is recorded here and an empty foot returned, so the caller stops at its own line
    // count instead of reading a page that is not there.
    EXPECT_TRUE(pages && !pages->empty()) << error;
    if (!pages || pages->empty())
        return {};
    const std::vector<std::string>& lines = pages->back().lines;
    // At most three lines are taken. A page with two lines gives an offset of 2, so the range
    // never starts before the first line; std::ssize keeps the arithmetic signed like the iterator
    // difference.
    return {lines.end() - std::min<std::ptrdiff_t>(3, std::ssize(lines)), lines.end()};
}

TEST_F(HostAuditTest, ThePrintedReportSaysWhenByWhomAndOfWhichVersionItIsPrinted) {
    OpenMethodWithFlow(5.0f);
    // The cases build on one another and must stay in this order: the second save is entry 2 only
    // because the first made entry 1, and the last case marks that same document as modified.
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::string version;
    } cases[] = {
        {"a file the host did not save", [] {}, "not in an audit trail"},
        {"saved", [this] { Command(OrvantisCommands::FileSaveAs); }, "audit trail entry 1"},
        {"saved again", [this] { Command(OrvantisCommands::FileSave); }, "audit trail entry 2"},
        {"changed since", [this] { frame->Document()->SetModifiedFlag(TRUE); },
         "audit trail entry 2, with changes not saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // The path is read after the step, because Save As moves the document from the picked file
        // to the method path and the report's name follows it.
        const std::string path = frame->Document()->GetPathName().GetStdString();
        const std::string printed = OrvantisFrame::PrintReportPath(path.c_str()).GetStdString();
        // An earlier case may have printed to the same name, and the host would then ask before
        // replacing it. Removing a file that does not exist is no error.
        fs::remove(printed);
        session.ExpectMessageBox("The method was printed to " + printed + ".", IDOK);
        Command(OrvantisCommands::FilePrint);
        std::vector<std::string> foot = PrintedFoot(printed);
        ASSERT_EQ(foot.size(), 3u);
        EXPECT_TRUE(foot.back().starts_with("Page ")) << foot.back();
        // The page line is checked by its start alone, so it is dropped before the other two are
        // compared whole.
        foot.pop_back();
        // The hash is that of the file on disk, so in the last case it still belongs to entry 2
        // and not to the modified document.
        EXPECT_EQ(foot, (std::vector<std::string>{
                            "Printed 2026-12-25T06:07:53Z by ana. Method version: " + c.version + ".",
                            "Method file SHA-256: " + Sha256::Hex(Slurp(path))}));
    }
}

TEST_F(HostAuditTest, PrintingOverAnEarlierReportAsksFirst) {
    OpenMethodWithFlow(5.0f);
    Command(OrvantisCommands::FileSaveAs);
    const std::string pdf = method + ".pdf";
    std::ofstream(pdf) << "an earlier report";
    const std::string question = "The report " + pdf + " already exists. Replace it?";
    // Answering No must leave the earlier report's bytes alone and bring no further box.
    session.ExpectMessageBox(question, MB_YESNO | MB_ICONQUESTION, IDNO);
    Command(OrvantisCommands::FilePrint);
    EXPECT_EQ(Slurp(pdf), "an earlier report");
    EXPECT_EQ(session.MessageBoxes().Count(), 1u) << "nothing printed, nothing more said";

    // Boxes are expected in the order they appear: the question first, then the message that the
    // report was printed.
    session.ExpectMessageBox(question, MB_YESNO | MB_ICONQUESTION, IDYES);
    session.ExpectMessageBox("The method was printed to " + pdf + ".", IDOK);
    Command(OrvantisCommands::FilePrint);
    EXPECT_TRUE(Slurp(pdf).starts_with("%PDF-"));
}

TEST(MethodPrintFacts, AMethodNeverSavedOrWithABrokenTrailSaysSo) {
    EXPECT_EQ(MethodPrintFacts::Lines("", false, "2027-01-03T14:20:00Z", "ana"),
              (std::vector<std::string>{"Printed 2027-01-03T14:20:00Z by ana. Method version: not saved.",
                                        "Method file SHA-256: (none)"}));
    TemporaryFolder folder;
    // Installed before the first save, because the saves below write the trail's anchors to
    // whichever registry is installed at that moment.
    InstalledRegistry registry{std::make_unique<MemoryRegistryBackend>()};
    const std::string method = folder.File("Broken.corvanmirel");
    const AuditTrailWriter writer([] { return std::chrono::system_clock::time_point(); }, "ana");
    std::string reason;
    ASSERT_TRUE(AuditedSave(writer, method, "{\"a\":1}", reason)) << reason;
    ASSERT_TRUE(AuditedSave(writer, method, "{\"a\":2}", reason)) << reason;
    // The added line is valid JSON but no entry, so the check fails after two good ones. The
    // version is still given as entry 2, with the note that the trail is broken.
    std::ofstream(AuditTrail::PathFor(method), std::ios::app) << "{}\n";
    EXPECT_EQ(MethodPrintFacts::Lines(method, false, "t", "ana")[0],
              "Printed t by ana. Method version: audit trail entry 2 (the trail is broken).");
}

TEST(SaveReasonSetting, IsOffUnlessTheLabTurnsItOn) {
    TemporaryFolder folder;
    const std::string settings = folder.File("orvantis.ini");
    const struct {
        const char* what;
        std::optional<std::string> file; // nothing: no settings file
        bool required;
    } cases[] = {
        {"no settings file", std::nullopt, false},
        {"no such setting", "[Broker]\nAddress = lab\n", false},
        {"yes", "[Audit]\nReasonRequired = yes\n", true},
        {"TRUE in a section named in another case", "[audit]\nreasonrequired = TRUE\n", true},
        {"1", "[Audit]\nReasonRequired = 1\n", true},
        {"no", "[Audit]\nReasonRequired = no\n", false},
        {"another section's", "[Broker]\nReasonRequired = yes\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a file, so a case that has none cannot read the one before it.
        fs::remove(settings);
        if (c.file)
            std::ofstream(settings) << *c.file;
        EXPECT_EQ(SaveReasonSetting::Required(settings), c.required);
    }
    EXPECT_FALSE(SaveReasonSetting::Required(""));
    fs::remove(settings);
    // A folder at the path exists but cannot be read as settings. The answer is then that a reason
    // is required, so an unreadable file does not switch the rule off.
    fs::create_directory(settings);
    EXPECT_TRUE(SaveReasonSetting::Required(settings))
        << "a settings file that cannot be read keeps the rule";
}

TEST_F(HostAuditTest, AnUnsavedMethodHasNoTrailToShow) {
    session.ExpectMessageBox("The method has not been saved yet, so it has no audit trail.", IDOK);
    Command(OrvantisCommands::ShowAuditTrail);
    // The command only gives its message; no window is created.
    EXPECT_EQ(frame->AuditWindow(), nullptr);
}

} // namespace
