// The timed events page driven as a person drives it: typed times, chosen kinds, clicked choices.

#include "EventPage.h"
#include "editor/events/CRadioEventsDialog.h"
#include "platform/resources/ResourceChain.h"

namespace {

using Strings = std::vector<std::string>;

// The tests act through EventPage's helpers and then look at the boxes shown, the rows in the
// list, the page's working table and the method's stored table. Choosing a kind or selecting a row
// loads the working event and shows the dialog for that kind; typing and clicking change its
// fields, and Add checks them and puts the event into the working table. The method receives that
// table when the page is saved to the document. Stored rows must be put in before Open, which
// reads them. Tests with a case table make a new EventPage for each case, so boxes and rows do not
// carry over.
constexpr const char* initMessage = "Initial conditions can only be On or Off.";
constexpr const char* addRangeMessage = "Please enter a number between -1 and 655.55.";

class TimedEventsPageTest : public ::testing::Test, public EventPage {};

// Checks the state before any input: kinds, first choice, time text, dialog position, columns and
// buttons.
TEST_F(TimedEventsPageTest, OpensWithTheFiveKindsTheSwitchDialogAndInit) {
    Open();
    const HWND combo = Item(IDC_EVENTS_TYPES);
    Strings kinds;
    for (LRESULT index = 0; index < ::SendMessage(combo, CB_GETCOUNT); ++index) {
        char buffer[64] = {};
        ::SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
        kinds.emplace_back(buffer);
        // The page compares these texts with the method model's.
        EventType type = static_cast<EventType>(-1);
        // Starting from -1, which stands for no kind, the text must convert to a type, and the
        // next check turns that type back into the same text. A combo text that differed from the
        // model's would break both.
        EXPECT_TRUE(StringToEventType(type, buffer)) << buffer;
        EXPECT_EQ(CCorvanMirelExternalEvent(0, type, ActionOn, 0).GetEventString(), buffer);
    }
    EXPECT_EQ(kinds, (Strings{"Switch 1", "Switch 2", "Set Temperature", "Stream Select", "Vent Valve"}));
    EXPECT_EQ(ShownKind(), "Switch 1");
    EXPECT_EQ(Text(Item(IDC_EVENTS_TIME)), "Init");
    ASSERT_NE(page->EventDialog(), nullptr);
    EXPECT_EQ(page->EventDialog()->GetTemplateId(), ResourceId(IDD_SWITCH_EVENTS));
    CRect placed;
    page->EventDialog()->GetWindowRect(&placed);
    // The window rectangle is in screen coordinates, so it is converted before it can be compared
    // with a place on the page.
    page->ScreenToClient(&placed);
    EXPECT_EQ(placed.TopLeft(), CPoint(2, 50));
    EXPECT_TRUE(page->EventDialog()->IsWindowVisible());
    EXPECT_EQ(List().GetHeaderCtrl()->GetItemCount(), 4);
    // With no rows there is nothing to clear or delete, so both buttons start disabled.
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_EVENTS_CLEAR)));
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_EVENTS_DELETE)));
}

TEST_F(TimedEventsPageTest, TheImageButtonsShowTheHostsPicturesOfTheirStateSideBySide) {
    Open();
    // Finds the bitmap by name through the same resource chain for each state; here the names
    // ending in U go with enabled buttons and those ending in X with disabled ones.
    const auto picture = [](const char* name) { return ResourceChain::LoadBitmap(ResourceId(name)); };
    EXPECT_EQ(DialogInput::PaintedPicture(*page, IDC_EVENTS_ADD), picture("ADDU"));
    EXPECT_EQ(DialogInput::PaintedPicture(*page, IDC_EVENTS_DELETE), picture("DELETEX"));
    EXPECT_EQ(DialogInput::PaintedPicture(*page, IDC_EVENTS_CLEAR), picture("CLEARX"));
    TypeTime("1");
    Add();
    // Delete needs a selected row, not just a filled table, so the row is selected before the
    // enabled pictures are expected.
    SelectRow(0);
    EXPECT_EQ(DialogInput::PaintedPicture(*page, IDC_EVENTS_DELETE), picture("DELETEU"));
    EXPECT_EQ(DialogInput::PaintedPicture(*page, IDC_EVENTS_CLEAR), picture("CLEARU"));

    const CRect add = DialogInput::ScreenRect(*page, IDC_EVENTS_ADD);
    const CRect remove = DialogInput::ScreenRect(*page, IDC_EVENTS_DELETE);
    const CRect clear = DialogInput::ScreenRect(*page, IDC_EVENTS_CLEAR);
    EXPECT_EQ(add.Size(), CSize(60, 23));
    // Edges may touch but not overlap, and the last button must end within the list's right edge.
    EXPECT_LE(add.right, remove.left);
    EXPECT_LE(remove.right, clear.left);
    EXPECT_LE(clear.right, DialogInput::ScreenRect(*page, IDC_EVENTS_LIST).right);
}

TEST_F(TimedEventsPageTest, InitTakesOnlyOnOrOffAndNeverATemperature) {
    // The action judged is the one the new row will carry, whatever the working event held before.
    struct Case {
        const char* kind; // chosen; nullptr: a stored row of `stored` with the action On, selected
        EventType stored;
        UINT choice; // 0: the dialog's own choice
        bool added;
    };
    // The stored stream, vent and solvent rows carry On and are refused all the same, because
    // their dialogs turn the marked choice into an action of their own, such as a stream position.
    // The alert row keeps On and is added.
    const Case cases[] = {
        {"Switch 1", EventSwitch1, IDC_EVENT_CHOICE_1, true},
        {"Switch 1", EventSwitch1, IDC_EVENT_CHOICE_2, true},
        {"Switch 1", EventSwitch1, IDC_EVENT_CHOICE_3, false},
        {"Switch 1", EventSwitch1, IDC_EVENT_CHOICE_PULSE, false},
        {"Set Temperature", EventSetTemperature, 0, false},
        {"Stream Select", EventStreamSelect, IDC_EVENT_CHOICE_1, false},
        {"Stream Select", EventStreamSelect, 0, false},
        {"Vent Valve", EventVentValve, IDC_EVENT_CHOICE_2, false},
        {"Vent Valve", EventVentValve, 0, false},
        {nullptr, EventStreamSelect, 0, false},
        {nullptr, EventVentValve, 0, false},
        {nullptr, EventSolventSelect, 0, false},
        {nullptr, EventAlert, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind != nullptr ? c.kind : "stored") + " " + std::to_string(c.stored) +
                     " " + std::to_string(c.choice));
        EventPage row;
        if (c.kind == nullptr)
            row.Store(2.0f, c.stored, ActionOn, 0.1f);
        row.Open();
        // One for the cases with a stored row and zero for the others, so the same checks serve
        // both.
        const int before = row.page->WorkingTable().numberOfEntries;
        if (c.kind != nullptr)
            row.ChooseKind(c.kind);
        else
            row.SelectRow(0);
        if (c.choice != 0)
            row.ClickChoice(c.choice);
        // Typed last, because choosing a kind or selecting a row writes the event's own time into
        // the field.
        row.TypeTime("Init");
        row.Add();
        if (c.added) {
            EXPECT_EQ(row.BoxTexts(), Strings{});
            ASSERT_EQ(row.page->WorkingTable().numberOfEntries, before + 1);
            // The Init row stands first even when a stored row at 2.00 was there before it.
            EXPECT_EQ(row.List().GetItemText(0, 0), "Init");
        } else {
            // A refusal leaves both the working table and the visible list at their former length.
            EXPECT_EQ(row.BoxTexts(), Strings{initMessage});
            EXPECT_EQ(row.page->WorkingTable().numberOfEntries, before);
            EXPECT_EQ(row.List().GetItemCount(), before);
        }
    }
}

TEST_F(TimedEventsPageTest, AddTakesInitOrZeroTo655Point55AndOnlyDecimalTimes) {
    struct Case {
        const char* typed;
        const char* message; // nullptr: added
        const char* shownTime;
    };
    // A leading number is taken and the rest ignored, so "2.5min" gives 2.50. Values outside -1 to
    // 655.55, words for non-finite numbers, hexadecimal and 1e40, which no float holds, get the
    // first message; -0.5 passes that check and meets a second one whose lower limit is 0.
    const Case cases[] = {
        {"655.55", nullptr, "655.55"},
        {"0", nullptr, "0.00"},
        {"init", nullptr, "0.00"}, // only "Init" is Init
        {"abc", nullptr, "0.00"},  // no number at all is 0
        {"2.5min", nullptr, "2.50"},
        {"655.6", addRangeMessage, nullptr},
        {"700", addRangeMessage, nullptr},
        {"-2", addRangeMessage, nullptr},
        {"-0.5", "Please enter a number between 0 and 655.55.", nullptr},
        {"nan", addRangeMessage, nullptr},
        {"inf", addRangeMessage, nullptr},
        {"-inf", addRangeMessage, nullptr},
        {"0x10", addRangeMessage, nullptr},
        {"1e40", addRangeMessage, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EventPage row;
        row.Open();
        row.ClickChoice(IDC_EVENT_CHOICE_1);
        row.TypeTime(c.typed);
        row.Add();
        if (c.message == nullptr) {
            EXPECT_EQ(row.BoxTexts(), Strings{});
            ASSERT_EQ(row.List().GetItemCount(), 1);
            EXPECT_EQ(row.List().GetItemText(0, 0), c.shownTime);
        } else {
            EXPECT_EQ(row.BoxTexts(), Strings{c.message});
            EXPECT_EQ(row.page->WorkingTable().numberOfEntries, 0);
        }
    }
}

// This is the page's own check, wider than the one Add makes: 999 passes here although Add takes
// nothing above 655.55.
TEST_F(TimedEventsPageTest, ThePageCheckAllowsUpTo999) {
    Open();
    TypeTime("999");
    EXPECT_TRUE(page->UpdateData(TRUE));
    TypeTime("1000");
    EXPECT_FALSE(page->UpdateData(TRUE));
    TypeTime("nan");
    EXPECT_FALSE(page->UpdateData(TRUE));
    // Two boxes for three exchanges: 999 raised none, and 1000 and "nan" share one text.
    EXPECT_EQ(BoxTexts(), (Strings{"Please enter a number between 0 and 999.",
                                   "Please enter a number between 0 and 999."}));
}

// A row matches when time and kind agree, so adding Switch 1 at 2 again with Off overwrites the
// first row. Switch 2 at the same time matches nothing and is appended, so three adds leave two
// rows.
TEST_F(TimedEventsPageTest, AMatchingEventReplacesItsRowAnotherKindIsANewRow) {
    Open();
    TypeTime("2");
    Add();
    ClickChoice(IDC_EVENT_CHOICE_2);
    TypeTime("2");
    Add();
    ChooseKind("Switch 2");
    TypeTime("2");
    Add();
    // Another kind keeps the action chosen last.
    EXPECT_EQ(Rows(), (Strings{"2.00|Switch 1|Off|", "2.00|Switch 2|Off|"}));
    EXPECT_EQ(BoxTexts(), Strings{});
}

TEST_F(TimedEventsPageTest, WithSixteenRowsANewEventIsRefusedButAMatchingOneReplaces) {
    // Fills the times 1 to 16, so a new event at 20 matches no row and one at 3 matches the third.
    for (int row = 0; row < 16; ++row)
        Store(static_cast<float>(row + 1), EventSwitch1, ActionOn, 0.1f);
    Open();
    ASSERT_EQ(List().GetItemCount(), 16);
    TypeTime("20");
    Add();
    EXPECT_EQ(BoxTexts(), Strings{"Maximum table entries reached."});
    EXPECT_EQ(session.MessageBoxes().Last()->caption, "Event Table");
    EXPECT_EQ(session.MessageBoxes().Last()->Icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(page->WorkingTable().numberOfEntries, 16);

    // Time 3 and Switch 1 match the row at index 2, so the count stays at 16, no further box
    // appears and that row's action column turns to Off.
    ClickChoice(IDC_EVENT_CHOICE_2);
    TypeTime("3");
    Add();
    EXPECT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(page->WorkingTable().numberOfEntries, 16);
    EXPECT_EQ(List().GetItemText(2, 2), "Off");
}

TEST_F(TimedEventsPageTest, ATableFullerThanSixteenIsStillFull) {
    // A count past the rows (from a damaged method) must still count as full.
    for (int row = 0; row < 16; ++row)
        Store(static_cast<float>(row + 1), EventSwitch2, ActionOn, 0.1f);
    // A test for exactly 16 would let 17 through and allow another row, so the limit has to hold
    // for larger counts as well.
    StoredTable().numberOfEntries = 17;
    Open();
    TypeTime("20");
    Add();
    EXPECT_EQ(BoxTexts(), Strings{"Maximum table entries reached."});
}

// For this kind the action is part of the match. The stored sample setpoint at 2 is left alone,
// the column setpoint of 30 becomes a second row, and the later 35 at the same time replaces that
// 30.
TEST_F(TimedEventsPageTest, SetTemperatureMatchesOnTheActionToo) {
    Store(2.0f, EventSetTemperature, ActionSampleTemperature, 10.0f);
    Open();
    ChooseKind("Set Temperature");
    EXPECT_EQ(DialogText(IDC_EVENT_TEMPERATURE), "20"); // a new event is a column setpoint
    TypeTime("2");
    TypeParameter(IDC_EVENT_TEMPERATURE, "30");
    Add();
    TypeParameter(IDC_EVENT_TEMPERATURE, "35");
    TypeTime("2");
    Add();
    EXPECT_EQ(Rows(),
              (Strings{"2.00|Set Temperature|Sample Temp|10.0", "2.00|Set Temperature|Column Temp|35.0"}));
}

TEST_F(TimedEventsPageTest, TemperatureLimitsAndAStoredSampleSetpointOfThree) {
    Store(4.0f, EventSetTemperature, ActionSampleTemperature, 3.0f);
    Open();
    ChooseKind("Set Temperature");
    TypeTime("1");
    // A newly chosen Set Temperature event is a column setpoint, so 61 is judged against 20 to 60.
    TypeParameter(IDC_EVENT_TEMPERATURE, "61");
    Add();
    EXPECT_EQ(BoxTexts(), Strings{"Please enter a number between 20 and 60."});
    EXPECT_EQ(page->WorkingTable().numberOfEntries, 1);
    SelectRow(0);
    // The stored 3 lies below the sample range of 4 to 40 and is shown raised to its lower end.
    EXPECT_EQ(DialogText(IDC_EVENT_TEMPERATURE), "4");
}

// Selecting the row keeps its sample action, so the limits here are 4 and 40 and not the 20 and 60
// of a column setpoint. Each case types a value on a limit or one tenth beyond it.
TEST_F(TimedEventsPageTest, AStoredSampleSetpointIsSavedWithinFourToForty) {
    struct Case {
        const char* typed;
        const char* message; // nullptr: saved
    };
    const Case cases[] = {
        {"3.9", "Please enter a number between 4 and 40."},
        {"40.1", "Please enter a number between 4 and 40."},
        {"4", nullptr},
        {"40", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EventPage row;
        row.Store(2.0f, EventSetTemperature, ActionSampleTemperature, 10.0f);
        row.Open();
        row.SelectRow(0);
        row.TypeParameter(IDC_EVENT_TEMPERATURE, c.typed);
        row.Add();
        CCorvanMirelExternalEvent stored;
        // Copies the row into stored and reports whether there is one at that index, so the checks
        // below do not read an event that was not filled.
        ASSERT_TRUE(row.page->WorkingTable().GetTableEntry(0, stored));
        EXPECT_EQ(stored.Action(), ActionSampleTemperature);
        EXPECT_EQ(row.page->WorkingTable().numberOfEntries, 1);
        if (c.message == nullptr) {
            EXPECT_EQ(row.BoxTexts(), Strings{});
            EXPECT_FLOAT_EQ(stored.Parameter(), std::stof(c.typed));
        } else {
            EXPECT_EQ(row.BoxTexts(), Strings{c.message});
            // A refused value leaves the row with the 10 it was stored with.
            EXPECT_FLOAT_EQ(stored.Parameter(), 10.0f);
        }
    }
}

// The row at the highest index goes first, then the single one left, so deleting is tried both
// where the selected index no longer exists afterwards and where the table becomes empty.
TEST_F(TimedEventsPageTest, DeletingTheLastAndTheOnlyRow) {
    Store(1.0f, EventSwitch1, ActionOn, 0.1f);
    Store(2.0f, EventSwitch2, ActionOff, 0.1f);
    Open();
    SelectRow(1);
    EXPECT_TRUE(::IsWindowEnabled(Item(IDC_EVENTS_DELETE)));
    Click(IDC_EVENTS_DELETE);
    EXPECT_EQ(Rows(), (Strings{"1.00|Switch 1|On|"}));
    EXPECT_EQ(page->WorkingTable().numberOfEntries, 1);
    SelectRow(0);
    Click(IDC_EVENTS_DELETE);
    EXPECT_EQ(Rows(), Strings{});
    EXPECT_EQ(page->WorkingTable().numberOfEntries, 0);
    // Clear depends on the table having rows, so it is disabled together with Delete once the last
    // row has gone.
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_EVENTS_CLEAR)));
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_EVENTS_DELETE)));
    EXPECT_EQ(BoxTexts(), Strings{});
}

// A list reports the change of a row's selection with the row's index, and that index may lie past
// the end of the table by the time the page handles it.
TEST_F(TimedEventsPageTest, ANotificationForTheDeletedLastRowLoadsNothing) {
    Store(1.0f, EventSwitch1, ActionOn, 0.1f);
    Store(2.0f, EventSwitch2, ActionOff, 0.1f);
    Open();
    SelectRow(1);
    Click(IDC_EVENTS_DELETE);
    // What the list reports when the row it names has gone from the table.
    NMLISTVIEW change;
    change.hdr.hwndFrom = Item(IDC_EVENTS_LIST);
    change.hdr.idFrom = IDC_EVENTS_LIST;
    change.hdr.code = LVN_ITEMCHANGED;
    // One row is left, at index 0, so index 1 names a row that is no longer in the table.
    change.iItem = 1;
    change.uOldState = LVIS_SELECTED;
    change.uChanged = LVIF_STATE;
    page->SendMessage(WM_NOTIFY, IDC_EVENTS_LIST, reinterpret_cast<LPARAM>(&change));
    // The field and the working event still hold the deleted row's time and kind. Had the page
    // loaded the remaining row, they would be 1.00 and Switch 1.
    EXPECT_EQ(Text(Item(IDC_EVENTS_TIME)), "2.00");
    EXPECT_EQ(page->WorkingEvent().Event(), EventSwitch2);
    EXPECT_EQ(Rows(), (Strings{"1.00|Switch 1|On|"}));
}

// Alert is not among the kinds in the combo, so the test starts from a dialog that has to be
// replaced, and then checks that the combo and the dialog both return to Switch 1.
TEST_F(TimedEventsPageTest, ClearEmptiesTheTableAndShowsSwitchOne) {
    Store(1.0f, EventAlert, ActionOn, 0.1f);
    Open();
    SelectRow(0);
    EXPECT_EQ(page->EventDialog()->GetTemplateId(), ResourceId(IDD_ALERT_EVENTS));
    Click(IDC_EVENTS_CLEAR);
    EXPECT_EQ(page->WorkingTable().numberOfEntries, 0);
    EXPECT_EQ(ShownKind(), "Switch 1");
    EXPECT_EQ(page->EventDialog()->GetTemplateId(), ResourceId(IDD_SWITCH_EVENTS));
}

TEST_F(TimedEventsPageTest, AStoredWidthOfZeroOrTwelveInANewAndInARefilledDialog) {
    struct Case {
        float stored;
        // Decides which of two paths fills the width: a dialog made for the row puts 0.01 in place
        // of a width outside 0.01 to 10, while a dialog that is already up shows the stored number
        // as it is.
        bool refilled; // the switch dialog is already shown when the row is selected
        const char* shown;
    };
    const Case cases[] = {
        {0.0f, false, "0.01"}, {12.0f, false, "0.01"}, {10.0f, false, "10"},
        {0.0f, true, "0"},     {12.0f, true, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.refilled ? " refilled" : " new"));
        EventPage row;
        row.Store(3.0f, EventSwitch1, ActionPulse, c.stored);
        row.Open();
        // Choosing another kind first removes the switch dialog that Open showed, so selecting the
        // row has to make a new one.
        if (!c.refilled)
            row.ChooseKind("Set Temperature");
        row.SelectRow(0);
        EXPECT_EQ(row.DialogText(IDC_EVENT_PULSE_WIDTH), c.shown);
        EXPECT_TRUE(::IsWindowEnabled(row.DialogItem(IDC_EVENT_PULSE_WIDTH)));
        row.Add();
        const Strings refused{"Please enter a number between 0.01 and 10."};
        // The refilled dialog shows 0 or 12, which Add refuses, whereas the new dialog's 0.01 or
        // 10 lies within the limits and is accepted without a box.
        EXPECT_EQ(row.BoxTexts(), c.refilled ? refused : Strings{});
    }
}

// The disabled width field is still read: On is stored together with the 2.5 it shows, so going
// back to a pulse later would find that width.
TEST_F(TimedEventsPageTest, ChoosingOnDisablesTheWidthAndAddStoresTheWidthRead) {
    Store(3.0f, EventSwitch1, ActionPulse, 2.5f);
    Open();
    SelectRow(0);
    EXPECT_EQ(DialogText(IDC_EVENT_PULSE_WIDTH), "2.5");
    ClickChoice(IDC_EVENT_CHOICE_1);
    EXPECT_FALSE(::IsWindowEnabled(DialogItem(IDC_EVENT_PULSE_WIDTH)));
    Add();
    CCorvanMirelExternalEvent stored;
    ASSERT_TRUE(page->WorkingTable().GetTableEntry(0, stored));
    EXPECT_EQ(stored.Action(), ActionOn);
    EXPECT_FLOAT_EQ(stored.Parameter(), 2.5f);
}

TEST_F(TimedEventsPageTest, ChoicesLoadAndStoreTheirActions) {
    struct Case {
        EventType kind;
        ActionType stored;
        UINT marked;  // 0: none
        UINT clicked; // 0: none
        ActionType saved;
    };
    // Without a click the stored action is usually kept, even one that no button stands for, as
    // with ActionNoChange. An alert's toggle is the exception: it is shown as the first choice and
    // saved as On. A solvent row holding On also marks the first choice.
    const Case cases[] = {
        {EventAlert, ActionToggle, IDC_EVENT_CHOICE_1, 0, ActionOn},
        {EventAlert, ActionPulse, IDC_EVENT_CHOICE_PULSE, 0, ActionPulse},
        {EventSwitch1, ActionNoChange, 0, 0, ActionNoChange},
        {EventSwitch3, ActionToggle, IDC_EVENT_CHOICE_3, 0, ActionToggle},
        {EventStreamSelect, ActionStreamPosition2, IDC_EVENT_CHOICE_2, IDC_EVENT_CHOICE_1,
         ActionStreamPosition1},
        {EventStreamSelect, ActionStreamPosition1, IDC_EVENT_CHOICE_1, IDC_EVENT_CHOICE_2,
         ActionStreamPosition2},
        {EventSolventSelect, ActionSolventA3, IDC_EVENT_CHOICE_3, 0, ActionSolventA3},
        {EventSolventSelect, ActionOn, IDC_EVENT_CHOICE_1, IDC_EVENT_CHOICE_2, ActionSolventA2},
        {EventVentValve, ActionVentToVent, IDC_EVENT_CHOICE_2, IDC_EVENT_CHOICE_1, ActionVentToSystem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.stored));
        EventPage row;
        row.Store(5.0f, c.kind, c.stored, 1.0f);
        row.Open();
        row.SelectRow(0);
        for (UINT id : {IDC_EVENT_CHOICE_1, IDC_EVENT_CHOICE_2, IDC_EVENT_CHOICE_3, IDC_EVENT_CHOICE_PULSE}) {
            // The dialogs do not all have the same choices, so an id the current one lacks is
            // skipped.
            if (row.DialogItem(id) != nullptr) {
                // With marked at 0 no id is equal to it, so every choice present has to be
                // unchecked.
                EXPECT_EQ(row.DialogChecked(id), id == c.marked) << id;
            }
        }
        if (c.clicked != 0)
            row.ClickChoice(c.clicked);
        // Time and kind are those just loaded from the row, so Add replaces the row at index 0 and
        // the result can be read back from there.
        row.Add();
        EXPECT_EQ(row.BoxTexts(), Strings{});
        CCorvanMirelExternalEvent stored;
        ASSERT_TRUE(row.page->WorkingTable().GetTableEntry(0, stored));
        EXPECT_EQ(stored.Action(), c.saved);
        EXPECT_EQ(stored.Event(), c.kind);
    }
}

// Switch 3 can be stored in a method but is not offered in the combo, so no kind is selected while
// the dialog still loads the row's Off as its second choice.
TEST_F(TimedEventsPageTest, ASwitchThreeRowShowsTheSwitchDialogAndNoKind) {
    Store(1.0f, EventSwitch3, ActionOff, 0.1f);
    Open();
    SelectRow(0);
    EXPECT_EQ(ShownKind(), "<none>");
    EXPECT_EQ(page->EventDialog()->GetTemplateId(), ResourceId(IDD_SWITCH_EVENTS));
    EXPECT_TRUE(DialogChecked(IDC_EVENT_CHOICE_2));
}

// Both directions are refused: adding the flush event again while its own row is in the table, and
// adding another kind beside it. Choosing another kind enables the time field again.
TEST_F(TimedEventsPageTest, AFlushPrimeRowStandsAloneAndDisablesTheTime) {
    Store(0.0f, EventFlushPrime, ActionFlushPrime, 0.1f);
    Open();
    SelectRow(0);
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_EVENTS_TIME)));
    Add();
    ChooseKind("Switch 2");
    EXPECT_TRUE(::IsWindowEnabled(Item(IDC_EVENTS_TIME)));
    TypeTime("5");
    Add();
    EXPECT_EQ(BoxTexts(), (Strings{"Wet Prime cannot be performed with any other event.",
                                   "Wet Prime cannot be performed with any other event."}));
    EXPECT_EQ(session.MessageBoxes().Last()->caption, "Event Table");
    EXPECT_EQ(page->WorkingTable().numberOfEntries, 1);
}

TEST_F(TimedEventsPageTest, AFlushPrimeEventCannotJoinATableOfOtherRows) {
    Store(1.0f, EventSwitch1, ActionOn, 0.1f);
    Store(5.0f, EventFlushPrime, ActionFlushPrime, 0.1f);
    Open();
    // The rule is applied when an event is added and not when a method is loaded, so a stored
    // table holding both is shown as it is.
    ASSERT_EQ(Rows(), (Strings{"1.00|Switch 1|On|", "5.00|Flush / Prime|Flush / Prime|"}));
    SelectRow(1);
    Click(IDC_EVENTS_DELETE); // the Flush / Prime event is still the one edited
    ASSERT_EQ(page->EventDialog()->GetTemplateId(), ResourceId(IDD_WET_PRIME));
    // The remaining row is an ordinary one, so the flush event still being edited may not go back
    // beside it.
    Add();
    EXPECT_EQ(BoxTexts(), Strings{"Wet Prime cannot be performed with any other event."});
    EXPECT_EQ(Rows(), (Strings{"1.00|Switch 1|On|"}));
}

// Enter is not tested here: the page, its view and its frame all leave Enter alone and no control of an
// event dialog acts on it, so swallowing it or not changes nothing a person sees in this host.
TEST_F(TimedEventsPageTest, TabStopsAtTheEndsOfAnEventDialog) {
    // The stops depend on what is enabled, so the test first has to pick the pulse choice, which
    // makes the width edit the last stop.
    Open();
    CEventDialog* dialog = page->EventDialog();
    EXPECT_EQ(dialog->FirstTabStop(), IDC_EVENT_CHOICE_1);
    ClickChoice(IDC_EVENT_CHOICE_PULSE); // enables the width edit
    // Tab on the last stop leaves the focus where it is and does not move on to the page's own
    // controls.
    ControlInput::PressKey(DialogItem(IDC_EVENT_PULSE_WIDTH), VK_TAB);
    EXPECT_EQ(::GetFocus(), DialogItem(IDC_EVENT_PULSE_WIDTH));
    EXPECT_EQ(dialog->LastTabStop(), IDC_EVENT_PULSE_WIDTH);
    // The same key with the last argument true goes backwards.
    ControlInput::PressKey(DialogItem(IDC_EVENT_PULSE_WIDTH), VK_TAB, true);
    // Checks that the focus is on some control of this dialog other than the width edit, without
    // fixing which choice receives it.
    EXPECT_EQ(::GetParent(::GetFocus()), dialog->m_hWnd); // back to the choices
    EXPECT_NE(::GetFocus(), DialogItem(IDC_EVENT_PULSE_WIDTH));
}

TEST_F(TimedEventsPageTest, TheTableGoesToTheMethodOnlyThroughTheDocumentExchange) {
    Open();
    // Saving writes the table only in effect when it differs: an untouched page may be saved
    // without marking the document modified.
    ASSERT_TRUE(page->SaveToDocument());
    EXPECT_FALSE(views.document->IsModified()) << "an unchanged table";
    TypeTime("1");
    Add();
    // After Add the new row is in the working table alone; the method still has no rows until the
    // next save.
    EXPECT_EQ(StoredTable().numberOfEntries, 0);
    EXPECT_FALSE(views.document->IsModified());
    ASSERT_TRUE(page->SaveToDocument());
    EXPECT_EQ(StoredTable().numberOfEntries, 1);
    EXPECT_TRUE(StoredTable() == page->WorkingTable());
    EXPECT_TRUE(views.document->IsModified());
}

TEST_F(TimedEventsPageTest, AnotherKindPutsTheEventsTimeBackIntoTheField) {
    Open();
    TypeTime("3");
    Add();
    TypeTime("7");
    // The 7 was typed but not added, so it is dropped in favour of the 3 that the working event
    // kept from the last Add.
    ChooseKind("Vent Valve");
    EXPECT_EQ(Text(Item(IDC_EVENTS_TIME)), "3.00");
}

TEST_F(TimedEventsPageTest, SelectingRowsLoadsTheLastNamedRow) {
    Store(1.0f, EventSwitch1, ActionOn, 0.1f);
    Store(2.0f, EventStreamSelect, ActionStreamPosition2, 0.1f);
    Store(3.0f, EventVentValve, ActionVentToVent, 0.1f);
    Open();
    SelectRow(0);
    // Moving the selection involves two rows, the one losing it and the one gaining it, and the
    // page must end up with the latter.
    SelectRow(2);
    EXPECT_EQ(ShownKind(), "Vent Valve");
    EXPECT_FLOAT_EQ(page->WorkingEvent().Time(), 3.0f);
    EXPECT_EQ(Text(Item(IDC_EVENTS_TIME)), "3.00");
    // Clicking away from all rows loads the row that lost the selection.
    SelectRow(1);
    // Here no row gains the selection, so row 1, which loses it, supplies the event, while Delete
    // is disabled because nothing is selected.
    ControlInput::ClickListBlank(Item(IDC_EVENTS_LIST));
    EXPECT_EQ(ShownKind(), "Stream Select");
    EXPECT_TRUE(DialogChecked(IDC_EVENT_CHOICE_2));
    EXPECT_FALSE(::IsWindowEnabled(Item(IDC_EVENTS_DELETE)));
}

// Exposes the page's dialog making, for a page without a window.
class WindowlessPage : public CPumpExternEventPage {
public:
    using CPumpExternEventPage::CreateEventDialog;
};

// Two separate causes give the same result: a known kind on a page that has no window to hold the
// dialog, and a text that names no kind. Each returns 0 and leaves the page without a dialog.
TEST_F(TimedEventsPageTest, ADialogThatCannotBeMadeOrAnUnknownKindIsRefused) {
    WindowlessPage windowless;
    EXPECT_EQ(windowless.CreateEventDialog("Switch 1"), 0);
    EXPECT_EQ(windowless.EventDialog(), nullptr);
    EXPECT_EQ(windowless.CreateEventDialog("Switch 9"), 0);
    EXPECT_EQ(windowless.EventDialog(), nullptr);
}

} // namespace
