#pragma once
// Reads a resource script in a subset of the classic .rc syntax into a ResourceScript.
//
// Files: // and /* */ comments. `#include "ids.h"` reads a header relative to the including file
// (each file once); `#define NAME 123` and `inline constexpr int NAME = 123;` define ids (prefer the
// constexpr form: the same header then serves C++ without macros). `#pragma` lines are ignored;
// conditional sections (#if, #ifdef, ...) are refused. Keywords match without regard to case.
// The system's resource headers (<windows.h>, <winres.h>, <commctrl.h>, "afxres.h" and their
// siblings, in any case) are known without reading them: the names they give a script are built in.
// Any other <header> is an error. TEXT("...") is a plain string.
//
// Numbers and styles: decimal or 0x hex, names defined above, the style constants of WindowStyles.h,
// IDOK, IDCANCEL, IDC_STATIC (-1, stored as 65535) and friends, ( ), unary - and ~, binary + - |.
// In a style, `NOT X` clears X from what is set so far, including the statement's default style.
// Values are 32-bit, signed or not (-2147483648 to 4294967295); a sum, difference or negation
// outside that range is an error, never wrapped. Expressions and menus nest at most 100 levels deep.
//
// Resource ids: a number or defined name gives a numbered resource; an undefined name or a "string"
// gives a named one (names match without regard to case).
//
//   IDD_PAGE DIALOGEX 0, 0, 310, 151              // DIALOG too; x, y, width, height in dialog units
//   STYLE DS_SETFONT | WS_CHILD                   // default WS_POPUP | WS_BORDER | WS_SYSMENU
//   EXSTYLE WS_EX_CONTROLPARENT
//   CAPTION "Solvent Status"                      // adds WS_CAPTION only to the default style
//   FONT 8, "MS Sans Serif" [, weight, italic, charset]  // adds DS_SETFONT
//   CLASS "name"   MENU menuId
//   BEGIN                                         // or {
//       CONTROL "text", id, "class", style, x, y, w, h [, exstyle]
//       LTEXT | RTEXT | CTEXT | GROUPBOX | PUSHBUTTON | DEFPUSHBUTTON | CHECKBOX | AUTOCHECKBOX |
//       RADIOBUTTON | AUTORADIOBUTTON | STATE3 | AUTO3STATE  "text", id, x, y, w, h [, style [, exstyle]]
//       EDITTEXT | COMBOBOX | LISTBOX | SCROLLBAR  id, x, y, w, h [, style [, exstyle]]
//       ICON iconId, id, x, y [, w, h [, style [, exstyle]]]
//   END
//
// A control's text may be a resource number or name instead of a string (a picture): it reads "#127"
// for the number 127. The class of an embedded control is its class identifier, "{GUID}". Controls
// always get WS_CHILD | WS_VISIBLE and their statement's classic default style; a given style adds to it.
//
//   IDR_MENU MENU                                 // MENUEX: MENUITEM "text", id, type, state
//   BEGIN
//       POPUP "&File" BEGIN MENUITEM "&Open", ID_OPEN  MENUITEM SEPARATOR END
//       MENUITEM "&Run", ID_RUN, GRAYED, CHECKED  // also INACTIVE, MENUBREAK, MENUBARBREAK, HELP
//   END
//   STRINGTABLE BEGIN  ID_RUN "Run the method\nRun"  END      // "" is a quote; \n \t \r \\ escapes
//   IDB_PICTURE BITMAP "res/picture.bmp"          // files relative to the script, never ".."
//   IDC_DRAG CURSOR "res/drag.cur"
//   IDR_TOOLBAR TOOLBAR 16, 15 BEGIN BUTTON ID_RUN  SEPARATOR  BUTTON ID_STOP END
//
// Initial data of a dialog's controls, one line per value, after or before the dialog it serves:
//
//   IDD_PAGE DLGINIT
//   BEGIN
//       IDC_LAMP, -518, TEXT "Running"            // control id, dispatch id, type and value
//       IDC_LAMP, "FontName", TEXT "MS Sans Serif" // or a property name
//       IDC_LAMP, -513, I4 0x00FF00               // types: I2, I4, BOOL (TRUE/FALSE), TEXT
//       IDC_SWITCH, ITEMS "On", "Off", "No Change" // initial items of a combo or list box
//   END
//
// Faults throw ResourceScriptError: "dialogs.rc:42: expected ',' after control id".

#include "platform/resources/ResourceFiles.h"
#include "platform/resources/ResourceScript.h"
#include "platform/resources/ScriptToken.h"

#include <set>
#include <string_view>

class ResourceScriptParser {
public:
    ResourceScriptParser(const ResourceFiles& files, ResourceScript& script);

    void Parse(const std::string& path);

private:
    struct Cursor {
        std::string file;
        std::vector<ScriptToken> tokens;
        std::size_t index = 0;
    };
    // One level of expression or menu nesting while it lives; a level too many is an error, so a
    // hostile script cannot exhaust the stack.
    class NestingLevel {
    public:
        explicit NestingLevel(ResourceScriptParser& parser);
        ~NestingLevel() { --m_parser.m_nesting; }
        NestingLevel(const NestingLevel&) = delete;
        NestingLevel& operator=(const NestingLevel&) = delete;

    private:
        ResourceScriptParser& m_parser;
    };
    struct PendingInit {
        ResourceId dialog;
        std::string file;
        int line = 0;
        UINT control = 0;
        std::optional<InitialProperty> property;
        std::vector<std::string> items;
    };

    // Files and directives.
    void ParseFile(const std::string& path, const std::string& fromFile, int fromLine);
    void ParseTokens(const std::string& file, std::vector<ScriptToken> tokens);
    void ParseDirective(const ScriptToken& directive);
    void ParseInclude(const ScriptToken& directive);
    void ParseDefine(const ScriptToken& directive);
    void ParseConstant();
    void ParseResource();

    // Resources.
    void ParseDialog(const ResourceId& id, int line, bool extended);
    void ParseDialogOptions(DialogTemplate& dialog);
    void ParseControls(DialogTemplate& dialog);
    ControlTemplate ParseControl(const ScriptToken& keyword);
    ControlTemplate ParseGenericControl();
    ControlTemplate ParseStatementControl(std::string_view className, DWORD defaultStyle, bool hasText,
                                          DWORD typeMask);
    void ParseControlTail(ControlTemplate& control, DWORD defaultStyle, bool sizeOptional,
                          DWORD typeMask = 0);
    void ParseMenu(const ResourceId& id, int line, bool extended);
    void ParseMenuItems(std::vector<MenuTemplate::Item>& items, bool extended);
    MenuTemplate::Item ParseMenuItem(bool extended);
    MenuTemplate::Item ParsePopup(bool extended);
    void ParseClassicMenuOptions(MenuTemplate::Item& item);
    void ParseExtendedMenuTail(MenuTemplate::Item& item, bool popup);
    void ParseStringTable();
    void ParseToolbar(const ResourceId& id, int line);
    void ParseFileResource(const ResourceId& id, int line, std::vector<FileReference>& into,
                           const char* kind);
    void ParseDialogInit(const ResourceId& id);
    PendingInit ParseDialogInitEntry(const ResourceId& dialog);
    PropertyValue ParsePropertyValue();
    void ApplyDialogInits();

    // Values.
    ResourceId ParseResourceId(const char* what);
    std::string ParseString(const std::string& what);
    std::string ParseControlText();
    std::int64_t ParseNumber(const std::string& what);
    DWORD ParseStyle(DWORD start, const std::string& what);
    std::int64_t ParseExpression(std::int64_t start, const std::string& what);
    std::int64_t ParseSum(const std::string& what);
    std::int64_t ParseUnary(const std::string& what);
    std::int64_t ParseRgb();
    std::int64_t LookUpSymbol(const ScriptToken& name);
    std::int64_t InRange(std::int64_t value, int line) const;
    UINT ParseId(const std::string& what);
    int ParseCoordinate(const std::string& what);

    // Tokens.
    const ScriptToken& Peek(std::size_t ahead = 0) const;
    const ScriptToken& Take();
    bool PeekKeyword(const char* keyword) const;
    bool TakeKeyword(const char* keyword);
    bool TakePunctuation(const char* punctuation);
    void Expect(const char* punctuation, const std::string& context);
    void ExpectBegin(const std::string& context);
    bool TakeEnd();
    void SkipMemoryOptions();
    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void FailAt(int line, const std::string& message) const;

    const ResourceFiles& m_files;
    ResourceScript& m_script;
    Cursor* m_cursor = nullptr;
    std::set<std::string> m_readFiles;
    std::vector<PendingInit> m_pendingInits;
    int m_includeDepth = 0;
    int m_nesting = 0;
};
