// The control menu's requests to the inlet kernel: each command's message and parameters, the method
// file's atom (naming the full path while the kernel handles the request, gone afterwards), the save
// offers before a load or run, the inject dialog, a stop's pending state and reset communications.

#include "CommandMenuHost.h"
#include "MethodPage.h"
#include "commands/CMirelControlMenu.h"
#include "config/CRunMethod.h"
#include "editor/CCorvanMirelViewsData.h"
#include "host/inlet/CSelectPumpDlg.h"
#include "host/inlet/FlashStatusText.h"
#include "host/inlet/InletDialogIds.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/InletKernelRequests.h"
#include "host/method/CorvanMirelMethod.h"
#include "platform/controls/ControlInput.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowApi.h"
#include "resources/CorvanMirelIds.h"
#include "resources/dialogs/ConfigurationDialogIds.h"
#include "tests/support/DialogInput.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace Requests = InletKernelRequests;

struct Request {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Request&) const = default;
};

// GoogleTest prints a failing request through this. wParam is shown signed, so an all-ones value
// reads as -1 and not as a huge number.
std::ostream& operator<<(std::ostream& out, const Request& request) {
    return out << "{" << request.message << ", " << static_cast<INT_PTR>(request.wParam) << ", "
               << request.lParam << "}";
}

std::vector<Request> Received(const CommandMenuHost& host) {
    std::vector<Request> requests;
    for (const RecordingWindow::Received& received : host.kernel->Messages())
        requests.push_back({received.message, received.wParam, received.lParam});
    return requests;
}

// An atom name has at most 255 characters, so 256 bytes hold it with its terminator. The buffer
// starts zeroed, so an atom that no longer exists gives an empty string.
std::string AtomName(LPARAM atom) {
    char name[256] = {};
    ::GlobalGetAtomName(static_cast<ATOM>(atom), name, sizeof name);
    return name;
}

class ControlMenuRequests : public ::testing::Test {
protected:
    ControlMenuRequests() { menu = host.AddControlMenu(); }

    // The name of the atom each request of the message carries, read while the kernel handles it.
    void RecordAtomNames(UINT message) {
        // The handler answers 1, which the menu takes as acceptance; a stop recorded this way
        // therefore leaves a stop pending.
        host.kernel->OnReceive(message, [this](WPARAM, LPARAM lParam) {
            atomNames.push_back(AtomName(lParam));
            return LRESULT(1);
        });
    }
    void ExpectInjectDialog(std::function<void(CRunMethod&)> script) {
        host.session.ExpectModal<CRunMethod>(std::move(script));
    }
    // Every report starts from a default status and not from the one before. Reporting with an
    // empty change is thus how a test says that all activity has ended.
    void Report(const std::function<void(CCorvanMirelStatus&)>& change) {
        CCorvanMirelStatus status;
        change(status);
        host.Report(status);
    }
    CorvanMirelMethod Stored(const std::string& path) {
        CorvanMirelMethod method;
        EXPECT_TRUE(method.GetMethodFromDiskFile(path.c_str()));
        return method;
    }

    CommandMenuHost host;
    CMirelControlMenu* menu = nullptr;
    std::vector<std::string> atomNames;
};

TEST_F(ControlMenuRequests, CommandsWithoutAMethodSendTheirRequestWithTheirParameters) {
    // Toggle commands appear twice: the same id sends the on or the off message according to the
    // last status reported, as with ID_PUMP_ON, which becomes SYSTEMOFF once pumpOn is 1. Purging
    // differs, sending one toggle request both ways. The last case shows that a stop needs no
    // document; NoMethodFile then takes the place of the atom.
    const struct {
        const char* name;
        std::function<void(CCorvanMirelStatus&)> status;
        UINT command;
        Request expected;
    } cases[] = {
        {"flow on", [](CCorvanMirelStatus&) {}, ID_PUMP_ON, {WM_INLETKERNEL_SYSTEMON, 0, 0}},
        {"flow off",
         [](CCorvanMirelStatus& s) { s.pumpOn = 1; },
         ID_PUMP_ON,
         {WM_INLETKERNEL_SYSTEMOFF, 0, 0}},
        {"lamp on", [](CCorvanMirelStatus&) {}, ID_LAMP_ON, {WM_INLETKERNEL_LAMPON, 0, 0}},
        {"lamp off", [](CCorvanMirelStatus& s) { s.lamp = 1; }, ID_LAMP_ON, {WM_INLETKERNEL_LAMPOFF, 0, 0}},
        {"purge on",
         [](CCorvanMirelStatus&) {},
         ID_PURGE_AND_PRIME_ON,
         {WM_INLETKERNEL_GENERICREQUEST, Requests::PurgeAndPrimeToggle, 0}},
        {"purge off",
         [](CCorvanMirelStatus& s) { s.purgePrime = 1; },
         ID_PURGE_AND_PRIME_ON,
         {WM_INLETKERNEL_GENERICREQUEST, Requests::PurgeAndPrimeToggle, 0}},
        {"flow without ramp",
         [](CCorvanMirelStatus&) {},
         ID_PUMP_ON_NO_RAMP,
         {WM_INLETKERNEL_GENERICREQUEST, Requests::PumpOnNoRamp, 0}},
        {"detector start", [](CCorvanMirelStatus&) {}, ID_DAD_START, {WM_INLETKERNEL_DADSTART, 0, 0}},
        {"detector stop", [](CCorvanMirelStatus&) {}, ID_DAD_STOP, {WM_INLETKERNEL_DADSTOP, 0, 0}},
        {"diagnostics",
         [](CCorvanMirelStatus&) {},
         ID_TOOLS_DIAGNOSTICS,
         {WM_INLETKERNEL_GENERICREQUEST, Requests::OpenDiagnostics, 0}},
        {"reset communications",
         [](CCorvanMirelStatus&) {},
         ID_RESET_COMMS,
         {WM_INLETKERNEL_RESETCOMMS, 0, 0}},
        {"stop without a method",
         [](CCorvanMirelStatus& s) { s.running = 1; },
         ID_RUN_METHOD,
         {WM_INLETKERNEL_METHODSTOP, 0, Requests::NoMethodFile}},
    };
    host.kernel->Answer(WM_INLETKERNEL_RESETCOMMS, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.kernel->Clear();
        Report(c.status);
        host.SendCommand(c.command);
        EXPECT_EQ(Received(host), std::vector<Request>{c.expected});
    }
    EXPECT_EQ(host.session.MessageBoxes().Count(), 0u);
}

TEST_F(ControlMenuRequests, FlowWithoutRampIsNotSentWhileThePumpRuns) {
    // The same status turns ID_PUMP_ON into flow off, but this command has no off side and is
    // dropped.
    Report([](CCorvanMirelStatus& s) { s.pumpOn = 1; });
    host.SendCommand(ID_PUMP_ON_NO_RAMP);
    EXPECT_TRUE(host.kernel->Messages().empty());
}

TEST_F(ControlMenuRequests, MethodRequestsNameTheMethodFileByAnAtomThatIsGoneAfterTheCall) {
    const std::string path = host.OpenSavedMethod("gradient");
    for (UINT message : {UINT(WM_INLETKERNEL_METHODLOAD), UINT(WM_INLETKERNEL_METHODRUN),
                         UINT(WM_INLETKERNEL_METHODSTOP), UINT(WM_INLETKERNEL_GRADIENTRUN)})
        RecordAtomNames(message);

    ASSERT_TRUE(host.Choose(ID_LOAD_ALL_VIEWS));
    ASSERT_TRUE(host.Choose(ID_RUN_GRADIENT));
    ExpectInjectDialog([](CRunMethod& dialog) { DialogInput::Click(dialog, IDOK); });
    ASSERT_TRUE(host.Choose(ID_RUN_METHOD));
    // With a run reported, the command that has just started the method now stops it; that is why
    // the same id yields METHODRUN and then METHODSTOP.
    Report([](CCorvanMirelStatus& s) { s.running = 1; });
    ASSERT_TRUE(host.Choose(ID_RUN_METHOD));

    const auto requests = Received(host);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].message, WM_INLETKERNEL_METHODLOAD);
    EXPECT_EQ(requests[0].wParam, Requests::LoadAllViews);
    EXPECT_EQ(requests[1].message, WM_INLETKERNEL_GRADIENTRUN);
    EXPECT_EQ(requests[1].wParam, Requests::GradientRunNoPumpChoice);
    EXPECT_EQ(requests[2].message, WM_INLETKERNEL_METHODRUN);
    EXPECT_EQ(requests[2].wParam, 0u);
    EXPECT_EQ(requests[3].message, WM_INLETKERNEL_METHODSTOP);
    EXPECT_EQ(requests[3].wParam, 0u);
    EXPECT_EQ(atomNames, std::vector<std::string>(4, path));
    EXPECT_EQ(host.AtomCount(), 0u);
}

TEST_F(ControlMenuRequests, LoadingTheCurrentPageNamesTheShownPageOrNone) {
    host.OpenSavedMethod("pages");
    // Tabs count from 0, so this is the second page and the first request carries 1.
    ASSERT_TRUE(ControlInput::ClickTab(host.View().GetTabControl().GetSafeHwnd(), 1));
    host.SendCommand(ID_LOAD_CURRENT_PAGE);
    // A plain view has no pages, so the current page load carries LoadNoPage; loading all views
    // does not depend on the kind of view.
    host.OpenSavedMethod("plain", CommandMenuHost::MethodView::Plain);
    host.SendCommand(ID_LOAD_CURRENT_PAGE);
    host.SendCommand(ID_LOAD_ALL_VIEWS);

    const auto requests = Received(host);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].wParam, 1u);
    EXPECT_EQ(requests[1].wParam, Requests::LoadNoPage);
    EXPECT_EQ(requests[2].wParam, Requests::LoadAllViews);
    EXPECT_EQ(host.AtomCount(), 0u);
}

// No method has been opened, so there is no path to make an atom from. The four commands send
// nothing, and the getters give their empty values: no page selector, 0, an empty name and atom 0.
TEST_F(ControlMenuRequests, WithoutAMethodDocumentNothingIsLoadedRunOrConditioned) {
    for (UINT command : {ID_LOAD_ALL_VIEWS, ID_LOAD_CURRENT_PAGE, ID_RUN_METHOD, ID_RUN_GRADIENT})
        host.SendCommand(command);
    EXPECT_TRUE(host.kernel->Messages().empty());
    EXPECT_EQ(menu->GetLoadSelector(), CMirelControlMenu::kNoPageSelector);
    EXPECT_EQ(menu->TransferData(), 0);
    EXPECT_EQ(menu->GetMethodFileName(), "");
    EXPECT_EQ(menu->GetMethodFileAtom(), 0);
}

TEST_F(ControlMenuRequests, APathTooLongForAnAtomLoadsNothing) {
    // 120 + 1 + 120 characters make 241; "/method" adds 7 and the extension 12, so 260 follow the
    // folder's own path and the 255 of an atom name are passed wherever that folder lies. The
    // length is split so that each name stays well below the 255 bytes that common file systems
    // allow for one.
    const std::string deep = std::string(120, 'd') + "/" + std::string(120, 'e');
    std::filesystem::create_directories(host.folder.Path() / deep);
    host.OpenSavedMethod(deep + "/method");
    EXPECT_GT(menu->GetMethodFileName().GetLength(), 255);
    EXPECT_EQ(menu->DownLoad(-1), 0);
    EXPECT_TRUE(host.kernel->Messages().empty());
}

TEST(ControlMenuTitles, AMethodIsUntitledByItsTitleInAnyCase) {
    // The rows draw the line: the word must be followed by an extension and must start the title
    // or come after a space. "Copy of Untitled.mth" counts, "MyUntitled.mth" and a bare "Untitled"
    // do not.
    const struct {
        const char* title;
        bool untitled;
    } cases[] = {
        {"Untitled.mth", true},         {"untitled.MTH", true},
        {"UNTITLED.corvanmirel", true}, {"Copy of Untitled.mth", true},
        {"MyUntitled.mth", false},      {"Untitled", false},
        {"Gradient.mth", false},        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMirelCommandMenu::IsUntitled(c.title), c.untitled) << c.title;
}

TEST_F(ControlMenuRequests, AnUntitledMethodIsSavedUnderANewNameOnlyWhenTheOperatorAgrees) {
    const char* question = "The method has not been saved. Save method and continue?";
    const std::string chosen = host.folder.File("chosen.corvanmirel");
    // The order of the rows matters. They share one target file, and the check that it exists is
    // true for the last row alone because that row is the first to save it.
    const struct {
        const char* name;
        int answer;
        std::optional<std::string> savedAs;
        bool loaded;
    } cases[] = {
        {"no", IDNO, chosen, false},
        {"yes, save cancelled", IDYES, std::nullopt, false},
        {"yes, saved", IDYES, chosen, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.kernel->Clear();
        host.session.MessageBoxes().Clear();
        host.OpenNewMethod("Untitled.mth");
        // A path is on offer even in the "no" case, so a save made against the answer would be
        // seen as a file on disk.
        host.ChooseSavePath(c.savedAs);
        host.session.ExpectMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION, c.answer);
        RecordAtomNames(WM_INLETKERNEL_METHODLOAD);
        atomNames.clear();

        ASSERT_TRUE(host.Choose(ID_LOAD_ALL_VIEWS));

        EXPECT_EQ(host.KernelRequests(WM_INLETKERNEL_METHODLOAD), c.loaded ? 1 : 0);
        EXPECT_EQ(host.session.MessageBoxes().Count(), 1u) << "only the question";
        EXPECT_EQ(std::filesystem::exists(chosen), c.loaded);
        if (c.loaded) {
            EXPECT_EQ(atomNames, std::vector<std::string>{chosen});
            EXPECT_EQ(host.Document().GetPathName(), chosen);
        }
        EXPECT_EQ(host.AtomCount(), 0u);
    }
}

TEST_F(ControlMenuRequests, AChangedMethodIsSavedToItsFileOnlyWhenTheOperatorAgrees) {
    const char* question = "Changes have been made. Save changes and continue?";
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        host.kernel->Clear();
        host.session.MessageBoxes().Clear();
        // Saves a fresh document over the same file, which sets the stored solvent back to 0 for
        // the second round.
        const std::string path = host.OpenSavedMethod("changed");
        host.TypeOnPage(0, "2");
        host.session.ExpectMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION, answer);

        ASSERT_TRUE(host.Choose(ID_RUN_GRADIENT));

        EXPECT_EQ(Stored(path).pumpInitialCons->selectedSolventA, answer == IDYES ? 2 : 0)
            << "the entry on screen reaches the file the kernel reads";
        EXPECT_EQ(host.KernelRequests(WM_INLETKERNEL_GRADIENTRUN), answer == IDYES ? 1 : 0);
        EXPECT_EQ(host.session.MessageBoxes().Count(), 1u) << "only the question";
        // After "no" the document stays modified, so the typed entry has been taken over into it
        // even though it was not saved.
        EXPECT_EQ(host.Document().IsModified(), answer == IDNO);
    }
}

TEST_F(ControlMenuRequests, AnEntryThatIsRefusedStopsTheCommandBeforeAnyQuestion) {
    host.OpenSavedMethod("refused");
    // 7 lies outside the 0 to 2 that the field accepts. The entry is taken from the screen before
    // the save offer, so this message is the one box to appear and the save question does not
    // follow.
    host.TypeOnPage(0, "7");
    host.session.ExpectMessageBox("Please enter an integer between 0 and 2.", IDOK);

    ASSERT_TRUE(host.Choose(ID_LOAD_ALL_VIEWS));

    EXPECT_EQ(host.session.MessageBoxes().Count(), 1u);
    EXPECT_TRUE(host.kernel->Messages().empty());
}

// A method whose data the document finds invalid.
class InvalidViewsData : public CCorvanMirelViewsData {
    BOOL OnValidate() override { return FALSE; }
};

TEST_F(ControlMenuRequests, AnInvalidMethodIsNotRunOrConditionedButStillLoaded) {
    // OpenSavedMethod expects its save to succeed, so validation does not stand in the way of
    // saving; it is asked for before a run or a conditioning and not before a load.
    host.OpenSavedMethod("invalid", CommandMenuHost::MethodView::Pages, new InvalidViewsData);
    host.SendCommand(ID_RUN_METHOD);
    host.SendCommand(ID_RUN_GRADIENT);
    EXPECT_TRUE(host.kernel->Messages().empty()) << "no inject dialog either";
    host.SendCommand(ID_LOAD_ALL_VIEWS);
    EXPECT_EQ(host.KernelRequests(WM_INLETKERNEL_METHODLOAD), 1);
}

class RunMethod : public ControlMenuRequests {
protected:
    RunMethod() {
        path = host.OpenSavedMethod("run");
        // The values are written to the file directly and not through the document, which
        // therefore stays unmodified: the run brings up no save question, and the inject dialog
        // can be seen to take its values from the file.
        CorvanMirelMethod method = Stored(path);
        method.samplerInitialCons->vialReference = "B7";
        method.samplerInitialCons->injectionVolume = 12.5f;
        // EXPECT and not ASSERT, since GoogleTest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(method.SaveMethodToDiskFile(path.c_str()));
        RecordAtomNames(WM_INLETKERNEL_METHODRUN);
    }
    std::string path;
};

TEST_F(RunMethod, InjectRunsTheMethodWithTheConfirmedValuesStoredInItsFile) {
    ExpectInjectDialog([](CRunMethod& dialog) {
        EXPECT_EQ(DialogInput::TextOf(dialog, IDC_INJECT_VIAL_REFERENCE), "B7");
        EXPECT_EQ(DialogInput::TextOf(dialog, IDC_INJECT_VOLUME), "12.50");
        ControlInput::ReplaceText(dialog.GetDlgItem(IDC_INJECT_VIAL_REFERENCE)->GetSafeHwnd(), "C3");
        ControlInput::ReplaceText(dialog.GetDlgItem(IDC_INJECT_VOLUME)->GetSafeHwnd(), "7.25");
        DialogInput::Click(dialog, IDOK);
    });

    ASSERT_TRUE(host.Choose(ID_RUN_METHOD));

    // The atom's number cannot be known beforehand, so it is taken from the message itself; what
    // it names is checked on the next line.
    EXPECT_EQ(Received(host),
              (std::vector<Request>{{WM_INLETKERNEL_METHODRUN, 0, host.kernel->Messages()[0].lParam}}));
    EXPECT_EQ(atomNames, std::vector<std::string>{path});
    EXPECT_EQ(Stored(path).samplerInitialCons->vialReference, "C3");
    EXPECT_EQ(Stored(path).samplerInitialCons->injectionVolume, 7.25f);
    EXPECT_EQ(host.AtomCount(), 0u);
}

TEST_F(RunMethod, OnlyTheInjectAnswerRuns) {
    // Three ways to leave the dialog without IDOK: the Cancel button, another command id, and -1,
    // which DoModal returns for a dialog that could not be created.
    const struct {
        const char* name;
        std::function<void(CRunMethod&)> end;
    } cases[] = {
        {"cancel", [](CRunMethod& dialog) { DialogInput::Click(dialog, IDCANCEL); }},
        {"abort", [](CRunMethod& dialog) { dialog.EndDialog(IDABORT); }},
        {"error", [](CRunMethod& dialog) { dialog.EndDialog(-1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectInjectDialog(c.end);
        ASSERT_TRUE(host.Choose(ID_RUN_METHOD));
        EXPECT_TRUE(host.kernel->Messages().empty());
        EXPECT_EQ(host.AtomCount(), 0u);
        EXPECT_EQ(Stored(path).samplerInitialCons->vialReference, "B7");
    }
}

TEST_F(RunMethod, WhenTheInjectValuesCannotBeStoredTheRunIsNotStartedAndTheOperatorIsTold) {
    // Breaks the file after the document was saved to it. The document in memory is untouched, so
    // no save question comes and the dialog still opens; the failure shows when the confirmed
    // values are to be written back.
    std::ofstream(path, std::ios::trunc) << "{\"not\": \"a method\"";
    ExpectInjectDialog([](CRunMethod& dialog) { DialogInput::Click(dialog, IDOK); });
    host.session.ExpectMessageBox("The injection volume and vial reference could not be stored in the method "
                                  "file. The method has not been run.",
                                  MB_OK | MB_ICONEXCLAMATION, IDOK);

    ASSERT_TRUE(host.Choose(ID_RUN_METHOD));

    // No request may go out here, since the kernel reads the file and would run with values other
    // than those confirmed.
    EXPECT_TRUE(host.kernel->Messages().empty());
    EXPECT_EQ(host.AtomCount(), 0u);
}

TEST_F(RunMethod, AMethodIsRunWithNoKernelWindowWithoutAnyReport) {
    // Destroys the recording window, so the menu finds no kernel to send to. The atom must be
    // released on this path too.
    host.kernel.reset();
    ExpectInjectDialog([](CRunMethod& dialog) { DialogInput::Click(dialog, IDOK); });
    ASSERT_TRUE(host.Choose(ID_RUN_METHOD));
    EXPECT_EQ(host.session.MessageBoxes().Count(), 0u);
    EXPECT_EQ(host.AtomCount(), 0u);
}

class StopMethod : public ControlMenuRequests {
protected:
    StopMethod() { host.OpenSavedMethod("stop"); }
};

TEST_F(StopMethod, AnAcceptedStopDisablesRunAndConditionUntilAStatusShowsTheActivityEnded) {
    // runPending says which of the two flags a stop sets: a run and an inject cycle share the run
    // flag, while a post-run has its own.
    const struct {
        const char* name;
        std::function<void(CCorvanMirelStatus&)> active;
        bool runPending;
    } cases[] = {
        {"run", [](CCorvanMirelStatus& s) { s.running = 1; }, true},
        {"inject cycle", [](CCorvanMirelStatus& s) { s.injectCycle = 1; }, true},
        {"post-run", [](CCorvanMirelStatus& s) { s.postRunning = 1; }, false},
    };
    host.kernel->Answer(WM_INLETKERNEL_METHODSTOP, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Report(c.active);
        ASSERT_TRUE(host.Choose(ID_RUN_METHOD));
        EXPECT_EQ(menu->IsRunStopPending(), c.runPending);
        EXPECT_EQ(menu->IsPostRunStopPending(), !c.runPending);
        EXPECT_FALSE(host.State(ID_RUN_METHOD).enabled);
        EXPECT_FALSE(host.Choose(ID_RUN_METHOD)) << "a stop cannot be sent twice";

        // A status that still shows the activity may have been sent before the stop took effect,
        // so repeating it must not end the pending state; the idle one below does.
        Report(c.active);
        Report(c.active);
        EXPECT_FALSE(host.State(ID_RUN_METHOD).enabled) << "still shows the activity";
        Report([](CCorvanMirelStatus&) {});
        EXPECT_TRUE(host.State(ID_RUN_METHOD).enabled);
        EXPECT_EQ(host.State(ID_RUN_METHOD).text, "Run &Method");
        EXPECT_TRUE(host.State(ID_RUN_GRADIENT).enabled);
    }
    EXPECT_EQ(host.KernelRequests(WM_INLETKERNEL_METHODSTOP), 3);
}

TEST_F(StopMethod, ARefusedStopOrOneSentToNoWindowLeavesNothingPending) {
    Report([](CCorvanMirelStatus& s) { s.running = 1; });
    // The answer 0 and a missing window are treated alike. Since the status still shows a run, the
    // item stays a stop command and can be chosen a second time.
    host.kernel->Answer(WM_INLETKERNEL_METHODSTOP, 0);
    ASSERT_TRUE(host.Choose(ID_RUN_METHOD));
    EXPECT_FALSE(menu->IsRunStopPending());
    host.kernel.reset();
    ASSERT_TRUE(host.Choose(ID_RUN_METHOD));
    EXPECT_FALSE(menu->IsRunStopPending());
    EXPECT_TRUE(host.State(ID_RUN_METHOD).enabled);
    EXPECT_EQ(host.AtomCount(), 0u);
}

TEST_F(StopMethod, AStopIsJudgedOnTheStatusTheKernelReportedDuringTheCall) {
    Report([](CCorvanMirelStatus& s) { s.running = 1; });
    // The menu gets its answer after the handler has run, so this status arrives while the stop
    // call is still in progress. The menu must look at the status again after the call: it is idle
    // by then, and a pending stop would wait for an end that has already been reported.
    host.kernel->OnReceive(WM_INLETKERNEL_METHODSTOP, [this](WPARAM, LPARAM) {
        host.Report(CCorvanMirelStatus());
        return LRESULT(1);
    });

    ASSERT_TRUE(host.Choose(ID_RUN_METHOD));

    EXPECT_FALSE(menu->IsRunStopPending());
    EXPECT_FALSE(menu->IsPostRunStopPending());
    EXPECT_TRUE(host.State(ID_RUN_METHOD).enabled) << "no status would come to end a pending stop";
}

TEST_F(StopMethod, AStopDuringAPostRunThatTheKernelEndedStillHoldsWhileTheRunGoesOn) {
    // Both activities are on at first. The handler's status ends the post-run and keeps running at
    // 1, so after the accepted stop the run flag is the one set.
    Report([](CCorvanMirelStatus& s) { s.postRunning = 1, s.running = 1; });
    host.kernel->OnReceive(WM_INLETKERNEL_METHODSTOP, [this](WPARAM, LPARAM) {
        CCorvanMirelStatus stillRunning;
        stillRunning.running = 1;
        host.Report(stillRunning);
        return LRESULT(1);
    });
    ASSERT_TRUE(host.Choose(ID_RUN_METHOD));
    EXPECT_TRUE(menu->IsRunStopPending());
}

TEST(ConditionColumn, AsksForThePumpWhenSeveralInletsRunAtOnce) {
    // Builds its own host, as the fixture's has one inlet and the inlets have to be configured
    // before the menu is added. With one inlet the request carries GradientRunNoPumpChoice and no
    // pump is asked for.
    CommandMenuHost twoInlets([] {
        FittedHardware fitted;
        fitted.inlets = 2;
        return fitted;
    }());
    twoInlets.AddControlMenu();
    twoInlets.OpenSavedMethod("condition");
    const struct {
        const char* name;
        std::function<void(CSelectPumpDlg&)> choose;
        std::vector<WPARAM> sent;
    } cases[] = {
        {"pump B",
         [](CSelectPumpDlg& chooser) {
             EXPECT_EQ(chooser.GetRequest(), WM_INLETKERNEL_GRADIENTRUN);
             ControlInput::ChooseComboItem(chooser.GetDlgItem(IDC_SELECT_PUMP_LIST)->GetSafeHwnd(), "Pump B");
             DialogInput::Click(chooser, IDOK);
         },
         {Requests::GradientRunPumpB}},
        {"cancelled", [](CSelectPumpDlg& chooser) { DialogInput::Click(chooser, IDCANCEL); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        twoInlets.kernel->Clear();
        twoInlets.session.ExpectModal<CSelectPumpDlg>(c.choose);
        ASSERT_TRUE(twoInlets.Choose(ID_RUN_GRADIENT));
        std::vector<WPARAM> sent;
        for (const auto& received : twoInlets.kernel->MessagesOf(WM_INLETKERNEL_GRADIENTRUN))
            sent.push_back(received.wParam);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(twoInlets.AtomCount(), 0u);
    }
}

TEST_F(ControlMenuRequests, ResetCommunicationsTellsTheOperatorWhenTheModuleIsMissingOrDoesNotAnswer) {
    const char* missing =
        "The LC communication module has not been recognised.Please close down and restart the application.";
    const char* silent =
        "The LC communication module is not responding.  Please close down and restart the application.";
    // Three outcomes in turn: answer 1 is silent, answer 0 means the module does not respond, and
    // no window at all means it is missing. The window goes last because it is not made again.
    host.kernel->Answer(WM_INLETKERNEL_RESETCOMMS, 1);
    FlashStatusText("Pump not responding", "Pump", TRUE);
    ASSERT_TRUE(host.Choose(ID_RESET_COMMS));
    EXPECT_EQ(host.session.MessageBoxes().Count(), 0u);
    EXPECT_EQ(GetFlashStatusText(), "") << "the transient status text is cleared first";

    host.kernel->Answer(WM_INLETKERNEL_RESETCOMMS, 0);
    host.session.ExpectMessageBox(silent, MB_OK | MB_ICONSTOP, IDOK);
    ASSERT_TRUE(host.Choose(ID_RESET_COMMS));

    host.kernel.reset();
    host.session.ExpectMessageBox(missing, MB_OK | MB_ICONSTOP, IDOK);
    ASSERT_TRUE(host.Choose(ID_RESET_COMMS));
    EXPECT_EQ(host.session.MessageBoxes().Count(), 2u);
}

} // namespace
