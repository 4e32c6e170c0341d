// Menus from resources, their items and states, changes told to observers, and popups a person
// chooses from.

#include "FrameTestResources.h"
#include "platform/frames/CMenu.h"
#include "platform/frames/MenuApi.h"
#include "platform/frames/MenuInput.h"
#include "platform/frames/MenuTable.h"
#include "platform/testing/RecordingWindow.h"
#include "platform/testing/TestSession.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace frames_test;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Collects the handles from menu notifications in arrival order, one list per kind. It adds itself
// to the shared MenuTable and takes itself out again in the destructor, so the table keeps no
// pointer to a recorder that has gone.
class ChangeRecorder : public MenuObserver {
public:
    ChangeRecorder() { MenuTable::Instance().AddObserver(this); }
    ~ChangeRecorder() override { MenuTable::Instance().RemoveObserver(this); }

    void MenuCreated(HMENU menu) override { created.push_back(menu); }
    void MenuDestroyed(HMENU menu) override { destroyed.push_back(menu); }
    void MenuChanged(HMENU menu) override { changed.push_back(menu); }

    std::vector<HMENU> created;
    std::vector<HMENU> destroyed;
    std::vector<HMENU> changed;
};

class MenuTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the resources are already registered when
    // the menu is looked up. The script spells the name "TestMenu"; loading it in lower case also
    // shows that the lookup ignores case.
    MenuTest() { menuBar.LoadMenu("testmenu"); }

    CMenu* Instrument() const { return menuBar.GetSubMenu(0); }
    // The flags decide how item is read: as a position with MF_BYPOSITION, as a command id with
    // MF_BYCOMMAND.
    CString Text(const CMenu& menu, UINT item, UINT flags) const {
        CString text;
        menu.GetMenuString(item, text, flags);
        return text;
    }

    TestSession session;
    FrameTestResources resources;
    CMenu menuBar;
};

TEST_F(MenuTest, LoadsPopupsItemsAndSeparatorsFromTheResource) {
    ASSERT_EQ(menuBar.GetMenuItemCount(), 2);
    EXPECT_EQ(Text(menuBar, 0, MF_BYPOSITION), "&Instrument");
    EXPECT_EQ(menuBar.GetMenuItemID(0), kNoMenuItem) << "a popup has no command id";
    CMenu* instrument = Instrument();
    ASSERT_NE(instrument, nullptr);
    // Four commands, one separator and the nested popup: the separator takes position 2 and the
    // popup position 5, which later tests rely on.
    EXPECT_EQ(instrument->GetMenuItemCount(), 6);
    EXPECT_EQ(instrument->GetMenuItemID(0), kFlow);
    EXPECT_EQ(instrument->GetMenuItemID(2), 0u) << "a separator";
    EXPECT_NE(instrument->GetMenuState(2, MF_BYPOSITION) & MF_SEPARATOR, 0u);
    EXPECT_EQ(instrument->GetSubMenu(5)->GetMenuItemID(0), kDeep);
    // The high byte of a popup's state is its item count, here 1 for the single "&Deep" item.
    EXPECT_EQ(instrument->GetMenuState(5, MF_BYPOSITION) >> 8, 1u) << "a popup's state holds its item count";
    EXPECT_EQ(Text(menuBar, kDeep, MF_BYCOMMAND), "&Deep") << "commands are found inside popups";
}

TEST_F(MenuTest, AnUnknownResourceLoadsNothing) {
    CMenu menu;
    EXPECT_FALSE(menu.LoadMenu("NoSuchMenu"));
    EXPECT_EQ(menu.GetSafeHmenu(), nullptr);
    // A count of -1 tells a missing menu from an empty one, which would answer 0.
    EXPECT_EQ(menu.GetMenuItemCount(), -1);
}

TEST_F(MenuTest, EnablesAndChecksByCommandOrPositionAnsweringThePreviousState) {
    // The bar itself holds just the two popups, so finding kLamp by command means searching inside
    // them. The next call reaches the same item by position in its popup and gets MF_GRAYED back,
    // the state this call left.
    EXPECT_EQ(menuBar.EnableMenuItem(kLamp, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(Instrument()->EnableMenuItem(1, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(menuBar.CheckMenuItem(kFlow, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_NE(menuBar.GetMenuState(kFlow, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(menuBar.CheckMenuItem(kFlow, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    // An unknown command answers kNoMenuItem, which cannot be mistaken for the previous state
    // MF_ENABLED.
    EXPECT_EQ(menuBar.EnableMenuItem(9999, MF_BYCOMMAND | MF_GRAYED), kNoMenuItem);
    EXPECT_EQ(menuBar.GetMenuState(9999, MF_BYCOMMAND), kNoMenuItem);
}

TEST_F(MenuTest, ChangesTextsAndItems) {
    CMenu* instrument = Instrument();
    EXPECT_TRUE(instrument->SetMenuItemText(kFlow, "&Flow Off"));
    // ModifyMenu replaces the item in place, id included, so position 1 answers to 3010 from here
    // on.
    EXPECT_TRUE(instrument->ModifyMenu(kLamp, MF_BYCOMMAND | MF_STRING, 3010, "&Lamp Off"));
    // The new item goes in front of kOrphan, behind the separator, so the separator is still at
    // position 2 when it is removed below. Six items plus two added less one removed leave the
    // seven texts expected.
    EXPECT_TRUE(instrument->InsertMenu(kOrphan, MF_BYCOMMAND | MF_STRING, 3011, "&Inserted"));
    EXPECT_TRUE(instrument->AppendMenu(MF_STRING | MF_GRAYED, 3012, "&Last"));
    EXPECT_TRUE(instrument->RemoveMenu(2, MF_BYPOSITION)); // the separator
    std::vector<std::string> texts;
    for (int position = 0; position < instrument->GetMenuItemCount(); ++position)
        texts.push_back(Text(*instrument, static_cast<UINT>(position), MF_BYPOSITION).GetStdString());
    EXPECT_THAT(texts, ElementsAre("&Flow Off", "&Lamp Off", "&Inserted", "&Orphan", "&Handled Only", "&More",
                                   "&Last"));
    EXPECT_EQ(instrument->GetMenuItemID(1), 3010u);
    EXPECT_NE(instrument->GetMenuState(3012, MF_BYCOMMAND) & MF_GRAYED, 0u);
    // With no item 9999 to insert before, the call fails instead of appending.
    EXPECT_FALSE(instrument->InsertMenu(9999, MF_BYCOMMAND, 3013, "nowhere"));
}

TEST_F(MenuTest, DeletingAPopupDestroysItRemovingItOnlyKeepsIt) {
    CMenu* instrument = Instrument();
    // The handle is kept by itself because the test follows the menu after it has left its parent.
    HMENU more = instrument->GetSubMenu(5)->GetSafeHmenu();
    ASSERT_TRUE(instrument->RemoveMenu(5, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(more));
    // With MF_POPUP the id argument carries a menu handle. Five items are left after the removal,
    // so the popup lands at position 5 again, where DeleteMenu then takes it out and destroys it.
    ASSERT_TRUE(instrument->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(more), "&More again"));
    EXPECT_EQ(instrument->GetSubMenu(5)->GetSafeHmenu(), more);
    ASSERT_TRUE(instrument->DeleteMenu(5, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(more));
}

TEST_F(MenuTest, DestroyingAMenuDestroysItsPopupsAndTakesItOutOfOtherMenus) {
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, 5001, "Own");
    ASSERT_TRUE(menuBar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.GetSafeHmenu()), "Own menu"));
    ASSERT_EQ(menuBar.GetMenuItemCount(), 3);
    // The bar still refers to this popup when it is destroyed, and has to drop the entry: its
    // count goes from 3 back to 2.
    EXPECT_TRUE(popup.DestroyMenu());
    EXPECT_EQ(menuBar.GetMenuItemCount(), 2);

    // Fetched before the bar is destroyed, since the popup cannot be reached through the bar
    // afterwards.
    HMENU instrument = Instrument()->GetSafeHmenu();
    ASSERT_TRUE(menuBar.DestroyMenu());
    EXPECT_FALSE(IsMenu(instrument));
    EXPECT_EQ(menuBar.GetSafeHmenu(), nullptr);
}

TEST_F(MenuTest, AnAttachedObjectIsLeftEmptyWhenItsMenuIsDestroyedElsewhere) {
    CMenu attached;
    // While attached, FromHandle answers this very object. It is then detached and attached
    // afresh, so the last check covers an object that was attached more than once.
    ASSERT_TRUE(attached.Attach(Instrument()->GetSafeHmenu()));
    EXPECT_EQ(CMenu::FromHandle(attached.GetSafeHmenu()), &attached);
    attached.Detach();
    attached.Attach(menuBar.GetSubMenu(0)->GetSafeHmenu());
    // Destroying the bar takes its popup along, and the attached object must lose its handle with
    // it rather than keep a dead one.
    menuBar.DestroyMenu();
    EXPECT_EQ(attached.GetSafeHmenu(), nullptr);
}

TEST_F(MenuTest, RadioMarksOneItemOfTheRange) {
    CMenu* instrument = Instrument();
    ASSERT_TRUE(instrument->CheckMenuRadioItem(0, 1, 1, MF_BYPOSITION));
    EXPECT_EQ(instrument->GetMenuState(1, MF_BYPOSITION) & (MF_CHECKED | MF_RADIOCHECK),
              MF_CHECKED | MF_RADIOCHECK);
    // The second call marks the first item of the same range, this time by command, and must clear
    // the mark the first call put on position 1.
    ASSERT_TRUE(instrument->CheckMenuRadioItem(kFlow, kLamp, kFlow, MF_BYCOMMAND));
    EXPECT_EQ(instrument->GetMenuState(0, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(instrument->GetMenuState(1, MF_BYPOSITION) & MF_CHECKED, 0u);
}

TEST_F(MenuTest, ObserversAreToldOfEveryChange) {
    // Created after the fixture has loaded its menu, so the recorder does not see that menu being
    // made; this is why the created list further down holds a single handle.
    ChangeRecorder recorder;
    CMenu* instrument = Instrument();
    const HMENU handle = instrument->GetSafeHmenu();
    instrument->EnableMenuItem(kFlow, MF_BYCOMMAND | MF_GRAYED);
    instrument->CheckMenuItem(kFlow, MF_BYCOMMAND | MF_CHECKED);
    instrument->SetMenuItemText(kFlow, "Changed");
    instrument->AppendMenu(MF_SEPARATOR);
    // The popup had items 0 to 5, so the separator just appended is item 6. Five calls, each with
    // a real change, give five notifications.
    instrument->RemoveMenu(6, MF_BYPOSITION);
    EXPECT_EQ(std::ranges::count(recorder.changed, handle), 5);

    recorder.changed.clear();
    // Same state and same text as before: setting a value that is already there must not be
    // reported.
    instrument->EnableMenuItem(kFlow, MF_BYCOMMAND | MF_GRAYED);
    instrument->SetMenuItemText(kFlow, "Changed");
    EXPECT_THAT(recorder.changed, IsEmpty()) << "nothing changed";

    CMenu made;
    made.CreateMenu();
    EXPECT_THAT(recorder.created, ElementsAre(made.GetSafeHmenu()));
    menuBar.DestroyMenu();
    // Contains rather than an exact list, because destroying the bar destroys more menus than this
    // popup.
    EXPECT_THAT(recorder.destroyed, Contains(handle));
}

class PopupTest : public MenuTest {
protected:
    // Queued choices are static state of MenuInput and outlive the fixture, so a leftover one
    // could answer a popup in a later test.
    ~PopupTest() override { MenuInput::ClearPopupChoices(); }

    RecordingWindow owner{"PopupOwner", "Owner"};
};

TEST_F(PopupTest, TheChosenItemIsSentToTheOwnerAfterItsPopupWasPrepared) {
    // The choice is queued before the popup opens, and TrackPopupMenu takes it from there in place
    // of a person's click.
    MenuInput::ChooseInNextPopup(kLamp);
    EXPECT_TRUE(Instrument()->TrackPopupMenu(TPM_LEFTALIGN, 10, 10, &owner));
    EXPECT_EQ(owner.Count(WM_COMMAND), 0) << "the command is posted";
    session.DispatchPending();
    std::vector<UINT> order;
    for (const RecordingWindow::Received& message : owner.Messages()) {
        // Other messages may reach the owner too, so just these three kinds are kept before their
        // order is compared.
        if (message.message == WM_INITMENU || message.message == WM_INITMENUPOPUP ||
            message.message == WM_COMMAND)
            order.push_back(message.message);
    }
    EXPECT_THAT(order, ElementsAre(WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND));
    EXPECT_EQ(owner.Last(WM_INITMENUPOPUP)->wParam, reinterpret_cast<WPARAM>(Instrument()->GetSafeHmenu()));
    // The low word is the command id; a high word of 0 marks a command that came from a menu.
    EXPECT_EQ(owner.Last(WM_COMMAND)->wParam, MAKEWPARAM(kLamp, 0));
}

// With TPM_RETURNCMD the chosen id is the return value and no command is posted. A greyed item, a
// dismissed popup and an empty queue all answer 0.
TEST_F(PopupTest, ReturnCommandAnswersTheChoiceAndADisabledOrMissingChoiceIsNone) {
    CWnd* ownerWindow = &owner;
    MenuInput::ChooseInNextPopup(kFlow);
    EXPECT_EQ(Instrument()->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, ownerWindow),
              static_cast<BOOL>(kFlow));

    Instrument()->EnableMenuItem(kFlow, MF_BYCOMMAND | MF_GRAYED);
    MenuInput::ChooseInNextPopup(kFlow);
    EXPECT_EQ(Instrument()->TrackPopupMenu(TPM_RETURNCMD, 0, 0, ownerWindow), 0);
    MenuInput::ChooseInNextPopup(0); // dismissed
    EXPECT_EQ(Instrument()->TrackPopupMenu(TPM_RETURNCMD, 0, 0, ownerWindow), 0);
    EXPECT_EQ(Instrument()->TrackPopupMenu(TPM_RETURNCMD, 0, 0, ownerWindow), 0) << "nothing queued";
    // Dispatching first makes the count meaningful, because a posted command would not show up
    // until then.
    session.DispatchPending();
    EXPECT_EQ(owner.Count(WM_COMMAND), 0);
}

} // namespace
