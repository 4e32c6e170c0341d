// What every control with the string-list interface (the list box, the combo box) does alike: its
// items, their data, search, and the selection code sets, run once over each kind.
#include "ControlTest.h"
#include "platform/controls/CComboBox.h"
#include "platform/controls/CListBox.h"
#include "platform/controls/ControlMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Not in alphabetical order, so a sorted box must rearrange them.
const std::vector<std::string> kSolventNames = {"Water",       "Acetonitrile", "Methanol",
                                                "Isopropanol", "Hexane",       "Toluene"};
const std::vector<std::string> kEventNames = {"Switch 1", "Switch 2", "Set Temperature", "Stream Select",
                                              "Vent Valve"};

// Where the kinds differ: their styles, their codes and the names of the item-text calls.
template <class Box> struct StringListKind;

// The general template is only declared, so a box type without a specialisation of its own does
// not compile in these tests.
template <> struct StringListKind<CListBox> {
    static constexpr const char* name = "ListBox";
    // LBS_NOTIFY is on so that the tests expecting no notifications prove something: without it a
    // list box would stay silent whatever happened.
    static constexpr DWORD style = LBS_NOTIFY;
    static constexpr DWORD sortStyle = LBS_SORT;
    static constexpr int error = LB_ERR;
    static constexpr int okay = LB_OKAY;
    static void GetItemText(const CListBox& box, int index, CString& text) { box.GetText(index, text); }
    static int GetItemTextLength(const CListBox& box, int index) { return box.GetTextLen(index); }
};

template <> struct StringListKind<CComboBox> {
    static constexpr const char* name = "ComboBox";
    static constexpr DWORD style = CBS_DROPDOWNLIST;
    static constexpr DWORD sortStyle = CBS_SORT;
    static constexpr int error = CB_ERR;
    static constexpr int okay = CB_OKAY;
    static void GetItemText(const CComboBox& box, int index, CString& text) { box.GetLBText(index, text); }
    static int GetItemTextLength(const CComboBox& box, int index) { return box.GetLBTextLen(index); }
};

template <class Box> class StringListTest : public ControlTest {
protected:
    using Kind = StringListKind<Box>;

    // The kind's basic style is added here, so a test passes only what it needs on top, such as
    // the sort style or 0.
    void Make(DWORD style, const std::vector<std::string>& items) {
        ASSERT_TRUE(box.Create(kChild | Kind::style | style, CRect(10, 10, 130, 110), &host, 1011));
        for (const std::string& item : items)
            box.AddString(item.c_str());
        host.Clear();
    }
    // Reads the texts back by index, in the order the box holds them, through Kind because the two
    // classes name the text call differently.
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        for (int i = 0; i < box.GetCount(); ++i) {
            CString text;
            Kind::GetItemText(box, i, text);
            items.push_back(text.GetStdString());
        }
        return items;
    }

    Box box;
};

// GoogleTest calls GetName for each type, so results read StringListTest/ListBox rather than
// ending in a bare number.
struct KindName {
    template <class Box> static std::string GetName(int) { return StringListKind<Box>::name; }
};

using StringListKinds = ::testing::Types<CListBox, CComboBox>;
// Runs each TYPED_TEST below once per kind. The fixture's base depends on the type, so the tests
// must reach its members through this-> and its types through TestFixture.
TYPED_TEST_SUITE(StringListTest, StringListKinds, KindName);

TYPED_TEST(StringListTest, KeepsItemsAsAddedOrSortedWithoutRegardToCase) {
    this->Make(0, {"b", "C", "a", "B"});
    EXPECT_THAT(this->Items(), ElementsAre("b", "C", "a", "B"));
    // The window must go before the same box object can be created again, this time with the sort
    // style.
    this->box.DestroyWindow();

    this->Make(TestFixture::Kind::sortStyle, {"b", "C", "a", "B"});
    // "b" and "B" compare equal, and the one added first stays first.
    EXPECT_THAT(this->Items(), ElementsAre("a", "b", "B", "C"));
    // An insert puts the item where it is told, sorted or not.
    EXPECT_EQ(this->box.InsertString(0, "z"), 0);
    // The box has five items by now, so position 9 lies beyond the end and nothing is inserted.
    EXPECT_EQ(this->box.InsertString(9, "y"), TestFixture::Kind::error);
    EXPECT_EQ(this->Items().front(), "z");
}

TYPED_TEST(StringListTest, ItemDataBelongsToItsItemThroughInsertsAndDeletes) {
    using Kind = typename TestFixture::Kind;
    this->Make(Kind::sortStyle, kSolventNames);
    EXPECT_THAT(this->Items(),
                ElementsAre("Acetonitrile", "Hexane", "Isopropanol", "Methanol", "Toluene", "Water"));
    // In sorted order index 1 is "Hexane"; the checks below follow its value 42 as the index
    // changes.
    EXPECT_EQ(this->box.SetItemData(1, 42), Kind::okay);
    EXPECT_EQ(this->box.InsertString(0, "Ethanol"), 0);
    // "Ethanol" went in at the top, so "Hexane" moved from 1 to 2.
    EXPECT_EQ(this->box.GetItemData(2), 42u);
    // A sorted add before the item moves its data with it too.
    EXPECT_EQ(this->box.AddString("0"), 0);
    EXPECT_EQ(this->box.GetItemData(3), 42u);
    // DeleteString returns the number of items left: six solvents and two additions make 8, then
    // 7, then 6. With both additions gone, "Hexane" is back at 1.
    EXPECT_EQ(this->box.DeleteString(0), 7);
    EXPECT_EQ(this->box.DeleteString(0), 6);
    EXPECT_EQ(this->box.GetItemData(1), 42u);
}

TYPED_TEST(StringListTest, AnIndexPastTheItemsIsAnError) {
    using Kind = typename TestFixture::Kind;
    this->Make(0, kEventNames);
    EXPECT_EQ(Kind::GetItemTextLength(this->box, 9), Kind::error);
    // "Set Temperature" has 3 + 1 + 11 = 15 characters, with no terminator counted.
    EXPECT_EQ(Kind::GetItemTextLength(this->box, 2), 15);
    EXPECT_EQ(this->box.SetItemData(9, 1), Kind::error);
    // Item data is unsigned, so the error arrives as -1 converted to DWORD_PTR. An item whose own
    // data has that value could not be told from a failure.
    EXPECT_EQ(this->box.GetItemData(9), static_cast<DWORD_PTR>(Kind::error));
    EXPECT_EQ(this->box.InsertString(9, "x"), Kind::error);
    EXPECT_EQ(this->box.DeleteString(7), Kind::error);
    // None of the failed calls above may have added or removed an item.
    EXPECT_EQ(this->box.GetCount(), 5);
}

// One search and its expected index from FindString (prefix) and from FindStringExact (exact). An
// expected -1 means no match, which is the value of both LB_ERR and CB_ERR.
struct SearchCase {
    const char* name;
    // The search begins at the item after this one; -1 begins at the first item.
    int start;
    const char* text;
    int prefix;
    int exact;
};

// Indices refer to kEventNames. From start 0, "s" finds "Switch 2" at 1, because item 0 is looked
// at last. From start 3, "switch" tries item 4, wraps to the top and stops at 0. "switch 1" from
// start 0 passes items 1 to 4 and matches the start item itself. "Switch 10" finds nothing, since
// an item must begin with the whole search text and not the other way round.
const SearchCase kSearches[] = {
    {"WholeListFirstMatch", -1, "s", 0, -1},
    {"StartsAfterTheGivenItem", 0, "s", 1, -1},
    {"WrapsToTheTop", 3, "switch", 0, -1},
    {"EndsAtTheStartItem", 0, "switch 1", 0, 0},
    {"IgnoresCase", -1, "VENT", 4, -1},
    {"ExactIgnoresCase", -1, "stream select", 3, 3},
    {"LongerThanAnyItem", -1, "Switch 10", -1, -1},
    {"NoMatch", -1, "Alert", -1, -1},
    {"StartPastTheEndSearchesAll", 9, "Set", 2, -1},
};

TYPED_TEST(StringListTest, FindsByPrefixAndWholeTextWithoutRegardToCase) {
    this->Make(0, kEventNames);
    for (const SearchCase& search : kSearches) {
        // Adds the name of the row to a failure message, as all rows share the same two checks.
        SCOPED_TRACE(search.name);
        EXPECT_EQ(this->box.FindString(search.start, search.text), search.prefix);
        EXPECT_EQ(this->box.FindStringExact(search.start, search.text), search.exact);
    }
}

TYPED_TEST(StringListTest, CodeSelectsByIndexOrPrefixWithoutNotifying) {
    using Kind = typename TestFixture::Kind;
    this->Make(0, kEventNames);
    EXPECT_EQ(this->box.GetCurSel(), Kind::error);
    EXPECT_EQ(this->box.SetCurSel(1), 1);
    EXPECT_EQ(this->box.SelectString(-1, "set"), 2);
    EXPECT_EQ(this->box.GetCurSel(), 2);
    // A search without a match leaves the selection alone, unlike SetCurSel with a bad index
    // further down.
    EXPECT_EQ(this->box.SelectString(-1, "Alert"), Kind::error);
    EXPECT_EQ(this->box.GetCurSel(), 2);
    // Clearing the selection with -1 returns the error value although it does what was asked.
    EXPECT_EQ(this->box.SetCurSel(-1), Kind::error);
    EXPECT_EQ(this->box.GetCurSel(), Kind::error);
    EXPECT_EQ(this->box.SetCurSel(3), 3);
    // An index past the end also clears the selection, so item 3 does not stay selected.
    EXPECT_EQ(this->box.SetCurSel(99), Kind::error);
    EXPECT_EQ(this->box.GetCurSel(), Kind::error);
    EXPECT_THAT(this->host.Codes(), IsEmpty());
}

TYPED_TEST(StringListTest, TheSelectionStaysWithItsItemUntilTheItemGoes) {
    using Kind = typename TestFixture::Kind;
    this->Make(0, kEventNames);
    this->box.SetCurSel(2);
    this->box.InsertString(0, "Alert");
    EXPECT_EQ(this->box.GetCurSel(), 3);
    EXPECT_EQ(this->box.DeleteString(0), 5);
    EXPECT_EQ(this->box.GetCurSel(), 2);
    // This deletes the selected item itself. The selection is dropped and does not pass to the
    // item that takes its place.
    this->box.DeleteString(2);
    EXPECT_EQ(this->box.GetCurSel(), Kind::error);
    this->box.SetCurSel(1);
    this->box.ResetContent();
    EXPECT_EQ(this->box.GetCount(), 0);
    EXPECT_EQ(this->box.GetCurSel(), Kind::error);
    EXPECT_THAT(this->host.Codes(), IsEmpty());
}

} // namespace
