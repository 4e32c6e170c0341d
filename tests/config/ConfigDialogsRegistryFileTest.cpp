// The dialogs in a process that keeps its registry in a SQLite file: what OK stores is in the file,
// as another reader of it sees it after the dialogs' process closed it.

#include "DialogTest.h"
#include "config/CCommsConfigDialog.h"
#include "config/CUserConfigDialog.h"
#include "host/inlet/HostRegistry.h"
#include "platform/system/Registry.h"
#include "platform/system/SqliteRegistryBackend.h"
#include "resources/dialogs/ConfigurationDialogIds.h"
#include "tests/support/TemporaryFolder.h"

#include <memory>

namespace {

// The test runs both configuration dialogs on a SQLite registry, then reopens the file with a
// second backend and reads the values by path. Swapping the backends closes the file in between,
// so the values read must have reached the file and cannot come from the first backend's memory.
// The results are checked only after the earlier registry is back in place. Both dialogs share one
// kernel window, which must have received one request from each.
class ConfigDialogsRegistryFileTest : public DialogTest {
protected:
    TemporaryFolder folder;
    const std::string file = folder.File("registry.sqlite3");
};

TEST_F(ConfigDialogsRegistryFileTest, ValuesTheDialogsStoreLandInTheFile) {
    // Install hands back the backend it replaces. It is held here so that it can be put back once
    // the dialogs are done.
    std::unique_ptr<RegistryBackend> memory =
        Registry::Install(std::make_unique<SqliteRegistryBackend>(file));
    // Each script is queued before its own DoModal, and the comms dialog has ended before the user
    // dialog's script is added.
    session.ExpectModal<CCommsConfigDialog>([](CCommsConfigDialog& shown) {
        Type(shown, IDC_COMMS_PORT, "COM3");
        Click(shown, IDOK);
    });
    CCommsConfigDialog comms;
    EXPECT_EQ(comms.DoModal(), IDOK);
    session.ExpectModal<CUserConfigDialog>([](CUserConfigDialog& shown) {
        Type(shown, IDC_USER_SYRINGE_SIZE, "100");
        Type(shown, IDC_USER_LOOP_VOLUME, "5.25");
        Click(shown, IDC_USER_AUXILIARY_PUMP);
        Click(shown, IDOK);
    });
    CUserConfigDialog user;
    EXPECT_EQ(user.DoModal(), IDOK);
    // Closes the file.
    Registry::Install(std::move(memory));

    std::unique_ptr<RegistryBackend> previous =
        Registry::Install(std::make_unique<SqliteRegistryBackend>(file));
    int port = 0;
    int gpibAddress = 0;
    int mode = 0;
    CString syringe;
    double loop = 0.0;
    EXPECT_TRUE(ReadRegistryPath("Inlets\\InletKernel\\CorvanMirelControl\\Communications\\Comm Port", port));
    EXPECT_TRUE(ReadRegistryPath("Inlets\\InletKernel\\GPIBComms\\PUMP\\Address", gpibAddress));
    EXPECT_TRUE(ReadRegistryPath("Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Gradient", mode));
    EXPECT_TRUE(
        ReadRegistryPath("Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Syringe Size", syringe));
    EXPECT_TRUE(
        ReadRegistryPath("Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Loop Volume", loop));
    Registry::Install(std::move(previous));

    EXPECT_EQ(port, 3);
    // The script types only the port, so the address 4 is what the comms dialog stores by itself
    // on OK. The port is typed as COM3 and stored as the integer 3.
    EXPECT_EQ(gpibAddress, 4);
    EXPECT_EQ(mode, 4);
    EXPECT_EQ(syringe, "100");
    // 5.25 is exact as a float, so widening it to a double changes nothing and a plain literal
    // will do.
    EXPECT_EQ(loop, 5.25);
    EXPECT_EQ(KernelRequests(WM_INLETKERNEL_RESETCOMMS), 1);
    EXPECT_EQ(KernelRequests(WM_INLETKERNEL_GENERICREQUEST), 1);
}

} // namespace
