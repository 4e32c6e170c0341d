/*
 * Checks how a layout of plates on two beds is filled in, edited in its dialog and kept in the
 * registry. Recorded reads the stored texts directly, so what was written is checked without going
 * through BedLayout. The dialog tests prepare the recorded layout, register a handler with
 * ExpectModal and only then show the dialog, because the modal call returns only once the handler
 * has clicked OK or Cancel. The value test works on a layout in memory and needs no session.
 */
#include "host/bedlayout/BedLayout.h"

#include "host/bedlayout/BedLayoutIds.h"
#include "host/bedlayout/BedLayoutLibrary.h"
#include "host/bedlayout/CBedLayoutDialog.h"
#include "host/inlet/HostRegistry.h"
#include "platform/controls/ControlInput.h"
#include "platform/controls/ControlMessages.h"
#include "platform/testing/TestSession.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class BedLayoutTest : public ::testing::Test {
protected:
    // A failed read gives "(none)", which keeps a missing value apart from an empty one.
    static std::string Recorded(const char* path) {
        CString text;
        return ReadRegistryPath(path, text) ? text.GetStdString() : std::string("(none)");
    }
    static void ChooseBedPlate(CBedLayoutDialog& dialog, int control, const char* plate) {
        EXPECT_TRUE(ControlInput::ChooseComboItem(dialog.GetDlgItem(control)->m_hWnd, plate));
    }

    TestSession session;
};

TEST_F(BedLayoutTest, TheDefaultLayoutIsRecordedWhenNoneIs) {
    // Relies on the session starting with no recorded layout.
    EXPECT_FALSE(BedLayout::IsRecorded());
    EXPECT_TRUE(CreateDefaultBedsAndPlates());
    EXPECT_TRUE(BedLayout::IsRecorded());
    EXPECT_EQ(Recorded("Inlets\\BedLayout\\Bed1"), "96 Well Plate");
    EXPECT_EQ(Recorded("Inlets\\BedLayout\\Bed2"), "96 Well Plate");
}

TEST_F(BedLayoutTest, ARecordedLayoutIsKeptAndOnlyWhatIsMissingOrUnknownIsFilledIn) {
    WriteRegistryPath("Inlets\\BedLayout\\Bed1", "48 Vial Rack");
    // No plate type has this name, so the bed gets the default plate, while the known plate on the
    // other bed stays.
    WriteRegistryPath("Inlets\\BedLayout\\Bed2", "Teacup");
    EXPECT_TRUE(CreateDefaultBedsAndPlates());
    EXPECT_EQ(Recorded("Inlets\\BedLayout\\Bed1"), "48 Vial Rack");
    EXPECT_EQ(Recorded("Inlets\\BedLayout\\Bed2"), "96 Well Plate");
}

TEST_F(BedLayoutTest, OkRecordsTheChosenPlatesAndAnswersOne) {
    WriteRegistryPath("Inlets\\BedLayout\\Bed2", "384 Well Plate");
    session.ExpectModal<CBedLayoutDialog>([](CBedLayoutDialog& dialog) {
        EXPECT_EQ(dialog.SendDlgItemMessage(IDC_BED_LAYOUT_BED1, CB_GETCOUNT),
                  static_cast<LRESULT>(BedLayout::plateTypes.size()));
        CString shown;
        dialog.GetDlgItemText(IDC_BED_LAYOUT_BED2, shown);
        EXPECT_EQ(shown, "384 Well Plate") << "the dialog opens on the recorded layout";
        ChooseBedPlate(dialog, IDC_BED_LAYOUT_BED1, "48 Vial Rack");
        ControlInput::Click(dialog.GetDlgItem(IDOK)->m_hWnd);
    });
    EXPECT_EQ(ShowBedLayoutDialog(), 1);
    EXPECT_EQ(Recorded("Inlets\\BedLayout\\Bed1"), "48 Vial Rack");
    // Bed 2 was not touched in the dialog, so OK must keep the plate it opened with.
    EXPECT_EQ(Recorded("Inlets\\BedLayout\\Bed2"), "384 Well Plate");
}

TEST_F(BedLayoutTest, CancelChangesNothingAndAnswersZero) {
    CreateDefaultBedsAndPlates();
    session.ExpectModal<CBedLayoutDialog>([](CBedLayoutDialog& dialog) {
        ChooseBedPlate(dialog, IDC_BED_LAYOUT_BED2, "48 Vial Rack");
        ControlInput::Click(dialog.GetDlgItem(IDCANCEL)->m_hWnd);
    });
    EXPECT_EQ(ShowBedLayoutDialog(), 0);
    // The rack chosen before Cancel is dropped: what is recorded still equals a new layout, with
    // the default plate on both beds.
    EXPECT_EQ(BedLayout::Load(), BedLayout());
}

TEST(BedLayoutValue, RefusesUnknownPlatesAndBeds) {
    BedLayout layout;
    EXPECT_FALSE(layout.SetPlateOn(0, "Teacup"));
    // Beds count from 0, so 2 is one past the second bed.
    EXPECT_FALSE(layout.SetPlateOn(2, "48 Vial Rack"));
    EXPECT_TRUE(layout.SetPlateOn(1, "48 Vial Rack"));
    // The refused calls left bed 0 with its default plate.
    EXPECT_EQ(layout.PlateOn(0), "96 Well Plate");
    EXPECT_EQ(layout.PlateOn(1), "48 Vial Rack");
    ASSERT_NE(BedLayout::FindPlateType("384 Well Plate"), nullptr);
    EXPECT_EQ(BedLayout::FindPlateType("384 Well Plate")->rows *
                  BedLayout::FindPlateType("384 Well Plate")->columns,
              384);
}

} // namespace
