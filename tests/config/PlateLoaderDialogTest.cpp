// The plate feeder's remote control: one request per button, and the dialog stays open.

#include "config/PlateLoaderDialog.h"

#include "DialogTest.h"
#include "resources/dialogs/ConfigurationDialogIds.h"

namespace {

// The tests click the buttons of the plate feeder dialog and check the messages that reach the
// recording kernel window. Each run queues its script before the modal call, and the script must
// click OK to end it, because the request buttons leave the dialog open. The kernel window lives
// as long as the test and collects messages across runs, so a test with several runs clears it
// between them.
class PlateLoaderDialogTest : public DialogTest {
protected:
    INT_PTR Run(std::function<void(PlateLoaderDialog&)> script) {
        PlateLoaderDialog dialog;
        session.ExpectModal<PlateLoaderDialog>(std::move(script));
        return dialog.DoModal();
    }
};

TEST_F(PlateLoaderDialogTest, EachButtonSendsExactlyItsRequestAndLeavesTheDialogOpen) {
    struct Case {
        const char* name;
        UINT button;
        WPARAM wParam;
        LPARAM lParam;
    };
    // The exchange has a wParam of its own. The four lift buttons share 0x40007 and are told apart
    // only by lParam, 0 to 3.
    const Case cases[] = {
        {"Exchange", IDC_FEEDER_PLATE_EXCHANGE, 0x40006, 0},
        {"Unloading lift: Unload", IDC_FEEDER_UNLOADING_UNLOAD, 0x40007, 0},
        {"Unloading lift: Done", IDC_FEEDER_UNLOADING_DONE, 0x40007, 1},
        {"Loading lift: Load/Unload", IDC_FEEDER_LOADING_LOAD, 0x40007, 2},
        {"Loading lift: Done", IDC_FEEDER_LOADING_DONE, 0x40007, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kernel->Clear();
        EXPECT_EQ(Run([&](PlateLoaderDialog& shown) {
                      Click(shown, c.button);
                      EXPECT_TRUE(shown.IsWindowVisible()) << "the dialog stays open";
                      // Asserting the size first guards the index below. It also shows that one
                      // click sends one message and nothing else.
                      ASSERT_EQ(kernel->Messages().size(), 1u);
                      EXPECT_EQ(kernel->Messages()[0].message, UINT(WM_INLETKERNEL_GENERICREQUEST));
                      EXPECT_EQ(kernel->Messages()[0].wParam, c.wParam);
                      EXPECT_EQ(kernel->Messages()[0].lParam, c.lParam);
                      Click(shown, IDOK);
                  }),
                  IDOK);
        // The count is taken again after the dialog has closed, so a message sent by OK would make
        // it 2.
        EXPECT_EQ(kernel->Messages().size(), 1u) << "Close sends nothing";
    }
}

TEST_F(PlateLoaderDialogTest, CloseAloneSendsNothing) {
    EXPECT_EQ(Run([](PlateLoaderDialog& shown) {
                  EXPECT_EQ(TextOf(shown, IDOK), "Close");
                  Click(shown, IDOK);
              }),
              IDOK);
    EXPECT_TRUE(kernel->Messages().empty());
}

TEST_F(PlateLoaderDialogTest, WithoutAnInletKernelTheRequestsGoNowhere) {
    // Destroying the recording window leaves no kernel window to receive a request. The clicks
    // must then do nothing visible: no message box is expected, and the dialog stays open until
    // OK.
    kernel.reset();
    EXPECT_EQ(Run([](PlateLoaderDialog& shown) {
                  Click(shown, IDC_FEEDER_PLATE_EXCHANGE);
                  Click(shown, IDC_FEEDER_LOADING_DONE);
                  EXPECT_TRUE(shown.IsWindowVisible());
                  Click(shown, IDOK);
              }),
              IDOK);
}

} // namespace
