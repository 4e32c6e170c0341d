// The tools menu beside the control menu in a host frame: its items, what each opens, the bed layout
// request that only this menu sends, the plate feeder offered as configured, and the plate generator
// started by its full path.

#include "commands/CMirelToolsMenu.h"

#include "CommandMenuHost.h"
#include "commands/PlateGeneratorProgram.h"
#include "config/CCommsConfigDialog.h"
#include "config/CUserConfigDialog.h"
#include "config/PlateLoaderDialog.h"
#include "host/bedlayout/CBedLayoutDialog.h"
#include "host/inlet/HostRegistry.h"
#include "host/inlet/InletKernelMessages.h"
#include "host/inlet/InletKernelRequests.h"
#include "platform/controls/ControlInput.h"
#include "platform/window/MessageBox.h"
#include "resources/CorvanMirelIds.h"
#include "resources/dialogs/ConfigurationDialogIds.h"
#include "tests/support/DialogInput.h"
#include "tests/support/MenuItemTexts.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Changes the plate feeder alone; the other hardware keeps the defaults of FittedHardware.
FittedHardware WithPlateFeeder(bool fitted) {
    FittedHardware hardware;
    hardware.plateFeeder = fitted;
    return hardware;
}

// Several requests travel under the same message, opening the diagnostics among them, so both
// parameters are checked before one is counted as an accepted bed layout.
int BedLayoutRequests(const CommandMenuHost& host) {
    int count = 0;
    for (const auto& received : host.kernel->MessagesOf(WM_INLETKERNEL_GENERICREQUEST))
        count += received.wParam == InletKernelRequests::BedLayoutAccepted && received.lParam == 0 ? 1 : 0;
    return count;
}

// The next bed layout dialog is closed with that button.
void CloseNextBedLayout(CommandMenuHost& host, UINT button) {
    host.session.ExpectModal<CBedLayoutDialog>(
        [button](CBedLayoutDialog& dialog) { DialogInput::Click(dialog, button); });
}

TEST(ToolsMenu, EveryConstructorLoadsItsMenuUnderItsCaption) {
    CommandMenuHost host;
    // Never created as a window: only its address is compared. It is declared before the menus, so
    // it is destroyed after them and their owner pointer stays valid throughout.
    CWnd owner;
    const struct {
        std::unique_ptr<CMirelToolsMenu> menu;
        const char* caption;
        CWnd* owner;
    } cases[] = {
        {std::make_unique<CMirelToolsMenu>(), "Mi&rel Tools", nullptr},
        {std::make_unique<CMirelToolsMenu>(CString("&Tools")), "&Tools", nullptr},
        {std::make_unique<CMirelToolsMenu>(&owner), "Mi&rel Tools", &owner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.menu->GetCaption(), c.caption);
        EXPECT_EQ(c.menu->GetResourceName(), "MirelToolsMenu");
        EXPECT_EQ(c.menu->GetOwnerWnd(), c.owner);
        const CMenu* items = c.menu->GetSubMenu(0);
        ASSERT_NE(items, nullptr);
        // Each entry is the command id, a space and the item's text; the two "0 " entries are
        // separators. The order is part of the check.
        EXPECT_EQ(MenuItemTexts(*items),
                  (std::vector<std::string>{"49424 &Communications...", "0 ", "33086 &Plate Generator...",
                                            "33087 &Bed Layout...", "33088 Plate &Feeder...", "0 ",
                                            "49426 &Diagnostics"}));
    }
}

TEST(ToolsMenu, PlateFeederIsOfferedExactlyWhenConfiguredWhateverTheInstrumentDoes) {
    // Built once by a lambda called on the spot, so it can be const. It differs from the default
    // status in both running and error, the two things that might wrongly grey the feeder item.
    const auto running = [] {
        CCorvanMirelStatus status;
        status.running = 1;
        status.error = 2;
        return status;
    }();
    // The configuration is written by the host's constructor, so each setting needs a new host.
    // With two statuses for each, four combinations are checked, and the feeder item follows only
    // the configuration.
    for (bool fitted : {true, false}) {
        SCOPED_TRACE(fitted ? "fitted" : "not fitted");
        CommandMenuHost host(WithPlateFeeder(fitted));
        host.AddToolsMenu();
        for (const CCorvanMirelStatus& status : {CCorvanMirelStatus(), running}) {
            host.Report(status);
            EXPECT_EQ(host.State(ID_TOOLS_FEEDER_PLATE).enabled, fitted);
            // User configuration has no item on this menu, so for that id State falls back to
            // asking the frame's command handlers through its probe.
            for (UINT always : {ID_TOOLS_COMMUNICATIONS, ID_TOOLS_PLATE_GENERATOR, ID_TOOLS_BED_LAYOUT,
                                ID_TOOLS_DIAGNOSTICS, ID_TOOLS_USER_CONFIGURATION})
                EXPECT_TRUE(host.State(always).enabled) << always;
        }
    }
}

TEST(ToolsMenu, TheToolItemsOpenTheirDialogsAndSendTheirRequests) {
    CommandMenuHost host(WithPlateFeeder(true));
    host.AddToolsMenu();
    // The expectation comes before the choice because the dialog runs inside Choose: the click
    // that closes it has to be arranged already when the modal loop starts.
    host.session.ExpectModal<CCommsConfigDialog>(
        [](CCommsConfigDialog& dialog) { DialogInput::Click(dialog, IDCANCEL); });
    ASSERT_TRUE(host.Choose(ID_TOOLS_COMMUNICATIONS));
    host.session.ExpectModal<CUserConfigDialog>(
        [](CUserConfigDialog& dialog) { DialogInput::Click(dialog, IDCANCEL); });
    host.SendCommand(ID_TOOLS_USER_CONFIGURATION); // no item of this menu, but routed here
    host.session.ExpectModal<PlateLoaderDialog>([](PlateLoaderDialog& dialog) {
        // This click sends the exchange request while the dialog is still open; OK then closes it
        // so that Choose can return.
        DialogInput::Click(dialog, IDC_FEEDER_PLATE_EXCHANGE);
        DialogInput::Click(dialog, IDOK);
    });
    ASSERT_TRUE(host.Choose(ID_TOOLS_FEEDER_PLATE));
    ASSERT_TRUE(host.Choose(ID_TOOLS_DIAGNOSTICS));

    const auto& requests = host.kernel->Messages();
    // Exactly two requests, in the order they were made: the plate exchange, then the diagnostics.
    // The two cancelled dialogs before them therefore sent nothing.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].wParam, InletKernelRequests::PlateExchange);
    EXPECT_EQ(requests[1].message, WM_INLETKERNEL_GENERICREQUEST);
    EXPECT_EQ(requests[1].wParam, InletKernelRequests::OpenDiagnostics);
    EXPECT_EQ(requests[1].lParam, 0);
}

TEST(ToolsMenu, TheBedLayoutAcceptedFromThisMenuIsToldToTheKernelOnce) {
    CommandMenuHost host;
    host.AddToolsMenu();
    CloseNextBedLayout(host, IDOK);
    ASSERT_TRUE(host.Choose(ID_TOOLS_BED_LAYOUT));
    EXPECT_EQ(BedLayoutRequests(host), 1);
    CloseNextBedLayout(host, IDCANCEL);
    ASSERT_TRUE(host.Choose(ID_TOOLS_BED_LAYOUT));
    // Still 1 after the cancel, so only OK tells the kernel.
    EXPECT_EQ(BedLayoutRequests(host), 1);
    // The total over all kinds of message is 1 as well, so neither opening nor cancelling the
    // dialog sent some other request.
    EXPECT_EQ(host.kernel->Messages().size(), 1u);
}

TEST(ToolsMenu, TheControlMenusBedLayoutOnlyShowsTheDialog) {
    CommandMenuHost host;
    host.AddControlMenu();
    CloseNextBedLayout(host, IDOK);
    host.SendCommand(ID_TOOLS_BED_LAYOUT);
    EXPECT_TRUE(host.kernel->Messages().empty());
    // Proves that the dialog did open; without this, the empty message list would also pass if the
    // command had gone nowhere.
    EXPECT_EQ(host.session.ModalLoop().ModalCount(), 1);
}

// The host adds the control menu first: its table, which carries Bed Layout too, comes first in the
// frame's route. The item chosen under the tools menu's caption is still the tools menu's; an
// accelerator, which comes from no popup, reaches the first menu that handles it.
TEST(ToolsMenu, TheBedLayoutChosenUnderTheToolsCaptionIsTheToolsMenusWhicheverMenuCameFirst) {
    for (const bool controlFirst : {true, false}) {
        SCOPED_TRACE(controlFirst ? "control menu first" : "tools menu first");
        CommandMenuHost host;
        if (controlFirst)
            host.AddControlMenu();
        host.AddToolsMenu();
        if (!controlFirst)
            host.AddControlMenu();
        CloseNextBedLayout(host, IDOK);
        ASSERT_TRUE(host.Choose(ID_TOOLS_BED_LAYOUT));
        EXPECT_EQ(BedLayoutRequests(host), 1);
        CloseNextBedLayout(host, IDOK);
        host.SendCommand(ID_TOOLS_BED_LAYOUT);
        // With the control menu first, the accelerator reaches that menu, which sends nothing, and
        // the count stays at 1 from the choice before. With the tools menu first it sends a second
        // request, making 2.
        EXPECT_EQ(BedLayoutRequests(host), controlFirst ? 1 : 2);
    }
}

// Adds the tools menu and lets each test set the program's path in the registry. Without a call to
// Configure the setting stays unwritten, which is what the first test relies on. Failure wraps a
// reason in the program's own message text, so the tests spell out just the reason.
class PlateGenerator : public ::testing::Test {
protected:
    PlateGenerator() { host.AddToolsMenu(); }
    void Configure(const std::string& path) {
        WriteRegistryPath(PlateGeneratorProgram::SettingPath, path.c_str());
    }
    std::string Failure(const std::string& why) const {
        return PlateGeneratorProgram::FailureText(why).GetStdString();
    }

    CommandMenuHost host;
};

TEST_F(PlateGenerator, IsFoundBesideTheHostProgramWhenNoPathIsConfigured) {
    std::string why;
    const std::optional<std::string> path = PlateGeneratorProgram::Locate(why);
    ASSERT_TRUE(path);
    // The host program here is the running test itself, so the expected folder comes from the link
    // to its own executable rather than from the current folder.
    EXPECT_EQ(
        *path,
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "PlateGenerator.exe").string());
}

TEST_F(PlateGenerator, AConfiguredFullPathIsStartedWithoutAReport) {
    const std::string program = "/bin/true";
    // Checked first so that a system without this program fails here and not as if the menu had
    // gone wrong.
    ASSERT_TRUE(std::filesystem::exists(program));
    Configure(program);

    ASSERT_TRUE(host.Choose(ID_TOOLS_PLATE_GENERATOR));

    EXPECT_EQ(host.session.MessageBoxes().Count(), 0u);
}

TEST_F(PlateGenerator, AFailureToStartIsShownToTheOperator) {
    // Nothing creates this file in the test's folder. The path is a full one, so it passes the
    // check on its form and fails only when the start is tried.
    const std::string missing = host.folder.File("PlateGenerator.exe");
    Configure(missing);
    host.session.ExpectMessageBox(Failure("cannot start " + missing + ": No such file or directory"),
                                  MB_OK | MB_ICONEXCLAMATION, IDOK);
    ASSERT_TRUE(host.Choose(ID_TOOLS_PLATE_GENERATOR));
}

// A program of that name in the current folder is never the one started.
TEST_F(PlateGenerator, ARelativePathIsRefusedAndNothingIsLookedUpInTheCurrentFolder) {
    // The current folder belongs to the whole process, so it is remembered for putting back once
    // the command has run.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(host.folder.Path());
    std::ofstream("PlateGenerator.exe") << "#!/bin/sh\nexit 0\n";
    // The script is made executable so that it could really be started from here: the refusal then
    // comes from the relative path alone and not from a missing or unrunnable file.
    std::filesystem::permissions("PlateGenerator.exe", std::filesystem::perms::owner_all);
    Configure("PlateGenerator.exe");
    host.session.ExpectMessageBox(Failure("the configured path \"PlateGenerator.exe\" is not a full path"),
                                  MB_OK | MB_ICONEXCLAMATION, IDOK);

    ASSERT_TRUE(host.Choose(ID_TOOLS_PLATE_GENERATOR));

    std::filesystem::current_path(previous);
    EXPECT_EQ(host.session.MessageBoxes().Count(), 1u);
}

} // namespace
