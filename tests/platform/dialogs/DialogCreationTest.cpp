/*
 * Checks what creating a dialog from a template yields: which child windows appear, their class,
 * text, style and pixel position, and what is reported when something can't be made. Tests either
 * call Create and inspect the window at once, or run DoModal with a callback queued beforehand
 * that ends it. They lean on plain CDialog where only the template matters, and on
 * CEveryControlDialog or a probe subclass where the derived class's part counts. Failures are read
 * back from GetCreationProblems, which belongs to the dialog object and is filled even when no
 * window results.
 */
#include "DialogTestHelpers.h"
#include "EveryControlDialog.h"
#include "data/dialog_ids.h"
#include "platform/controls/ControlMessages.h"
#include "platform/testing/TestSession.h"
#include "platform/window/WindowApi.h"
#include "tests/support/WindowClassName.h"

#include <gtest/gtest.h>

namespace {

class DialogCreationTest : public ::testing::Test {
protected:
    // As a fixture member it is built before a test's local dialogs and destroyed after them, so
    // windows exist only within a session.
    TestSession session;
};

// GetWindowRect answers in screen coordinates, so both corners are moved into the client area of
// the parent; the window must therefore have a parent.
CRect RectInParent(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    window.GetParent()->ScreenToClient(&rect);
    return rect;
}

// The style lists only bits that must be present, and the rectangle is in the dialog's client
// coordinates.
struct ExpectedControl {
    int id;
    const char* className;
    const char* text;
    DWORD style;
    CRect pixels;
};

TEST_F(DialogCreationTest, MakesEveryControlOfTheTemplateWithItsClassTextStyleAndPixelRectangle) {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_EVERY_CONTROL));

    // x = dlu * 6 / 4 and y = dlu * 13 / 8, halves rounded up: EDITTEXT 48, 4, 40, 12 is 72, 7, 60 x 20.
    const ExpectedControl expected[] = {
        {IDC_LABEL, "Static", "&Count:", SS_LEFT | WS_GROUP, CRect(6, 10, 66, 23)},
        {IDC_COUNT, "Edit", "", ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER, CRect(72, 7, 132, 27)},
        {IDC_A1, "Button", "A&1", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, CRect(15, 114, 75, 130)},
        {IDC_SPEED, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL, CRect(210, 33, 300, 54)},
        {IDC_TABLE, "SysListView32", "", LVS_REPORT | LVS_SINGLESEL, CRect(165, 65, 345, 146)},
        {IDC_TABS, "SysTabControl32", "", 0, CRect(165, 153, 345, 186)},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, CRect(195, 260, 270, 283)},
    };
    for (const ExpectedControl& control : expected) {
        SCOPED_TRACE(control.id);
        const CWnd* window = dialog.GetDlgItem(control.id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(WindowClassName(window->m_hWnd), control.className);
        EXPECT_EQ(ItemText(dialog, control.id), control.text);
        // Masking first means extra style bits don't fail the test; only a missing required bit
        // does. SS_LEFT is 0, so for the label just WS_GROUP, WS_CHILD and WS_VISIBLE are really
        // compared.
        EXPECT_EQ(window->GetStyle() & (control.style | WS_CHILD | WS_VISIBLE),
                  control.style | WS_CHILD | WS_VISIBLE);
        EXPECT_EQ(RectInParent(*window), control.pixels);
    }
    // The template also holds the embedded lamp, so an empty list requires its factory, which
    // FakeLamp.cpp registers during static initialisation.
    EXPECT_TRUE(dialog.GetCreationProblems().empty());
}

TEST_F(DialogCreationTest, ControlsAreSiblingsInTemplateOrder) {
    CEveryControlDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_EVERY_CONTROL));
    std::vector<int> ids;
    // GW_CHILD gives the top sibling and GW_HWNDNEXT walks down from it, so this order is also the
    // one dialog navigation follows.
    for (const CWnd* child = dialog.GetWindow(GW_CHILD); child != nullptr;
         child = child->GetWindow(GW_HWNDNEXT))
        ids.push_back(child->GetDlgCtrlID());
    // Has to be an ASSERT, because front(), back() and ids[1] below need a filled vector.
    ASSERT_EQ(ids.size(), 19u);
    EXPECT_EQ(ids.front(), IDC_LABEL);
    EXPECT_EQ(ids[1], IDC_COUNT);
    EXPECT_EQ(ids.back(), IDCANCEL);
}

TEST_F(DialogCreationTest, ComboBoxesGetTheirInitialItems) {
    CEveryControlDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_EVERY_CONTROL));
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_PORT, CB_GETCOUNT), 4);
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_SPEED, CB_GETCOUNT), 3);
    char text[16] = {};
    // Index 2 is the last of the three items. CB_GETLBTEXT takes no buffer size, so the array must
    // hold the text and its terminator: "Fast" needs 5 of the 16 bytes.
    dialog.SendDlgItemMessage(IDC_SPEED, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Fast");
}

TEST_F(DialogCreationTest, TemplatesAreFoundByNameWithoutRegardToCaseAndByNumber) {
    CDialog byName("MISSING_factory");
    EXPECT_TRUE(byName.Create("missing_FACTORY"));
    CDialog byNumber;
    EXPECT_TRUE(byNumber.Create(IDD_TAB_ORDER));
    EXPECT_NE(byNumber.GetDlgItem(IDC_LAST), nullptr);
}

TEST_F(DialogCreationTest, AnUnknownTemplateMakesNoWindowAndSaysSo) {
    CDialog dialog("NoSuchDialog");
    // Create uses the name it is given, while DoModal further down relies on the one from the
    // constructor, hence the name appears twice.
    EXPECT_FALSE(dialog.Create("NoSuchDialog"));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    ASSERT_EQ(dialog.GetCreationProblems().size(), 1u);
    EXPECT_NE(dialog.GetCreationProblems().front().find("NoSuchDialog"), std::string::npos);
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(DialogCreationTest, AnEmbeddedControlWithoutFactoryIsLeftOutAndReported) {
    CDialog dialog;
    // One control that can't be made does not fail the dialog: Create still succeeds and the
    // remaining controls exist.
    ASSERT_TRUE(dialog.Create("Missing_Factory"));
    EXPECT_EQ(dialog.GetDlgItem(IDC_LAMP), nullptr);
    EXPECT_NE(dialog.GetDlgItem(IDC_COUNT), nullptr);
    ASSERT_EQ(dialog.GetCreationProblems().size(), 1u);
    const std::string& problem = dialog.GetCreationProblems().front();
    EXPECT_NE(problem.find("{00000000-DEAD-BEEF-0000-000000000000}"), std::string::npos) << problem;
    EXPECT_NE(problem.find(std::to_string(IDC_LAMP)), std::string::npos) << problem;
}

class InitDialogProbe : public CDialog {
public:
    InitDialogProbe()
        : CDialog(IDD_EVERY_CONTROL) {}
    BOOL OnInitDialog() override {
        // Cancel is the last control in template order, so finding it here shows that the whole
        // template was processed before WM_INITDIALOG.
        controlsExisted = GetDlgItem(IDCANCEL) != nullptr;
        return CDialog::OnInitDialog();
    }
    bool controlsExisted = false;
};

TEST_F(DialogCreationTest, InitDialogComesAfterTheControlsAndTheFirstTabStopGetsTheFocus) {
    InitDialogProbe dialog;
    // Must be set up before DoModal, which does not return until the dialog ends; the IDCANCEL
    // command sent here ends it. The label comes first in the template but is no tab stop, so the
    // focus lands on IDC_COUNT.
    session.ExpectModal([](CWnd& modal) {
        EXPECT_EQ(GetFocus(), modal.GetDlgItem(IDC_COUNT)->m_hWnd);
        modal.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.controlsExisted);
}

TEST_F(DialogCreationTest, AChildDialogIsPlacedInsideItsParentAndLeavesTheFocusAlone) {
    CEveryControlDialog page;
    ASSERT_TRUE(page.Create(IDD_EVERY_CONTROL));
    page.ShowWindow(SW_SHOW);
    // Gives the focus a known holder, so that the last check can tell whether creating the panel
    // moved it.
    page.GotoDlgCtrl(page.GetDlgItem(IDC_NAME));

    CDialog panel;
    ASSERT_TRUE(panel.Create(IDD_PANEL, &page));
    EXPECT_EQ(panel.GetParent(), &page);
    EXPECT_EQ(RectInParent(panel), CRect(12, 16, 168, 133));
    // Creating the panel does not show it; a caller has to do that with ShowWindow.
    EXPECT_FALSE(panel.IsWindowVisible());
    EXPECT_EQ(GetFocus(), page.GetDlgItem(IDC_NAME)->m_hWnd);
}

TEST_F(DialogCreationTest, MapDialogRectConvertsEachEdge) {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TAB_ORDER));
    // With halves rounded up, 1 becomes 1.5 and so 2 across, and 1.625 and so 2 down; 9 becomes
    // 13.5 and so 14 across, and 14.625 and so 15 down.
    CRect rect(1, 1, 9, 9);
    dialog.MapDialogRect(&rect);
    EXPECT_EQ(rect, CRect(2, 2, 14, 15));
}

} // namespace
