// The communications dialog driven as a person drives it, against the in-memory registry.

#include "config/CCommsConfigDialog.h"

#include "DialogTest.h"
#include "host/inlet/HostRegistry.h"
#include "resources/dialogs/ConfigurationDialogIds.h"

#include <optional>

namespace {

const char* const CommPortPath = "Inlets\\InletKernel\\CorvanMirelControl\\Communications\\Comm Port";
const char* const PumpGpibAddressPath = "Inlets\\InletKernel\\GPIBComms\\PUMP\\Address";
const char* const DetectorGpibAddressPath = "Inlets\\InletKernel\\GPIBComms\\DETECTOR\\Address";

// An empty result means that no value exists, which differs from a stored 0: port text that cannot
// be read is stored as 0.
std::optional<int> Stored(const char* path) {
    int value = 0;
    if (!ReadRegistryPath(path, value))
        return std::nullopt;
    return value;
}

// An empty value writes nothing, so the entry stays absent and the dialog meets its default case.
// A failed write ends only this helper, not the test that called it.
void Store(const char* path, std::optional<int> value) {
    if (value) {
        ASSERT_TRUE(WriteRegistryPath(path, *value));
    }
}

// Runs the dialog with `script`; the dialog's result.
INT_PTR RunCommsDialog(TestSession& session, std::function<void(CCommsConfigDialog&)> script) {
    CCommsConfigDialog dialog;
    // The script must be registered before DoModal, which does not return until the dialog has
    // closed.
    session.ExpectModal<CCommsConfigDialog>(std::move(script));
    return dialog.DoModal();
}

// Serves the tests with a single case, which use the session and kernel window of the fixture. The
// table tests below make a DialogSession for each row instead.
class CommsConfigDialogTest : public DialogTest {
protected:
    INT_PTR Run(std::function<void(CCommsConfigDialog&)> script) {
        return RunCommsDialog(session, std::move(script));
    }
    int Resets() const { return KernelRequests(WM_INLETKERNEL_RESETCOMMS); }
};

// Each row gets a fresh session, so it starts from an empty registry.
class CommsConfigDialogTable : public ::testing::Test, public DialogInput {};

TEST_F(CommsConfigDialogTable, OpensWithThePortsAndStoresWhatOkTakes) {
    struct Case {
        const char* name;
        std::optional<int> storedPort;
        std::optional<int> storedGpibAddress;
        const char* shownPort;
        const char* shownGpibAddress;
        const char* typed;  // into the port field; nullptr: nothing typed
        const char* chosen; // from the port list; nullptr: nothing chosen
        int portAfter;
        int gpibAddressAfter;
        int resets;
    };
    // A reset is expected when OK stores something other than what was there. With nothing stored,
    // the defaults 1 and 4 are written and count as a change. A stored 7 is not in the list, so
    // COM1 is shown and 1 replaces it. "COM3x" reads as 3, equal to the stored port, so no reset
    // follows.
    const Case cases[] = {
        {"nothing stored", {}, {}, "COM1", "4", nullptr, nullptr, 1, 4, 1},
        {"unchanged", 2, 5, "COM2", "5", nullptr, nullptr, 2, 5, 0},
        {"a stored port of 7", 7, 5, "COM1", "5", nullptr, nullptr, 1, 5, 1},
        {"COM4 chosen", 1, 5, "COM1", "5", nullptr, "COM4", 4, 5, 1},
        {"COM12 typed", 1, 5, "COM1", "5", "COM12", nullptr, 12, 5, 1},
        {"COM3x typed", 3, 5, "COM3", "5", "COM3x", nullptr, 3, 5, 0},
        {"garbage typed", 1, 5, "COM1", "5", "COMX", nullptr, 0, 5, 1},
        {"nothing typed", 1, 5, "COM1", "5", "", nullptr, 0, 5, 1},
        {"too short typed", 1, 5, "COM1", "5", "CO", nullptr, 0, 5, 1},
        {"too large typed", 1, 5, "COM1", "5", "COM99999999999", nullptr, 0, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogSession row;
        // The detector's address must differ from the pump's 4 and 5 used in these rows, or OK
        // would be refused.
        Store(DetectorGpibAddressPath, 9);
        Store(CommPortPath, c.storedPort);
        Store(PumpGpibAddressPath, c.storedGpibAddress);
        CCommsConfigDialog dialog;
        row.session.ExpectModal<CCommsConfigDialog>([&](CCommsConfigDialog& shown) {
            EXPECT_EQ(TextOf(shown, IDC_COMMS_PORT), c.shownPort);
            EXPECT_EQ(TextOf(shown, IDC_COMMS_GPIB_ADDRESS), c.shownGpibAddress);
            // The list offers four ports, but the field also takes typed text: "COM12" is stored
            // as 12.
            EXPECT_EQ(ComboItems(shown, IDC_COMMS_PORT),
                      (std::vector<std::string>{"COM1", "COM2", "COM3", "COM4"}));
            if (c.typed != nullptr)
                Type(shown, IDC_COMMS_PORT, c.typed);
            if (c.chosen != nullptr) {
                EXPECT_TRUE(ControlInput::ChooseComboItem(Item(shown, IDC_COMMS_PORT), c.chosen));
            }
            Click(shown, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(Stored(CommPortPath), c.portAfter);
        EXPECT_EQ(Stored(PumpGpibAddressPath), c.gpibAddressAfter);
        EXPECT_EQ(row.KernelRequests(WM_INLETKERNEL_RESETCOMMS), c.resets);
        // Rows without a reset have no message to look at; the count above has already covered
        // them.
        if (const RecordingWindow::Received* reset = row.kernel->Last(WM_INLETKERNEL_RESETCOMMS)) {
            EXPECT_EQ(reset->wParam, 0u);
            EXPECT_EQ(reset->lParam, 0);
        }
    }
}

TEST_F(CommsConfigDialogTable, AnAddressTheDetectorHasOrOutOfRangeKeepsTheDialogOpen) {
    struct Case {
        const char* name;
        int gpibAddress;
        std::optional<int> detectorAddress;
        const char* message;
    };
    // With no detector address stored the dialog assumes 1, so a pump address of 1 is refused too.
    // In the last two rows the detector has 9, which leaves the range as the only reason for
    // refusal; 32 and 0 lie just outside it.
    const Case cases[] = {
        {"the detector's", 5, 5, CCommsConfigDialog::detectorAddressMessage},
        {"the detector's default", 1, {}, CCommsConfigDialog::detectorAddressMessage},
        {"above 31", 32, 9, "Please enter an integer between 1 and 31."},
        {"below 1", 0, 9, "Please enter an integer between 1 and 31."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogSession row;
        Store(PumpGpibAddressPath, c.gpibAddress);
        Store(DetectorGpibAddressPath, c.detectorAddress);
        // The message box is announced before the dialog runs, since the click on OK raises it
        // while DoModal is still active.
        row.session.ExpectMessageBox(c.message, MB_OK | MB_ICONEXCLAMATION, IDOK);
        const INT_PTR result = RunCommsDialog(row.session, [&](CCommsConfigDialog& shown) {
            // A valid new port is typed so that a partial store would show: if OK wrote the port
            // before checking the address, the registry would hold 2 afterwards.
            Type(shown, IDC_COMMS_PORT, "COM2");
            Click(shown, IDOK);
            EXPECT_TRUE(shown.IsWindowVisible()) << "the dialog stays open after the message";
            // The refused OK leaves the dialog running, so the script has to cancel it for DoModal
            // to return.
            Click(shown, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(Stored(CommPortPath), std::nullopt) << "nothing is stored";
        EXPECT_EQ(Stored(PumpGpibAddressPath), c.gpibAddress);
        EXPECT_EQ(row.KernelRequests(WM_INLETKERNEL_RESETCOMMS), 0);
    }
}

TEST_F(CommsConfigDialogTest, CancelStoresNothingAndTellsNobody) {
    EXPECT_EQ(Run([](CCommsConfigDialog& shown) {
                  Type(shown, IDC_COMMS_PORT, "COM3");
                  Click(shown, IDCANCEL);
              }),
              IDCANCEL);
    // Neither the typed COM3 nor the defaults the dialog had filled in may reach the registry.
    EXPECT_EQ(Stored(CommPortPath), std::nullopt);
    EXPECT_EQ(Stored(PumpGpibAddressPath), std::nullopt);
    EXPECT_EQ(Resets(), 0);
}

TEST_F(CommsConfigDialogTest, WithoutAnInletKernelTheValuesAreStoredAndTheResetGoesNowhere) {
    // The kernel goes away before the dialog opens, so the changed settings have no receiver for
    // their reset request. OK must still succeed and store them.
    kernel.reset();
    EXPECT_EQ(Run([](CCommsConfigDialog& shown) {
                  Type(shown, IDC_COMMS_PORT, "COM2");
                  Click(shown, IDOK);
              }),
              IDOK);
    EXPECT_EQ(Stored(CommPortPath), 2);
    // Nobody typed this address: 4 is the default shown when none is stored, and OK writes it
    // along with the port.
    EXPECT_EQ(Stored(PumpGpibAddressPath), 4);
}

} // namespace
