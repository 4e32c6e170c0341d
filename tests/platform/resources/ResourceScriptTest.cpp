/*
 * Checks the resource script parser against a script on disk and against many small scripts held
 * in memory. The fixture parses test.rc for each test and looks at its dialogs, menus, strings,
 * pictures and toolbar. ParseText feeds inline scripts, with an optional ids.h, to the tests of
 * style arithmetic, include rules and error messages. Two parameterised suites cover malformed
 * input and deep nesting, where the exact message with its file and line is part of what is
 * checked.
 */
#include "platform/resources/ResourceScript.h"

#include "data/test_ids.h"
#include "platform/resources/DirectoryResourceFiles.h"
#include "platform/resources/MemoryResourceFiles.h"
#include "platform/resources/ResourceScriptError.h"
#include "platform/resources/WindowStyles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The style bits shared by every row of the control table below; the rows add what is particular
// to their kind.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

ResourceScript ParseTestScript() {
    return ResourceScript::Parse("test.rc", DirectoryResourceFiles(RESOURCES_TEST_DATA));
}

// The header is added even when it is empty, but it has no effect unless the script includes
// "ids.h". Errors therefore name t.rc or ids.h, depending on where the fault was written.
ResourceScript ParseText(const std::string& script, const std::string& header = "") {
    MemoryResourceFiles files;
    files.Add("t.rc", script);
    files.Add("ids.h", header);
    return ResourceScript::Parse("t.rc", files);
}

// `everything` refers into `script`, so `script` has to be declared first and outlive it. The
// dialog is dereferenced without a check: if test.rc lost IDD_EVERYTHING, the tests of this
// fixture would break while being set up.
class ResourceScriptTest : public ::testing::Test {
protected:
    const ResourceScript script = ParseTestScript();
    const DialogTemplate& everything = *script.FindDialog(IDD_EVERYTHING);
};

TEST_F(ResourceScriptTest, ReadsTheDialogHeader) {
    EXPECT_TRUE(everything.extended);
    EXPECT_EQ(everything.rect, (TemplateRect{0, 0, 310, 151}));
    EXPECT_EQ(everything.style, DS_SETFONT | WS_CHILD | WS_DISABLED);
    EXPECT_EQ(everything.exStyle, WS_EX_CONTROLPARENT);
    EXPECT_EQ(everything.caption, "Everything");
    ASSERT_TRUE(everything.font);
    EXPECT_EQ(*everything.font, (DialogTemplate::Font{8, "MS Sans Serif", 0, false, 1}));
}

// One row of the table of expected controls, compared field by field with the parsed control at
// the same position.
struct ExpectedControl {
    UINT id;
    ControlKind kind;
    const char* className;
    const char* text;
    DWORD style;
    TemplateRect rect;
};

// The table follows the order of the statements in the script, since that order is the tab order.
// A control added to the dialog in test.rc needs a row at the same place here.
TEST_F(ResourceScriptTest, ReadsEveryControlKindInTabOrder) {
    // The first two rows both carry this id, so it cannot tell them apart; their position does.
    const UINT none = ControlTemplate::kNoId;
    const ExpectedControl expected[] = {
        {none, ControlKind::Button, "Button", "Solvents", kChild | BS_GROUPBOX, {4, 4, 150, 80}},
        {none,
         ControlKind::Static,
         "Static",
         "Flow (ul\\min) :",
         kChild | SS_LEFT | WS_GROUP,
         {10, 16, 50, 8}},
        {IDC_COLUMN_LABEL,
         ControlKind::Static,
         "Static",
         "Column (°C) :",
         kChild | SS_RIGHT | WS_GROUP,
         {10, 28, 50, 8}},
        {IDC_CENTRED, ControlKind::Static, "Static", "Centred", kChild | SS_CENTER, {10, 40, 50, 8}},
        {IDC_FLOW,
         ControlKind::Edit,
         "Edit",
         "",
         kChild | ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
         {64, 14, 40, 12}},
        {IDC_SWITCH,
         ControlKind::ComboBox,
         "ComboBox",
         "",
         kChild | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP,
         {64, 28, 60, 60}},
        {IDC_LIST, ControlKind::ListBox, "ListBox", "", kChild | LBS_NOTIFY | LBS_SORT, {64, 44, 60, 30}},
        {IDC_ADD,
         ControlKind::Button,
         "Button",
         "&Add",
         kChild | BS_PUSHBUTTON | WS_TABSTOP,
         {160, 4, 40, 14}},
        {1, ControlKind::Button, "Button", "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, {160, 20, 40, 14}},
        {IDC_MANUAL,
         ControlKind::Button,
         "Button",
         "Manual",
         kChild | BS_CHECKBOX | WS_TABSTOP,
         {160, 36, 60, 10}},
        {IDC_SYNC,
         ControlKind::Button,
         "Button",
         "Pump S&ynchronisation",
         kChild | BS_AUTOCHECKBOX | WS_TABSTOP,
         {160, 48, 80, 10}},
        {IDC_MANUAL_RADIO,
         ControlKind::Button,
         "Button",
         "Manual radio",
         kChild | BS_RADIOBUTTON,
         {160, 60, 60, 10}},
        {IDC_A1,
         ControlKind::Button,
         "Button",
         "Solvent Select A&1",
         kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
         {160, 72, 80, 10}},
        {IDC_A2,
         ControlKind::Button,
         "Button",
         "Solvent Select A&2",
         kChild | BS_AUTORADIOBUTTON,
         {160, 84, 80, 10}},
        {IDC_ICON, ControlKind::Static, "Static", "IDI_APPLICATION_ICON", kChild | SS_ICON, {250, 4, 0, 0}},
        {IDC_PICTURE, ControlKind::Static, "Static", "#104", kChild | SS_BITMAP, {250, 30, 20, 20}},
        {IDC_TABLE,
         ControlKind::ListView,
         "SysListView32",
         "",
         kChild | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP,
         {4, 90, 200, 50}},
        {IDC_TABS, ControlKind::TabControl, "SysTabControl32", "Tab", kChild, {210, 90, 90, 50}},
        {IDC_SPIN,
         ControlKind::UpDown,
         "msctls_updown32",
         "",
         kChild | UDS_ARROWKEYS | UDS_SETBUDDYINT,
         {105, 14, 10, 12}},
        {IDC_VALUE,
         ControlKind::Button,
         "Button",
         "Value",
         kChild | BS_OWNERDRAW | WS_DISABLED,
         {250, 60, 59, 12}},
        {IDC_LAMP,
         ControlKind::Embedded,
         "{9F9D62F4-6526-11CF-AB7B-00AA006A97D3}",
         "",
         kChild | WS_TABSTOP,
         {250, 76, 50, 12}},
        {IDC_TEXT,
         ControlKind::Embedded,
         "{4439D154-E9FC-11CF-B526-00AA006A97D3}",
         "",
         kChild | WS_TABSTOP,
         {250, 90, 50, 12}},
        {IDC_SCROLL, ControlKind::ScrollBar, "ScrollBar", "", kChild, {4, 142, 100, 8}},
    };
    // Stops the test on a different count, because the loop indexes both lists by the same number
    // and would run past the end of the shorter one.
    ASSERT_EQ(everything.controls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // Adds the position and text of the control to a failure, which would otherwise give just
        // the loop's line.
        SCOPED_TRACE("control " + std::to_string(i) + ": " + expected[i].text);
        const ControlTemplate& control = everything.controls[i];
        EXPECT_EQ(control.id, expected[i].id);
        EXPECT_EQ(control.kind, expected[i].kind);
        EXPECT_EQ(control.className, expected[i].className);
        EXPECT_EQ(control.text, expected[i].text);
        EXPECT_EQ(control.style, expected[i].style);
        EXPECT_EQ(control.rect, expected[i].rect);
    }
    EXPECT_EQ(everything.FindControl(IDC_TEXT)->exStyle, WS_EX_STATICEDGE);
    EXPECT_EQ(everything.FindControl(IDC_LAMP)->embeddedClassId, "{9F9D62F4-6526-11CF-AB7B-00AA006A97D3}");
    // An ordinary control leaves the class id empty; it is filled for embedded controls, where it
    // repeats the class name.
    EXPECT_TRUE(everything.FindControl(IDC_FLOW)->embeddedClassId.empty());
}

// The data stands in the script apart from the dialog and is joined to the controls by their ids.
// A property can be looked up by its number or by its name, in any case, and the expected values
// are built with the width each is stored in: 16 bits for the font size, 32 bits for the colour.
TEST_F(ResourceScriptTest, AttachesInitialDataToItsControls) {
    const ControlTemplate& lamp = *everything.FindControl(IDC_LAMP);
    ASSERT_EQ(lamp.properties.size(), 5u);
    EXPECT_EQ(lamp.FindProperty(-518)->value, PropertyValue(std::string("Running")));
    EXPECT_EQ(lamp.FindProperty("fontname")->value, PropertyValue(std::string("MS Sans Serif")));
    EXPECT_EQ(lamp.FindProperty("FontSize")->value, PropertyValue(std::int16_t{8}));
    EXPECT_EQ(lamp.FindProperty(-513)->value, PropertyValue(std::int32_t{0x00FF00}));
    EXPECT_EQ(lamp.FindProperty("Enabled")->value, PropertyValue(true));
    // A property that was not set gives null rather than a default value.
    EXPECT_EQ(lamp.FindProperty(-520), nullptr);
    EXPECT_EQ(everything.FindControl(IDC_TEXT)->FindProperty(-518)->value,
              PropertyValue(std::string("         0.0")));
    EXPECT_THAT(everything.FindControl(IDC_SWITCH)->items, ::testing::ElementsAre("On", "Off", "No Change"));
}

TEST_F(ResourceScriptTest, FindsDialogsByNumberOrByNameInAnyCase) {
    const DialogTemplate* child = script.FindDialog(IDD_SWITCH_EVENTS);
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->extended);
    EXPECT_EQ(child->style, WS_CHILD | DS_SETFONT);
    EXPECT_EQ(child->controls.at(0).id, static_cast<UINT>(IDC_ON));

    const DialogTemplate* page = script.FindDialog("CORVANMIREL_SOLVENTSTATUSPAGE_BINARY");
    ASSERT_NE(page, nullptr);
    // Compares addresses: both spellings have to lead to the same dialog, not to two equal copies.
    EXPECT_EQ(page, script.FindDialog("CorvanMirel_SolventStatusPage_Binary"));
    EXPECT_EQ(page->style, WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION);
    EXPECT_EQ(page->controls.at(0).id, ControlTemplate::kNoId);
    // A name made of '#' and digits stands for the number, so "#728" finds the dialog that was
    // looked up by its numeric constant above.
    EXPECT_EQ(script.FindDialog("#728"), child);
}

TEST_F(ResourceScriptTest, UnknownResourcesAreNotFound) {
    EXPECT_EQ(script.FindDialog("NoSuchDialog"), nullptr);
    EXPECT_EQ(script.FindDialog(9999), nullptr);
    EXPECT_EQ(script.FindMenu("NoSuchMenu"), nullptr);
    // This and the next two lines ask for ids that exist, but as another kind of resource. The
    // parser keeps the kinds apart, so a menu's id finds no toolbar and a cursor's id finds no
    // bitmap.
    EXPECT_EQ(script.FindToolbar(IDR_MAINMENU), nullptr);
    EXPECT_EQ(script.FindBitmap(IDC_DRAG), nullptr);
    EXPECT_EQ(script.FindCursor(IDB_PICTURE), nullptr);
    EXPECT_EQ(script.FindString(1), std::nullopt);
    EXPECT_EQ(everything.FindControl(4242), nullptr);
    EXPECT_EQ(script.FindSymbol("IDC_NOPE"), std::nullopt);
}

TEST_F(ResourceScriptTest, ReadsMenuTrees) {
    const MenuTemplate& menu = *script.FindMenu(IDR_MAINMENU);
    ASSERT_EQ(menu.items.size(), 6u);
    EXPECT_EQ(menu.items[0].text, "&Flow On");
    EXPECT_EQ(menu.items[0].id, static_cast<UINT>(ID_FLOW_ON));
    EXPECT_TRUE(menu.items[1].checked);
    EXPECT_FALSE(menu.items[1].grayed);
    EXPECT_TRUE(menu.items[2].separator);
    EXPECT_TRUE(menu.items[3].grayed);
    const MenuTemplate::Item& tools = menu.items[4];
    EXPECT_TRUE(tools.popup);
    EXPECT_EQ(tools.text, "&Tools");
    ASSERT_EQ(tools.children.size(), 3u);
    EXPECT_TRUE(tools.children[1].separator);
    EXPECT_EQ(menu.FindItem(ID_DIAGNOSTICS)->text, "&Diagnostics");
    // FindItem returns the item inside the tree itself, so its address matches the sixth item of
    // the menu.
    EXPECT_EQ(menu.FindItem(ID_LOAD_METHOD), &menu.items[5]);

    const MenuTemplate& extended = *script.FindMenu(IDR_EXTENDEDMENU);
    EXPECT_TRUE(extended.extended);
    // The extended menu has a popup as its first entry, so the flags are read from that popup's
    // children.
    const auto& items = extended.items.at(0).children;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0].checked);
    EXPECT_TRUE(items[1].separator);
    EXPECT_TRUE(items[2].grayed);
}

// The expected texts are C++ literals, so \n, \t and \" here mean the real characters the parser
// has to produce from the escapes in the script.
TEST_F(ResourceScriptTest, ReadsStringsWithTheirEscapes) {
    EXPECT_EQ(script.FindString(ID_LOAD_METHOD), "Load the currently saved method\nLoad method");
    EXPECT_EQ(script.FindString(ID_FLOW_ON), "Start or Stop the pump pumping\nStart or Stop pumping");
    EXPECT_EQ(script.FindString(49422), "Retention Time");
    EXPECT_EQ(script.FindString(49423), "Say \"LC\"\tPressure");
    EXPECT_EQ(script.FindString(49424), "Flow Rate");
}

TEST_F(ResourceScriptTest, ReadsPicturesToolbarsAndIds) {
    EXPECT_EQ(script.FindBitmap(IDB_PICTURE)->path, "res/picture.bmp");
    EXPECT_EQ(script.FindBitmap("tavrintoolbar")->path, "res/picture.bmp");
    EXPECT_EQ(script.FindCursor(IDC_DRAG)->path, "res/drag.cur");
    // The control's text is "#104", which as a resource id means the number 104. It has to lead to
    // the very bitmap that IDB_PICTURE names.
    EXPECT_EQ(script.FindBitmap(ResourceId(everything.FindControl(IDC_PICTURE)->text)),
              script.FindBitmap(IDB_PICTURE));
    const ToolbarTemplate& toolbar = *script.FindToolbar("TavrinToolBar");
    EXPECT_EQ(toolbar.buttonWidth, 16);
    EXPECT_EQ(toolbar.buttonHeight, 15);
    // Separators keep their place in the list as a special value, so the index of a button counts
    // the separators before it.
    EXPECT_THAT(toolbar.buttons, ::testing::ElementsAre(ToolbarTemplate::kSeparator, ID_FLOW_ON, ID_LAMP_ON,
                                                        ToolbarTemplate::kSeparator, ID_RUN_METHOD));
    EXPECT_EQ(script.FindSymbol("IDC_SWITCH"), IDC_SWITCH);
    EXPECT_EQ(script.FindSymbol("IDC_FLOW"), IDC_FLOW);
    // The script itself comes first, followed by the header it includes.
    EXPECT_THAT(script.SourceFiles(), ::testing::ElementsAre("test.rc", "test_ids.h"));
}

// Styles are worked out from left to right, starting for a control from the defaults of its kind.
// The push button starts as a visible child with a tab stop; the two NOT terms take WS_VISIBLE and
// WS_TABSTOP away again and BS_FLAT is added.
TEST(ResourceScriptStyles, NotClearsBitsSetBeforeIt) {
    const ResourceScript script =
        ParseText("D DIALOG 0, 0, 10, 10\nSTYLE WS_CHILD | WS_VISIBLE | NOT WS_VISIBLE\n"
                  "BEGIN\n"
                  "  PUSHBUTTON \"A\", 1, 0, 0, 1, 1, NOT WS_VISIBLE | NOT WS_TABSTOP | BS_FLAT\n"
                  "  CONTROL \"B\", 2, \"Edit\", (ES_RIGHT + 1) | ~0xFFFFFFFE, -1, -2, 1, 1\n"
                  "END\n");
    const DialogTemplate& dialog = *script.FindDialog("d");
    EXPECT_EQ(dialog.style, WS_CHILD);
    EXPECT_EQ(dialog.controls[0].style, WS_CHILD | BS_PUSHBUTTON | BS_FLAT);
    // The complement has to be taken in 32 bits: ~0xFFFFFFFE is then 1. Taken in 64 bits it would
    // also set the whole upper half.
    EXPECT_EQ(dialog.controls[1].style, kChild | (ES_RIGHT + 1) | 1);
    EXPECT_EQ(dialog.controls[1].rect, (TemplateRect{-1, -2, 1, 1}));
}

// The combo box types are numbers and not separate flags: CBS_SIMPLE is 1, CBS_DROPDOWN is 2 and
// CBS_DROPDOWNLIST is 3. If the default 1 were merely combined with a stated 2, the result would
// be 3, a different type, so a stated type has to replace the default.
TEST(ResourceScriptStyles, ComboBoxTypeInTheStyleReplacesTheDefaultType) {
    const ResourceScript script = ParseText("D DIALOG 0, 0, 10, 10\n"
                                            "BEGIN\n"
                                            "  COMBOBOX 1, 0, 0, 1, 1\n"
                                            "  COMBOBOX 2, 0, 0, 1, 1, CBS_DROPDOWN | WS_VSCROLL\n"
                                            "  COMBOBOX 3, 0, 0, 1, 1, CBS_DROPDOWNLIST | CBS_SORT\n"
                                            "  COMBOBOX 4, 0, 0, 1, 1, WS_VSCROLL\n"
                                            "END\n");
    const DialogTemplate& dialog = *script.FindDialog("d");
    // CBS_DROPDOWNLIST has both type bits set, so it serves as the mask that cuts the type out of
    // the style.
    const auto type = [&](std::size_t i) { return dialog.controls[i].style & CBS_DROPDOWNLIST; };
    EXPECT_EQ(type(0), CBS_SIMPLE);
    EXPECT_EQ(type(1), CBS_DROPDOWN);
    EXPECT_EQ(type(2), CBS_DROPDOWNLIST);
    // WS_VSCROLL says nothing about the type, so the default type stays.
    EXPECT_EQ(type(3), CBS_SIMPLE);
    // Replacing the type must leave the other default bits in place.
    EXPECT_NE(dialog.controls[1].style & WS_TABSTOP, 0u);
}

// A script that must be refused, the contents of ids.h for it, and the full message expected.
struct BadScript {
    const char* script;
    const char* header;
    const char* error;
};

// GoogleTest finds this by argument lookup and prints the message to identify a case, instead of
// the raw pointers of the struct.
void PrintTo(const BadScript& bad, std::ostream* out) {
    *out << bad.error;
}

class ResourceScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ResourceScriptErrors, NameFileLineAndWhatWasExpected) {
    try {
        ParseText(GetParam().script, GetParam().header);
        // Reached when the script was accepted. FAIL returns from the test, so the script is
        // reported along with the failure.
        FAIL() << "no error for:\n" << GetParam().script;
    } catch (const ResourceScriptError& error) {
        EXPECT_STREQ(error.what(), GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceScriptErrors,
    ::testing::Values(
        BadScript{"D DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"A\", 1 2, 3, 4, 5\nEND\n", "",
                  "t.rc:3: expected ',' after control id"},
        BadScript{"#include \"ids.h\"\nD DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT IDC_NOPE, 1, 2, 3, 4\nEND\n",
                  "inline constexpr int IDC_YES = 1;\n", "t.rc:4: unknown name 'IDC_NOPE'"},
        BadScript{"#include \"ids.h\"\n", "// ids\ninline constexpr int IDC_A = 1;\nint IDC_B = 2;\n",
                  "ids.h:3: a constant definition needs constexpr: 'inline constexpr int NAME = value;'"},
        BadScript{"#include \"ids.h\"\n", "inline constexpr int IDC_A 1;\n",
                  "ids.h:1: expected 'type NAME = value;' in a constant definition"},
        BadScript{"#include \"ids.h\"\n", "inline constexpr int IDC_A = 1\n#define X 2\n",
                  "ids.h:1: expected ';' after the value of 'IDC_A'"},
        BadScript{"#include \"missing.h\"\n", "", "t.rc:1: cannot read included file 'missing.h'"},
        BadScript{"#include <windows.h>\n#include <stdio.h>\n", "",
                  "t.rc:2: unknown system header <stdio.h>"},
        BadScript{"#include <windows.h\n", "", "t.rc:1: expected #include \"file\""},
        BadScript{"#include \"windows.h>\n", "", "t.rc:1: expected #include \"file\""},
        BadScript{"STRINGTABLE\nBEGIN\n  1 TEXT(\"one\"\nEND\n", "",
                  "t.rc:3: expected a string after string id 1"},
        BadScript{"\n#include \"../ids.h\"\n", "",
                  "t.rc:2: included file '../ids.h' must be a relative path inside the script's folder"},
        BadScript{"#ifdef X\n#endif\n", "",
                  "t.rc:1: conditional sections (#ifdef) are not supported; use #pragma once in headers"},
        BadScript{"#define F(x) x\n", "", "t.rc:1: macros with parameters are not supported"},
        BadScript{"S STRINGTABLE\n", "", "t.rc:1: unknown resource type 'STRINGTABLE'"},
        BadScript{"STRINGTABLE\nBEGIN\n  1 \"one\n", "", "t.rc:3: unterminated string"},
        BadScript{"STRINGTABLE\nBEGIN\n  1 \"one\"\n  1 \"again\"\nEND\n", "",
                  "t.rc:4: duplicate string id 1"},
        BadScript{"STRINGTABLE\nBEGIN\n  1 \"one\"\n", "", "t.rc:4: expected END before the end of the file"},
        BadScript{"D DIALOG 0, 0, 10, 10\nBEGIN\nEND\nd DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n", "",
                  "t.rc:4: duplicate dialog 'd'"},
        BadScript{"D DIALOG 0, 0, 10, 10\nBEGIN\n  BUTTON \"A\", 1, 2, 3, 4, 5\nEND\n", "",
                  "t.rc:3: unknown control statement 'BUTTON'"},
        BadScript{"D DIALOG 0, 0, 10\nBEGIN\nEND\n", "", "t.rc:1: expected ',' after the dialog's width"},
        BadScript{"D DIALOG 0, 0, 10, 10 BEGIN\n  LTEXT \"A\", 010, 1, 2, 3, 4\nEND\n", "",
                  "t.rc:2: numbers must not start with 0 (octal is not supported)"},
        BadScript{"D DIALOG 0, 0, 10, 10 BEGIN\n  LTEXT \"A\", 70000, 1, 2, 3, 4\nEND\n", "",
                  "t.rc:2: id 70000 is out of range (-32768 to 65535)"},
        BadScript{"M MENU\nBEGIN\n  MENUITEM \"&Open\" 5\nEND\n", "",
                  "t.rc:3: expected ',' after the menu item text"},
        BadScript{"B BITMAP \"/etc/passwd\"\n", "",
                  "t.rc:1: file '/etc/passwd' must be a relative path inside the script's folder"},
        BadScript{"B BITMAP \"res/../../x.bmp\"\n", "",
                  "t.rc:1: file 'res/../../x.bmp' must be a relative path inside the script's folder"},
        BadScript{"B BITMAP picture\n", "", "t.rc:1: expected a file name in quotes after bitmap"},
        BadScript{"T TOOLBAR 16, 15\nBEGIN\n  BUTTON 1\n  SPACE\nEND\n", "",
                  "t.rc:4: expected BUTTON, SEPARATOR or END in the toolbar, found 'SPACE'"},
        BadScript{"D DIALOG 0, 0, 10, 10 BEGIN\n  LTEXT \"A\", 5, 1, 2, 3, 4\nEND\n"
                  "D DLGINIT\nBEGIN\n  5, -518, TEXT \"x\"\n  6, -518, TEXT \"y\"\nEND\n",
                  "", "t.rc:7: dialog 'D' has no control 6"},
        BadScript{"E DLGINIT\nBEGIN\n  5, ITEMS \"a\"\nEND\n", "", "t.rc:3: DLGINIT for unknown dialog 'E'"},
        BadScript{"D DIALOG 0, 0, 10, 10 BEGIN\n  LTEXT \"A\", 5, 1, 2, 3, 4\nEND\n"
                  "D DLGINIT\nBEGIN\n  5, -518, I2 70000\nEND\n",
                  "", "t.rc:6: value 70000 does not fit I2"},
        BadScript{"D DLGINIT\nBEGIN\n  5, -518, REAL 1\nEND\n", "",
                  "t.rc:3: expected a value type (I2, I4, BOOL or TEXT)"},
        BadScript{"/* never closed\n\n", "", "t.rc:1: unterminated comment"},
        BadScript{"D DIALOG 0, 0, 10, 10 BEGIN\n  LTEXT \"A\" @ 1\nEND\n", "",
                  "t.rc:2: unexpected character '@'"},
        BadScript{"#include \"ids.h\"\n", "#define A 0x40000000\n#define B A + A\n#define C B + B\n",
                  "ids.h:3: value 4294967296 is out of range (-2147483648 to 4294967295)"},
        BadScript{"#include \"ids.h\"\n",
                  "inline constexpr int A = 0xFFFFFFFF;\ninline constexpr int B = 1 - A - A;\n",
                  "ids.h:2: value -4294967294 is out of range (-2147483648 to 4294967295)"},
        BadScript{"STRINGTABLE\nBEGIN\n  -0xFFFFFFFF \"x\"\nEND\n", "",
                  "t.rc:3: value -4294967295 is out of range (-2147483648 to 4294967295)"}));

// The accepted range runs from the smallest signed to the largest unsigned 32-bit number. HIGH is
// 2147483647 + 2147483648 = 4294967295, its upper end. BACK goes through HIGH - HIGH = 0 to LOW,
// so no step leaves the range. The results are compared as 64-bit numbers, since neither 32-bit
// type holds both ends.
TEST(ResourceScriptValues, ConstantsSpanThe32BitRangeSignedOrUnsigned) {
    const ResourceScript script =
        ParseText("#include \"ids.h\"\n", "inline constexpr int LOW = -2147483648;\n"
                                          "inline constexpr int HIGH = 0x7FFFFFFF + 0x80000000;\n"
                                          "#define BACK HIGH - HIGH + LOW\n");
    EXPECT_EQ(script.FindSymbol("LOW"), -2147483648LL);
    EXPECT_EQ(script.FindSymbol("HIGH"), 4294967295LL);
    EXPECT_EQ(script.FindSymbol("BACK"), -2147483648LL);
}

// Reserves the full size first, because the nesting tests ask for 100000 copies.
std::string Repeated(std::string_view text, std::size_t count) {
    std::string repeated;
    repeated.reserve(text.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

// Each way a script nests: `open` repeated, then `core`, then `close` repeated, all on one line.
struct Nesting {
    // Also becomes part of the test's name, so it may hold just letters, digits and underscores.
    const char* name;
    const char* file; // where the nesting is written: t.rc, or ids.h which t.rc includes
    const char* before;
    const char* open;
    const char* core;
    const char* close;
    const char* after;
    // Kept as text because it is pasted between the colons of the expected message.
    const char* line; // the line the error names
};

void PrintTo(const Nesting& nesting, std::ostream* out) {
    *out << nesting.name;
}

// With "(" and ")" around 7, a depth of 2 gives "((7))". When the nesting belongs in the header,
// the text becomes ids.h, and a small t.rc uses the constant DEEP as a string id. Either way the
// value ends up where a successful parse can be checked.
ResourceScript ParseNested(const Nesting& nesting, std::size_t depth) {
    const std::string nested = std::string(nesting.before) + Repeated(nesting.open, depth) + nesting.core +
                               Repeated(nesting.close, depth) + nesting.after;
    const bool inHeader = std::string_view(nesting.file) == "ids.h";
    return ParseText(inHeader ? "#include \"ids.h\"\nSTRINGTABLE BEGIN DEEP \"x\" END\n" : nested,
                     inHeader ? nested : "");
}

class ResourceScriptNesting : public ::testing::TestWithParam<Nesting> {};

// Guards against a nesting limit set so low that it refuses plausible scripts.
TEST_P(ResourceScriptNesting, ReasonableDepthsParse) {
    const ResourceScript script = ParseNested(GetParam(), 30);
    // The popup case is the one that defines menu M. It is checked by stepping down 30 popups to
    // the item with id 7.
    if (const MenuTemplate* menu = script.FindMenu("M")) {
        const std::vector<MenuTemplate::Item>* items = &menu->items;
        for (int level = 0; level < 30; ++level)
            items = &items->at(0).children;
        EXPECT_EQ(items->at(0).id, 7u);
    } else {
        // The other cases are written so that their expression gives 7 at whatever depth. The
        // signs and complements come in pairs that cancel out, and the nested RGB calls of zeros
        // add 0 to the 7.
        EXPECT_EQ(script.FindString(7), "x");
    }
}

// At this depth a parser that calls itself for each level without a limit could use up the stack
// and take the whole test program down. The nesting is on one line, so the expected line is known
// without knowing at which level the parser gives up.
TEST_P(ResourceScriptNesting, TooDeepIsAnErrorNotACrash) {
    try {
        ParseNested(GetParam(), 100000);
        FAIL() << "no error";
    } catch (const ResourceScriptError& error) {
        EXPECT_EQ(error.what(), std::string(GetParam().file) + ":" + GetParam().line + ": nested too deeply");
    }
}

// The last argument names the cases after their nesting, so a failure reads "popups" or "define"
// instead of a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceScriptNesting,
    ::testing::Values(
        Nesting{"parentheses", "t.rc", "STRINGTABLE\nBEGIN ", "(", "7", ")", " \"x\"\nEND\n", "2"},
        Nesting{"negations", "t.rc", "STRINGTABLE\nBEGIN ", "- -", "7", "", " \"x\"\nEND\n", "2"},
        Nesting{"complements", "t.rc", "STRINGTABLE\nBEGIN ", "~~", "7", "", " \"x\"\nEND\n", "2"},
        Nesting{"colours", "t.rc", "STRINGTABLE\nBEGIN 7 + ", "RGB(", "0", ", 0, 0)", " \"x\"\nEND\n", "2"},
        Nesting{"define", "ids.h", "#define DEEP ", "(", "7", ")", "\n", "1"},
        Nesting{"popups", "t.rc", "M MENU\n", "BEGIN POPUP \"p\" ", "BEGIN MENUITEM \"i\", 7 END", " END",
                "\n", "2"}),
    [](const ::testing::TestParamInfo<Nesting>& info) { return std::string(info.param.name); });

// A dialog as a resource editor writes it: system headers first, TEXT() around some texts.
TEST(ResourceScriptFiles, KnowsTheSystemHeadersWithoutReadingThem) {
    // The file set holds just t.rc and ids.h, so the system headers have to be recognised by name,
    // in any case and with either kind of brackets. IDC_STATIC and IDOK are not defined in ids.h,
    // so the parser has to know them itself.
    const ResourceScript script = ParseText("#include <windows.h>\n"
                                            "#include <WinRes.h>\n"
                                            "#include \"afxres.h\"\n"
                                            "#include <commctrl.h>\n"
                                            "#include \"ids.h\"\n"
                                            "IDD_ABOUT DIALOGEX 0, 0, 120, 60\n"
                                            "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION\n"
                                            "CAPTION TEXT(\"About\")\n"
                                            "BEGIN\n"
                                            "  LTEXT TEXT(\"Version 1.0\"), IDC_STATIC, 4, 4, 80, 8\n"
                                            "  DEFPUSHBUTTON \"OK\", IDOK, 60, 40, 50, 14\n"
                                            "END\n"
                                            "STRINGTABLE BEGIN IDS_TITLE TEXT ( \"Title\" ) END\n",
                                            "#define IDD_ABOUT 100\n#define IDS_TITLE 5\n");
    EXPECT_THAT(script.SourceFiles(), ::testing::ElementsAre("t.rc", "ids.h"));
    const DialogTemplate* about = script.FindDialog(100);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->caption, "About");
    EXPECT_EQ(about->style, DS_MODALFRAME | WS_POPUP | WS_CAPTION);
    ASSERT_EQ(about->controls.size(), 2u);
    EXPECT_EQ(about->controls[0].text, "Version 1.0");
    // IDOK is 1.
    EXPECT_EQ(about->controls[1].id, 1u);
    EXPECT_EQ(script.FindString(5), "Title");
}

// A header file named like a system one is never read, so it cannot change what a script means.
TEST(ResourceScriptFiles, SystemHeadersAreNeverReadFromTheScriptsFolder) {
    // The planted headers contain #ifdef, which the parser refuses as an error. Parsing without an
    // exception therefore already shows that they were not opened, and the list of source files
    // confirms it.
    MemoryResourceFiles files;
    files.Add("t.rc", "#include \"WINDOWS.H\"\n#include \"CommCtrl.h\"\nSTRINGTABLE BEGIN 1 \"a\" END\n");
    files.Add("WINDOWS.H", "#ifdef X\n#endif\n");
    files.Add("CommCtrl.h", "#ifdef X\n#endif\n");
    const ResourceScript script = ResourceScript::Parse("t.rc", files);
    EXPECT_THAT(script.SourceFiles(), ::testing::ElementsAre("t.rc"));
}

// Only the parenthesised macro is a text; TEXT stays the DLGINIT value type.
TEST(ResourceScriptValues, TextMacroAndDialogInitTextTypeLiveTogether) {
    // The DLGINIT block carries the same name as the dialog, and its first number picks the
    // control: the text goes to control 5 as property -518.
    const ResourceScript script =
        ParseText("D DIALOG 0, 0, 10, 10 BEGIN\n  LTEXT TEXT(\"A\"), 5, 1, 2, 3, 4\nEND\n"
                  "D DLGINIT\nBEGIN\n  5, -518, TEXT \"x\"\nEND\n");
    const DialogTemplate& dialog = *script.FindDialog("D");
    EXPECT_EQ(dialog.controls[0].text, "A");
    EXPECT_EQ(dialog.controls[0].FindProperty(-518)->value, PropertyValue(std::string("x")));
}

// A file that cannot be read is reported with the same exception type as a faulty script, so
// callers need just one handler.
TEST(ResourceScriptFiles, ReportsAMissingScript) {
    const MemoryResourceFiles none;
    EXPECT_THROW(ResourceScript::Parse("absent.rc", none), ResourceScriptError);
}

TEST(ResourceScriptFiles, ReadsEachHeaderOnceAndDefinesWithoutValues) {
    MemoryResourceFiles files;
    files.Add("t.rc", "#include \"sub/a.h\"\n#include \"sub/a.h\"\n#pragma code_page(65001)\nSTRINGTABLE "
                      "BEGIN A \"a\" B \"b\" END\n");
    // "b.h" is looked up next to the header that includes it, which makes it sub/b.h. It is
    // included after A is defined, so B = A + 1 gives 2 there; moving the include above the
    // definition would leave A unknown.
    files.Add("sub/a.h", "#pragma once\n#define A 1\n#include \"b.h\"\n#define GUARD\n");
    files.Add("sub/b.h", "static constexpr std::uint16_t B = A + 1;\n");
    const ResourceScript script = ResourceScript::Parse("t.rc", files);
    // The second include of sub/a.h adds nothing, and the files are listed in the order they were
    // first read.
    EXPECT_THAT(script.SourceFiles(), ::testing::ElementsAre("t.rc", "sub/a.h", "sub/b.h"));
    EXPECT_EQ(script.FindString(2), "b");
    // A name defined without a value is legal to define but has no number to give.
    EXPECT_EQ(script.FindSymbol("GUARD"), std::nullopt);

    // Replaces the earlier t.rc, while the headers stay as they were. GUARD now stands where a
    // number is needed, and the message has to say that its value is missing, not that the name is
    // unknown.
    files.Add("t.rc", "#include \"sub/a.h\"\nSTRINGTABLE BEGIN GUARD \"g\" END\n");
    try {
        ResourceScript::Parse("t.rc", files);
        FAIL();
    } catch (const ResourceScriptError& error) {
        EXPECT_STREQ(error.what(), "t.rc:2: 'GUARD' is defined without a value");
    }
}

} // namespace
