// The user configuration dialog driven as a person drives it, with a host frame as the main window.

#include "config/CUserConfigDialog.h"

#include "DialogTest.h"
#include "config/ConfigurationStore.h"
#include "host/framework/CGenericFrame.h"
#include "host/inlet/HostRegistry.h"
#include "platform/frames/CWinApp.h"
#include "resources/dialogs/ConfigurationDialogIds.h"

#include <functional>
#include <optional>

namespace {

// These tests run the user configuration dialog against the registry and check three results of
// closing it: the values stored, the calls made on the host frame, and the requests recorded by
// the kernel window. The fixture makes its frame the application's main window, and each run
// queues a script that types and clicks while the dialog is modal. Registry values last through
// one test, so a later run in the same test opens with what an earlier one stored. Tests that need
// a certain gradient mode therefore write it before running the dialog.
const char* const GradientPath = "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Gradient";
const char* const SyringeSizePath = "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Syringe Size";
const char* const LoopVolumePath = "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Loop Volume";
const char* const BufferVolumePath = "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Buffer Volume";
const char* const NeedleTubingVolumePath =
    "Inlets\\InletKernel\\CorvanMirelControl\\Configuration\\Needle Tubing Volume";

// The host's frame as far as the dialog uses it: what it was asked to do, in order.
class RecordingHostFrame : public CGenericFrame {
public:
    BOOL SwitchView(const CRuntimeClass* viewClass, CDocument* document, UINT viewId) override {
        // The three arguments are folded into one text, so a test can compare the whole call list
        // at once. A single non-zero argument gives the other text and fails that comparison.
        calls.push_back(viewClass == nullptr && document == nullptr && viewId == 0 ? "SwitchView(0, 0, 0)"
                                                                                   : "SwitchView(...)");
        return TRUE;
    }
    void RecalcLayout(BOOL notify) override {
        calls.push_back(notify ? "RecalcLayout(1)" : "RecalcLayout(0)");
    }

    std::vector<std::string> calls;
};

bool IsChecked(const CWnd& dialog, UINT id) {
    return ::SendMessage(DialogInput::Item(dialog, id), BM_GETCHECK) == BST_CHECKED;
}

bool IsEnabled(const CWnd& dialog, UINT id) {
    return dialog.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE;
}

// A missing value comes back as nullopt, which keeps it apart from a stored 0.0. The Cancel test
// needs this to show that nothing was written.
std::optional<double> StoredReal(const char* path) {
    double value = 0.0;
    if (!ReadRegistryPath(path, value))
        return std::nullopt;
    return value;
}

std::optional<std::string> StoredText(const char* path) {
    CString value;
    if (!ReadRegistryPath(path, value))
        return std::nullopt;
    return value.GetStdString();
}

class UserConfigDialogTest : public DialogTest {
protected:
    // The dialog is not handed the frame. It reaches it through the application's main window, so
    // a test can take the frame away by changing m_pMainWnd.
    UserConfigDialogTest() { application.m_pMainWnd = &frame; }

    // The script has to be queued before DoModal, which returns only once the dialog has ended.
    // Each call builds a new dialog, so its fields are loaded from the registry again, and the
    // result is the id that closed it.
    INT_PTR Run(std::function<void(CUserConfigDialog&)> script) {
        CUserConfigDialog dialog;
        session.ExpectModal<CUserConfigDialog>(std::move(script));
        return dialog.DoModal();
    }
    int Requests() const { return KernelRequests(WM_INLETKERNEL_GENERICREQUEST); }
    void ExpectOneConfigurationChangedRequest() const {
        // The count is asserted first because Last is dereferenced below. With no request recorded
        // the helper returns here.
        ASSERT_EQ(Requests(), 1);
        const RecordingWindow::Received* request = kernel->Last(WM_INLETKERNEL_GENERICREQUEST);
        EXPECT_EQ(request->wParam, 0x10004u);
        EXPECT_EQ(request->lParam, 0);
    }

    CWinApp application;
    RecordingHostFrame frame;
};

TEST_F(UserConfigDialogTest, OpensWithTheDefaultsAndStoresThemOnOk) {
    EXPECT_EQ(Run([](CUserConfigDialog& shown) {
                  EXPECT_EQ(TextOf(shown, IDC_USER_SYRINGE_SIZE), "25");
                  EXPECT_EQ(ComboItems(shown, IDC_USER_SYRINGE_SIZE),
                            (std::vector<std::string>{"25", "100", "250"}));
                  EXPECT_EQ(TextOf(shown, IDC_USER_LOOP_VOLUME), "1.00");
                  EXPECT_EQ(TextOf(shown, IDC_USER_BUFFER_VOLUME), "2.00");
                  EXPECT_EQ(TextOf(shown, IDC_USER_NEEDLE_TUBING_VOLUME), "2.4");
                  EXPECT_TRUE(IsChecked(shown, IDC_USER_TERNARY_GRADIENT))
                      << "no mode stored reads as ternary";
                  EXPECT_FALSE(IsChecked(shown, IDC_USER_AUXILIARY_PUMP));
                  EXPECT_TRUE(IsEnabled(shown, IDC_USER_TERNARY_GRADIENT));
                  EXPECT_TRUE(IsEnabled(shown, IDC_USER_AUXILIARY_PUMP));
                  Click(shown, IDOK);
              }),
              IDOK);
    EXPECT_EQ(StoredText(SyringeSizePath), "25");
    EXPECT_EQ(StoredReal(LoopVolumePath), 1.0);
    EXPECT_EQ(StoredReal(BufferVolumePath), 2.0);
    // The volume passes through a float before it is stored as a double. 2.4f widens to
    // 2.4000000953674316, so a comparison with the plain literal 2.4 would fail.
    EXPECT_EQ(StoredReal(NeedleTubingVolumePath), static_cast<double>(2.4f));
    EXPECT_EQ(GetGradientMode(), 3);
    EXPECT_TRUE(frame.calls.empty()) << "an unchanged mode switches no views";
    ExpectOneConfigurationChangedRequest();
}

TEST_F(UserConfigDialogTest, TypedSizesAreStoredAsTyped) {
    EXPECT_EQ(Run([](CUserConfigDialog& shown) {
                  EXPECT_TRUE(ControlInput::ChooseComboItem(Item(shown, IDC_USER_SYRINGE_SIZE), "250"));
                  // 50 and 12.5 are exact in binary and can be compared with plain literals below.
                  // 0.01 is not, so its expected value is written as a widened float. 50 is also
                  // the highest loop volume accepted.
                  Type(shown, IDC_USER_LOOP_VOLUME, "50");
                  Type(shown, IDC_USER_BUFFER_VOLUME, "0.01");
                  Type(shown, IDC_USER_NEEDLE_TUBING_VOLUME, "12.5");
                  Click(shown, IDOK);
              }),
              IDOK);
    EXPECT_EQ(StoredText(SyringeSizePath), "250");
    EXPECT_EQ(StoredReal(LoopVolumePath), 50.0);
    EXPECT_EQ(StoredReal(BufferVolumePath), static_cast<double>(0.01f));
    EXPECT_EQ(StoredReal(NeedleTubingVolumePath), 12.5);
}

TEST_F(UserConfigDialogTest, ASizeOutOfRangeKeepsTheDialogOpenAfterItsMessage) {
    struct Case {
        UINT field;
        const char* typed;
        const char* message; // nullptr: accepted
    };
    // The rows sit on and just beyond the limits, which are themselves accepted: 0.01 passes for
    // the loop volume while 0 and 50.01 do not. The last row is no number at all and gets a
    // different message. Values stored by accepted rows stay for the later ones, but they are in
    // range, so only the field typed in a row can cause its message.
    const Case cases[] = {
        {IDC_USER_LOOP_VOLUME, "0", "Please enter a number between 0.01 and 50.00."},
        {IDC_USER_LOOP_VOLUME, "50.01", "Please enter a number between 0.01 and 50.00."},
        {IDC_USER_LOOP_VOLUME, "0.01", nullptr},
        {IDC_USER_BUFFER_VOLUME, "100.01", "Please enter a number between 0.01 and 100.00."},
        {IDC_USER_BUFFER_VOLUME, "100", nullptr},
        {IDC_USER_NEEDLE_TUBING_VOLUME, "0.05", "Please enter a number between 0.1 and 50.0."},
        {IDC_USER_NEEDLE_TUBING_VOLUME, "50.1", "Please enter a number between 0.1 and 50.0."},
        {IDC_USER_NEEDLE_TUBING_VOLUME, "0.1", nullptr},
        {IDC_USER_LOOP_VOLUME, "lots", "Please enter a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The message box appears during the click on OK inside the script, so its answer has to
        // be queued before the dialog runs.
        if (c.message != nullptr)
            session.ExpectMessageBox(c.message, MB_OK | MB_ICONEXCLAMATION, IDOK);
        const INT_PTR result = Run([&](CUserConfigDialog& shown) {
            Type(shown, c.field, c.typed);
            Click(shown, IDOK);
            // A refused OK leaves the dialog running with the focus on the field at fault, ready
            // for correction. The script must then cancel, since nothing else would end the modal
            // loop.
            if (c.message != nullptr) {
                EXPECT_TRUE(shown.IsWindowVisible()) << "the dialog stays open";
                EXPECT_EQ(::GetFocus(), Item(shown, c.field));
                Click(shown, IDCANCEL);
            }
        });
        EXPECT_EQ(result, c.message == nullptr ? IDOK : IDCANCEL);
    }
    // Three rows carry no message: 0.01, 100 and 0.1. Each of them sends one request, and the
    // refused rows, which end in Cancel, add none.
    EXPECT_EQ(Requests(), 3) << "only the accepted rows told the inlet kernel";
}

TEST_F(UserConfigDialogTest, ChoosingTheSolventCModeStoresItAndSwitchesTheViews) {
    // Mode 3 is stored first so that choosing the other button is a real change, from 3 to 4. The
    // views are switched only when the mode differs from the one before.
    ASSERT_TRUE(WriteRegistryPath(GradientPath, 3));
    Run([](CUserConfigDialog& shown) {
        Click(shown, IDC_USER_AUXILIARY_PUMP);
        Click(shown, IDOK);
    });
    EXPECT_EQ(GetGradientMode(), 4);
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"SwitchView(0, 0, 0)", "RecalcLayout(0)"}));

    Run([](CUserConfigDialog& shown) {
        EXPECT_TRUE(IsChecked(shown, IDC_USER_AUXILIARY_PUMP));
        Click(shown, IDC_USER_TERNARY_GRADIENT);
        Click(shown, IDOK);
    });
    EXPECT_EQ(GetGradientMode(), 3);
    // Each change of mode adds two calls, SwitchView and then RecalcLayout, so going to 4 and back
    // to 3 gives four.
    EXPECT_EQ(frame.calls.size(), 4u) << "switched again";
    EXPECT_EQ(Requests(), 2);
}

TEST_F(UserConfigDialogTest, IsocraticAndBinaryModesOfferNoSolventCChoiceAndStayAsTheyAre) {
    // Modes 1 and 2 have no radio button of their own. Both buttons are disabled and unmarked, and
    // OK must leave the stored number alone instead of turning it into 3 or 4.
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(WriteRegistryPath(GradientPath, mode));
        Run([](CUserConfigDialog& shown) {
            EXPECT_FALSE(IsEnabled(shown, IDC_USER_TERNARY_GRADIENT));
            EXPECT_FALSE(IsEnabled(shown, IDC_USER_AUXILIARY_PUMP));
            EXPECT_FALSE(IsChecked(shown, IDC_USER_TERNARY_GRADIENT));
            EXPECT_FALSE(IsChecked(shown, IDC_USER_AUXILIARY_PUMP));
            Click(shown, IDOK);
        });
        EXPECT_EQ(GetGradientMode(), mode);
    }
    EXPECT_TRUE(frame.calls.empty());
    EXPECT_EQ(Requests(), 2) << "the request goes on every OK";
}

// With no radio button marked, OK has no choice to store: a mode set elsewhere meanwhile stays.
TEST_F(UserConfigDialogTest, AModeChangedElsewhereWhileOpenIsNotOverwrittenWithoutAChoice) {
    ASSERT_TRUE(WriteRegistryPath(GradientPath, 2));
    Run([](CUserConfigDialog& shown) {
        // The mode changes from 2 to 3 after the dialog has loaded its fields. If OK wrote back
        // the mode read at opening, the final check would find 2.
        SetGradientMode(3);
        Click(shown, IDOK);
    });
    EXPECT_EQ(GetGradientMode(), 3);
    EXPECT_TRUE(frame.calls.empty());
    ExpectOneConfigurationChangedRequest();
}

TEST_F(UserConfigDialogTest, AnEmptySyringeTextShowsTheDefaultButAClearedOneIsStoredEmpty) {
    ASSERT_TRUE(WriteRegistryPath(SyringeSizePath, ""));
    Run([](CUserConfigDialog& shown) {
        EXPECT_EQ(TextOf(shown, IDC_USER_SYRINGE_SIZE), "25");
        Type(shown, IDC_USER_SYRINGE_SIZE, "");
        Click(shown, IDOK);
    });
    EXPECT_EQ(StoredText(SyringeSizePath), "");
}

TEST_F(UserConfigDialogTest, CancelStoresNothingAndTellsNobody) {
    ASSERT_TRUE(WriteRegistryPath(GradientPath, 3));
    EXPECT_EQ(Run([](CUserConfigDialog& shown) {
                  // Both edits would show if they were stored: the mode would become 4, and the
                  // loop volume, which is absent at the start, would exist.
                  Click(shown, IDC_USER_AUXILIARY_PUMP);
                  Type(shown, IDC_USER_LOOP_VOLUME, "5");
                  Click(shown, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(GetGradientMode(), 3);
    EXPECT_EQ(StoredReal(LoopVolumePath), std::nullopt);
    EXPECT_TRUE(frame.calls.empty());
    EXPECT_EQ(Requests(), 0);
}

// Only a host frame can switch views; another main window, or none, is left alone.
TEST_F(UserConfigDialogTest, AModeChangeWithoutAHostFrameStoresTheModeAndSwitchesNothing) {
    CFrameWnd otherFrame;
    // The casts give both entries the same type, which the braced list needs. The null entry comes
    // last, so m_pMainWnd no longer points to the local frame when that goes out of scope.
    for (CWnd* mainWindow : {static_cast<CWnd*>(&otherFrame), static_cast<CWnd*>(nullptr)}) {
        application.m_pMainWnd = mainWindow;
        // The first pass leaves mode 4 behind. Without this reset the second pass would change
        // nothing and would not test a mode change.
        ASSERT_TRUE(WriteRegistryPath(GradientPath, 3));
        Run([](CUserConfigDialog& shown) {
            Click(shown, IDC_USER_AUXILIARY_PUMP);
            Click(shown, IDOK);
        });
        EXPECT_EQ(GetGradientMode(), 4);
    }
    EXPECT_TRUE(frame.calls.empty());
    EXPECT_EQ(Requests(), 2);
}

} // namespace
