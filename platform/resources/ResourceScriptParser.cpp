/*
 * Turns a script and its headers into a filled ResourceScript by recursive descent over token
 * lists. ParseFile reads and tokenizes a file, ParseTokens walks it through m_cursor, and an
 * include or a #define swaps in its own cursor and puts the outer one back afterwards. Values are
 * worked out as soon as they are read, so a name has to be defined above its first use as a
 * number. DLGINIT entries are set aside and applied last, when the dialogs they refer to are
 * known. The first fault ends the parse with a ResourceScriptError.
 */
#include "platform/resources/ResourceScriptParser.h"

#include "platform/base/AsciiText.h"
#include "platform/resources/ResourcePath.h"
#include "platform/resources/ResourceScriptError.h"
#include "platform/resources/ScriptTokenizer.h"
#include "platform/resources/StyleNames.h"
#include "platform/resources/WindowStyles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

using Kind = ScriptToken::Kind;

namespace {

// Bounds the recursion from ParseInclude through ParseFile and ParseTokens. The script itself is
// not counted: sixteen includes may be open inside one another, and a seventeenth fails.
constexpr int kMaximumIncludeDepth = 16;
// Far beyond any real script, far below what the stack holds (sanitizers included).
constexpr int kMaximumNesting = 100;
// The classic compiler's values are 32-bit; both readings of the bits are accepted, so -1 and
// 0xFFFFFFFF both work. Arithmetic that leaves the range is refused rather than wrapped: a script
// whose ids overflow is wrong, and a wrapped id would silently name another control.
constexpr std::int64_t kSmallestValue = INT32_MIN;
constexpr std::int64_t kLargestValue = UINT32_MAX;
// Controls start from these bits, so a script need not write them. A style can still take one
// away: NOT WS_VISIBLE gives a control that starts hidden.
constexpr DWORD kControlBase = WS_CHILD | WS_VISIBLE;

// Names are compared with exact case, unlike keywords, and only after the script's own
// definitions, so a script may redefine one.
struct NamedValue {
    std::string_view name;
    std::int64_t value;
};

// Names a script may use without defining them: standard dialog and command ids, MENUEX item types and
// states, TRUE and FALSE.
constexpr std::array kBuiltInNames{
    NamedValue{"IDOK", 1},
    NamedValue{"IDCANCEL", 2},
    NamedValue{"IDABORT", 3},
    NamedValue{"IDRETRY", 4},
    NamedValue{"IDIGNORE", 5},
    NamedValue{"IDYES", 6},
    NamedValue{"IDNO", 7},
    NamedValue{"IDCLOSE", 8},
    NamedValue{"IDHELP", 9},
    NamedValue{"IDC_STATIC", -1},
    NamedValue{"ID_FILE_NEW", 0xE100},
    NamedValue{"ID_FILE_OPEN", 0xE101},
    NamedValue{"ID_FILE_CLOSE", 0xE102},
    NamedValue{"ID_FILE_SAVE", 0xE103},
    NamedValue{"ID_FILE_SAVE_AS", 0xE104},
    NamedValue{"ID_FILE_PRINT", 0xE107},
    NamedValue{"ID_APP_ABOUT", 0xE140},
    NamedValue{"ID_APP_EXIT", 0xE141},
    NamedValue{"ID_CONTEXT_HELP", 0xE145},
    NamedValue{"ID_HELP", 0xE146},
    NamedValue{"ID_EDIT_CUT", 0xE123},
    NamedValue{"ID_EDIT_COPY", 0xE122},
    NamedValue{"ID_EDIT_PASTE", 0xE125},
    NamedValue{"MFT_STRING", 0},
    NamedValue{"MFT_MENUBARBREAK", 0x20},
    NamedValue{"MFT_MENUBREAK", 0x40},
    NamedValue{"MFT_RADIOCHECK", 0x200},
    NamedValue{"MFT_SEPARATOR", 0x800},
    NamedValue{"MFT_RIGHTJUSTIFY", 0x4000},
    NamedValue{"MFS_ENABLED", 0},
    NamedValue{"MFS_UNCHECKED", 0},
    NamedValue{"MFS_GRAYED", 3},
    NamedValue{"MFS_DISABLED", 3},
    NamedValue{"MFS_CHECKED", 8},
    NamedValue{"MFS_DEFAULT", 0x1000},
    NamedValue{"TRUE", 1},
    NamedValue{"FALSE", 0},
};

// This mask and the four below test the numbers that the MFT_ and MFS_ names above stand for, so
// both sets have to agree.
constexpr std::int64_t kMenuSeparatorType = 0x800;
// MFT_MENUBARBREAK (0x20) and MFT_MENUBREAK (0x40) together; either one sets the single menuBreak
// flag.
constexpr std::int64_t kMenuBreakTypes = 0x60;
// The bit of MFT_RIGHTJUSTIFY; it sets the same flag as the HELP option of a classic menu.
constexpr std::int64_t kMenuHelpType = 0x4000;
// Two bits, either of which grays the item; MFS_GRAYED and MFS_DISABLED both set the two.
constexpr std::int64_t kMenuGrayedState = 0x3;
constexpr std::int64_t kMenuCheckedState = 0x8;

// The spelling of the name here is the one stored in the control, whatever case the script used.
struct ControlClass {
    std::string_view name;
    ControlKind kind;
};

constexpr std::array kControlClasses{
    ControlClass{"Button", ControlKind::Button},
    ControlClass{"Static", ControlKind::Static},
    ControlClass{"Edit", ControlKind::Edit},
    ControlClass{"ComboBox", ControlKind::ComboBox},
    ControlClass{"ListBox", ControlKind::ListBox},
    ControlClass{"ScrollBar", ControlKind::ScrollBar},
    ControlClass{"SysListView32", ControlKind::ListView},
    ControlClass{"SysTabControl32", ControlKind::TabControl},
    ControlClass{"msctls_updown32", ControlKind::UpDown},
};

// The length test keeps "{}" out: with nothing between the braces, the name ends up as a custom
// class.
bool IsEmbeddedClassId(const std::string& name) {
    return name.size() > 2 && name.front() == '{' && name.back() == '}';
}

// Sets kind and className together. The brace form is tested first, then the known classes;
// anything else becomes Custom with its name kept as written, so an unknown class is no error
// here. "BUTTON" is stored as Button, "MyGrid" as a Custom control of class MyGrid.
void SetControlClass(ControlTemplate& control, const std::string& className) {
    if (IsEmbeddedClassId(className)) {
        control.kind = ControlKind::Embedded;
        control.className = className;
        control.embeddedClassId = className;
        return;
    }
    for (const ControlClass& known : kControlClasses) {
        if (AsciiText::EqualNoCase(known.name, className)) {
            control.kind = known.kind;
            control.className = std::string(known.name);
            return;
        }
    }
    control.kind = ControlKind::Custom;
    control.className = className;
}

// Words that SkipMemoryOptions reads past without recording them.
constexpr std::array kMemoryOptions{"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                    "PURE",    "IMPURE",     "SHARED", "NONSHARED"};

// What follows a directive's name, without the blanks around it.
std::string DirectiveArgument(const ScriptToken& directive) {
    // A '\r' left at the end would fail IncludedName's test that the closing mark comes last, and
    // would make #undef miss its name.
    return std::string(AsciiText::Trimmed(directive.rest, " \t\r"));
}

// The system's resource headers: what a script takes from them (styles, standard ids) is built in,
// so including one reads nothing.
constexpr std::array kSystemHeaders{"windows.h",   "windef.h", "winuser.h",  "winuser.rh", "winnt.h",
                                    "winver.h",    "winres.h", "winresrc.h", "dlgs.h",     "commctrl.h",
                                    "commctrl.rh", "prsht.h",  "richedit.h", "afxres.h"};

// The whole name is compared without regard to case: "Windows.h" matches, "sdk/windows.h" does
// not.
bool IsSystemHeader(std::string_view name) {
    return std::any_of(kSystemHeaders.begin(), kSystemHeaders.end(),
                       [name](std::string_view known) { return AsciiText::EqualNoCase(known, name); });
}

// The name between the quotes or angle brackets of an #include, or nothing if it is malformed.
std::optional<std::string> IncludedName(const std::string& rest, char open, char close) {
    // The closing mark must be the last character and must not occur earlier, so a missing mark
    // and text after it are both malformed. The search starts at 1 because a quote opens and
    // closes with the same character.
    if (rest.size() < 2 || rest.front() != open || rest.find(close, 1) != rest.size() - 1)
        return std::nullopt;
    return rest.substr(1, rest.size() - 2);
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// Dialog statements other than CONTROL and ICON: their class, default style, whether a text leads, and
// the bits of the style that name the control's type (a type written in the style replaces the default's).
struct ControlStatement {
    std::string_view keyword;
    std::string_view className;
    // Added to kControlBase in ParseControlTail, which is why no row repeats WS_CHILD or
    // WS_VISIBLE.
    DWORD defaultStyle;
    bool hasText;
    // Needed where types are numbers sharing bits rather than single flags. Zero turns the
    // replacement in ParseControlTail off, and written bits are simply added to the default.
    DWORD typeMask = 0;
};

constexpr std::array kStatements{
    ControlStatement{"LTEXT", "Static", SS_LEFT | WS_GROUP, true},
    ControlStatement{"RTEXT", "Static", SS_RIGHT | WS_GROUP, true},
    ControlStatement{"CTEXT", "Static", SS_CENTER | WS_GROUP, true},
    ControlStatement{"GROUPBOX", "Button", BS_GROUPBOX, true},
    ControlStatement{"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
    ControlStatement{"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    ControlStatement{"PUSHBOX", "Button", BS_PUSHBOX | WS_TABSTOP, true},
    ControlStatement{"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, true},
    ControlStatement{"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    ControlStatement{"RADIOBUTTON", "Button", BS_RADIOBUTTON, true},
    ControlStatement{"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON, true},
    ControlStatement{"STATE3", "Button", BS_3STATE | WS_TABSTOP, true},
    ControlStatement{"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP, true},
    ControlStatement{"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    ControlStatement{"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, false, CBS_DROPDOWNLIST},
    ControlStatement{"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, false},
    ControlStatement{"SCROLLBAR", "ScrollBar", 0, false},
};

} // namespace

// The limit is tested before the count goes up: a constructor that throws gets no destructor call,
// so nothing could take back a count raised too early.
ResourceScriptParser::NestingLevel::NestingLevel(ResourceScriptParser& parser)
    : m_parser(parser) {
    if (m_parser.m_nesting >= kMaximumNesting)
        m_parser.Fail("nested too deeply");
    ++m_parser.m_nesting;
}

ResourceScriptParser::ResourceScriptParser(const ResourceFiles& files, ResourceScript& script)
    : m_files(files)
    , m_script(script) {}

// Fills m_script as it goes, so after a throw it holds only what was parsed up to the fault.
void ResourceScriptParser::Parse(const std::string& path) {
    m_script.m_path = path;
    ParseFile(path, std::string(), 0);
    // Has to follow ParseFile, because a DLGINIT block may stand before its dialog or in another
    // file.
    ApplyDialogInits();
}

// ---- Files and directives ----

void ResourceScriptParser::ParseFile(const std::string& path, const std::string& fromFile, int fromLine) {
    // The path is recorded before the file is read, so a header reached twice is read once, and
    // two headers that include each other stop here instead of recursing.
    if (!m_readFiles.insert(path).second)
        return;
    const auto bytes = m_files.Read(path);
    if (!bytes) {
        if (fromFile.empty())
            throw ResourceScriptError(path, 0, "cannot read the resource script");
        throw ResourceScriptError(fromFile, fromLine, "cannot read included file " + Quoted(path));
    }
    // Recorded before the file's own includes are parsed, which puts the script first and each
    // header ahead of those it includes.
    m_script.m_sourceFiles.push_back(path);
    const std::string text(bytes->begin(), bytes->end());
    ParseTokens(path, ScriptTokenizer(text, path).Tokenize());
}

// The cursor lives in this call, and m_cursor points at it meanwhile. An #include in the loop
// re-enters this function through ParseFile; restoring the outer pointer is what lets the
// including file go on at the token after the directive.
void ResourceScriptParser::ParseTokens(const std::string& file, std::vector<ScriptToken> tokens) {
    Cursor cursor{file, std::move(tokens), 0};
    Cursor* const outer = m_cursor;
    m_cursor = &cursor;
    // Each branch takes at least one token or throws, so the loop always moves on.
    while (Peek().kind != Kind::End) {
        if (Peek().kind == Kind::Directive) {
            ParseDirective(Take());
        } else if (PeekKeyword("inline") || PeekKeyword("constexpr") || PeekKeyword("static") ||
                   PeekKeyword("const")) {
            ParseConstant();
        } else {
            ParseResource();
        }
    }
    m_cursor = outer;
}

// Directive names are matched with exact case, while resource keywords may be written in either
// case.
void ResourceScriptParser::ParseDirective(const ScriptToken& directive) {
    const std::string& name = directive.text;
    if (name == "include") {
        ParseInclude(directive);
    } else if (name == "define") {
        ParseDefine(directive);
    } else if (name == "undef") {
        // Erasing a name that was not defined does nothing. Built-in names are not in m_symbols,
        // so #undef cannot remove them.
        m_script.m_symbols.erase(DirectiveArgument(directive));
    } else if (name == "pragma") {
        return;
    } else if (name == "if" || name == "ifdef" || name == "ifndef" || name == "elif" || name == "else" ||
               name == "endif") {
        FailAt(directive.line,
               "conditional sections (#" + name + ") are not supported; use #pragma once in headers");
    } else {
        FailAt(directive.line, "unknown preprocessor directive '#" + name + "'");
    }
}

// System headers are recognised in both spellings before any path is resolved. Angle brackets
// accept nothing else, while a quoted name outside the list is a file to read.
void ResourceScriptParser::ParseInclude(const ScriptToken& directive) {
    const std::string rest = DirectiveArgument(directive);
    if (const auto system = IncludedName(rest, '<', '>')) {
        if (!IsSystemHeader(*system))
            FailAt(directive.line, "unknown system header <" + *system + ">");
        return;
    }
    const auto quoted = IncludedName(rest, '"', '"');
    if (!quoted)
        FailAt(directive.line, "expected #include \"file\"");
    if (IsSystemHeader(*quoted))
        return;
    const std::string& name = *quoted;
    // Resolved against the file holding the directive, which may itself be a header.
    const auto path = ResourcePath::Resolve(m_cursor->file, name);
    if (!path)
        FailAt(directive.line,
               "included file " + Quoted(name) + " must be a relative path inside the script's folder");
    if (++m_includeDepth > kMaximumIncludeDepth)
        FailAt(directive.line, "includes nested too deeply");
    // The header is parsed to its end here, so its names are known to the line after the #include.
    ParseFile(*path, m_cursor->file, directive.line);
    --m_includeDepth;
}

// The rest of the line is tokenized on its own and evaluated at once; the number is stored, not
// the text. After "#define A 1" and "#define B A + 1", B is 2 and stays 2 even if A is defined
// anew.
void ResourceScriptParser::ParseDefine(const ScriptToken& directive) {
    auto tokens = ScriptTokenizer(directive.rest, m_cursor->file, directive.line).Tokenize();
    if (tokens.front().kind != Kind::Identifier)
        FailAt(directive.line, "expected a name after #define");
    // A copy, because the tokens are moved into the cursor below.
    const std::string name = tokens.front().text;
    // Tokens alone do not tell F(x) from F (1), so the raw text decides: "#define F (1)" has a
    // blank before the parenthesis and gives F the value 1.
    if (tokens.size() > 1 && tokens[1].IsPunctuation("(") &&
        directive.rest.find(name + "(") != std::string::npos)
        FailAt(directive.line, "macros with parameters are not supported");
    // Index 1 skips the name, leaving just the value to read.
    Cursor cursor{m_cursor->file, std::move(tokens), 1};
    Cursor* const outer = m_cursor;
    m_cursor = &cursor;
    // Stays empty when no value follows. The name then counts as defined, but LookUpSymbol refuses
    // it as a number.
    std::optional<std::int64_t> value;
    if (Peek().kind != Kind::End) {
        value = ParseNumber("a value for " + Quoted(name));
        if (Peek().kind != Kind::End)
            Fail("unexpected " + Quoted(Peek().text) + " after the value of " + Quoted(name));
    }
    m_cursor = outer;
    // A later definition replaces an earlier one; repeating a name is no error.
    m_script.m_symbols[name] = value;
}

void ResourceScriptParser::ParseConstant() {
    // Set by constexpr or const only, so "static int N = 1;" is refused although static may start
    // a definition.
    bool constant = false;
    while (PeekKeyword("inline") || PeekKeyword("static") || PeekKeyword("constexpr") ||
           PeekKeyword("const")) {
        constant = constant || PeekKeyword("constexpr") || PeekKeyword("const");
        Take();
    }
    if (!constant)
        Fail("expected constexpr in a constant definition");
    // The type is any run of names and '::' up to the defined name, which '=' follows.
    while (!(Peek().kind == Kind::Identifier && Peek(1).IsPunctuation("="))) {
        // The end of the file is neither a name nor '::', so a definition without '=' fails here
        // instead of looping on the last token.
        if (Peek().kind != Kind::Identifier && !Peek().IsPunctuation("::"))
            Fail("expected 'type NAME = value;' in a constant definition");
        Take();
    }
    // The loop stopped with the name and '=' as the next two tokens, so both are taken without a
    // test.
    const std::string name = Take().text;
    Take();
    const std::int64_t value = ParseNumber("a value for " + Quoted(name));
    Expect(";", "after the value of " + Quoted(name));
    m_script.m_symbols[name] = value;
}

void ResourceScriptParser::ParseResource() {
    // Tried first because a string table has no id in front; the other resources are written as
    // id, type, then body.
    if (TakeKeyword("STRINGTABLE")) {
        ParseStringTable();
        return;
    }
    // Kept so that duplicates and unknown types are reported where the resource starts, not where
    // parsing has got to.
    const int line = Peek().line;
    const ResourceId id = ParseResourceId("a resource id or STRINGTABLE");
    if (Peek().kind != Kind::Identifier)
        Fail("expected a resource type after " + Quoted(id.ToString()));
    const std::string type = Take().text;
    // In "int NAME = 5;" int has been read as the id and NAME as the type. Without this test the
    // fault would be an unknown resource type NAME, which hides the real cause.
    if (Peek().IsPunctuation("="))
        FailAt(line, "a constant definition needs constexpr: 'inline constexpr int NAME = value;'");
    const auto is = [&](const char* keyword) { return AsciiText::EqualNoCase(type, keyword); };
    SkipMemoryOptions();
    if (is("DIALOG") || is("DIALOGEX")) {
        ParseDialog(id, line, is("DIALOGEX"));
    } else if (is("MENU") || is("MENUEX")) {
        ParseMenu(id, line, is("MENUEX"));
    } else if (is("TOOLBAR")) {
        ParseToolbar(id, line);
    } else if (is("BITMAP")) {
        ParseFileResource(id, line, m_script.m_bitmaps, "bitmap");
    } else if (is("CURSOR")) {
        ParseFileResource(id, line, m_script.m_cursors, "cursor");
    } else if (is("DLGINIT")) {
        // No duplicate test here: several DLGINIT blocks for one dialog add up.
        ParseDialogInit(id);
    } else {
        FailAt(line, "unknown resource type " + Quoted(type));
    }
}

// ---- Dialogs ----

void ResourceScriptParser::ParseDialog(const ResourceId& id, int line, bool extended) {
    if (m_script.FindDialog(id) != nullptr)
        FailAt(line, "duplicate dialog " + Quoted(id.ToString()));
    // Built locally and added after its END has been read, so m_dialogs holds complete dialogs
    // only.
    DialogTemplate dialog;
    dialog.id = id;
    dialog.extended = extended;
    dialog.rect.x = ParseCoordinate("the dialog's x");
    Expect(",", "after the dialog's x");
    dialog.rect.y = ParseCoordinate("the dialog's y");
    Expect(",", "after the dialog's y");
    dialog.rect.width = ParseCoordinate("the dialog's width");
    Expect(",", "after the dialog's width");
    dialog.rect.height = ParseCoordinate("the dialog's height");
    // The help id is read and dropped. After a plain DIALOG the comma stays unread, and
    // ParseControls fails on it.
    if (extended && TakePunctuation(","))
        ParseNumber("the dialog's help id");
    ParseDialogOptions(dialog);
    ParseControls(dialog);
    m_script.m_dialogs.push_back(std::move(dialog));
}

void ResourceScriptParser::ParseDialogOptions(DialogTemplate& dialog) {
    // Tells a missing STYLE from "STYLE 0": only a missing one gets the default style and the
    // automatic WS_CAPTION.
    std::optional<DWORD> style;
    // Options come in any order, and a repeated one replaces the earlier value. The first token
    // that starts no option ends the loop and is left for ParseControls.
    for (;;) {
        if (TakeKeyword("STYLE")) {
            style = ParseStyle(0, "a dialog style");
        } else if (TakeKeyword("EXSTYLE")) {
            dialog.exStyle = ParseStyle(0, "an extended dialog style");
        } else if (TakeKeyword("CAPTION")) {
            dialog.caption = ParseString("a caption after CAPTION");
        } else if (TakeKeyword("FONT")) {
            DialogTemplate::Font font;
            font.pointSize = static_cast<int>(ParseNumber("a point size after FONT"));
            Expect(",", "after the font size");
            font.face = ParseString("a font face after the font size");
            // A weight must be followed by an italic flag; the character set after them may be
            // left out.
            if (TakePunctuation(",")) {
                font.weight = static_cast<int>(ParseNumber("a font weight"));
                Expect(",", "after the font weight");
                font.italic = ParseNumber("an italic flag") != 0;
                if (TakePunctuation(","))
                    font.charset = static_cast<int>(ParseNumber("a character set"));
            }
            dialog.font = font;
        } else if (TakeKeyword("CLASS")) {
            dialog.className = Peek().kind == Kind::String ? ParseString("a class name") : Take().text;
        } else if (TakeKeyword("MENU")) {
            dialog.menu = ParseResourceId("a menu after MENU");
        } else if (TakeKeyword("CHARACTERISTICS") || TakeKeyword("VERSION")) {
            ParseNumber("a number");
        } else {
            break;
        }
    }
    // Done after the loop because CAPTION and FONT may stand before or after STYLE.
    dialog.style = style.value_or(WS_POPUP | WS_BORDER | WS_SYSMENU);
    if (!style && !dialog.caption.empty())
        dialog.style |= WS_CAPTION;
    // Set even when the written style lacks it, since this bit is how a Windows dialog template
    // says that it carries a font.
    if (dialog.font)
        dialog.style |= DS_SETFONT;
}

void ResourceScriptParser::ParseControls(DialogTemplate& dialog) {
    ExpectBegin("after the dialog's options (BEGIN or '{')");
    while (!TakeEnd()) {
        if (Peek().kind != Kind::Identifier)
            Fail("expected a control statement or END, found " + Quoted(Peek().text));
        dialog.controls.push_back(ParseControl(Take()));
    }
}

// CONTROL and ICON are handled apart: the first has its own field order, the second may leave out
// its size. The other statements differ only in the values of their kStatements row.
ControlTemplate ResourceScriptParser::ParseControl(const ScriptToken& keyword) {
    const auto is = [&](const char* name) { return AsciiText::EqualNoCase(keyword.text, name); };
    if (is("CONTROL"))
        return ParseGenericControl();
    if (is("ICON")) {
        ControlTemplate control;
        SetControlClass(control, "Static");
        control.text = ParseControlText();
        Expect(",", "after the icon");
        ParseControlTail(control, SS_ICON, true);
        return control;
    }
    for (const ControlStatement& statement : kStatements) {
        if (AsciiText::EqualNoCase(keyword.text, statement.keyword))
            return ParseStatementControl(statement.className, statement.defaultStyle, statement.hasText,
                                         statement.typeMask);
    }
    FailAt(keyword.line, "unknown control statement " + Quoted(keyword.text));
}

// CONTROL puts class and style before the rectangle, and unlike the other statements it requires
// both a style and a size.
ControlTemplate ResourceScriptParser::ParseGenericControl() {
    ControlTemplate control;
    control.text = ParseControlText();
    Expect(",", "after control text");
    control.id = ParseId("a control id");
    Expect(",", "after control id");
    // A bare word is taken as the class name itself and is not looked up as a symbol.
    if (Peek().kind == Kind::String)
        SetControlClass(control, ParseString("a control class"));
    else if (Peek().kind == Kind::Identifier)
        SetControlClass(control, Take().text);
    else
        Fail("expected a control class after control id");
    Expect(",", "after control class");
    control.style = ParseStyle(kControlBase, "a control style");
    Expect(",", "after control style");
    control.rect.x = ParseCoordinate("the control's x");
    Expect(",", "after the control's x");
    control.rect.y = ParseCoordinate("the control's y");
    Expect(",", "after the control's y");
    control.rect.width = ParseCoordinate("the control's width");
    Expect(",", "after the control's width");
    control.rect.height = ParseCoordinate("the control's height");
    if (TakePunctuation(",")) {
        control.exStyle = ParseStyle(0, "an extended control style");
        if (TakePunctuation(","))
            ParseNumber("a help id");
    }
    return control;
}

ControlTemplate ResourceScriptParser::ParseStatementControl(std::string_view className, DWORD defaultStyle,
                                                            bool hasText, DWORD typeMask) {
    ControlTemplate control;
    SetControlClass(control, std::string(className));
    if (hasText) {
        control.text = ParseControlText();
        Expect(",", "after control text");
    }
    ParseControlTail(control, defaultStyle, false, typeMask);
    return control;
}

// id, x, y [, w, h] [, style [, exstyle [, help id]]] of every statement but CONTROL.
void ResourceScriptParser::ParseControlTail(ControlTemplate& control, DWORD defaultStyle, bool sizeOptional,
                                            DWORD typeMask) {
    control.id = ParseId("a control id");
    Expect(",", "after control id");
    control.rect.x = ParseCoordinate("the control's x");
    Expect(",", "after the control's x");
    control.rect.y = ParseCoordinate("the control's y");
    // Set before the size is read, so that an ICON ending after its y still has its style.
    control.style = kControlBase | defaultStyle;
    // With an optional size, a missing comma ends the statement; otherwise the comma and the size
    // must follow.
    if (sizeOptional && !TakePunctuation(","))
        return;
    if (!sizeOptional)
        Expect(",", "after the control's y");
    control.rect.width = ParseCoordinate("the control's width");
    Expect(",", "after the control's width");
    control.rect.height = ParseCoordinate("the control's height");
    if (!TakePunctuation(","))
        return;
    // The default's type bits are removed before the written style is applied and put back if it
    // names no type. COMBOBOX has CBS_SIMPLE (1) under the mask 3: writing CBS_DROPDOWN (2) gives
    // type 2, not 1 | 2 = 3, which would be CBS_DROPDOWNLIST; writing only WS_VSCROLL leaves type
    // 1. Other default bits, such as WS_TABSTOP, stay unless NOT removes them.
    const DWORD written = ParseStyle(control.style & ~typeMask, "a control style");
    control.style = (written & typeMask) != 0 ? written : written | (defaultStyle & typeMask);
    if (!TakePunctuation(","))
        return;
    control.exStyle = ParseStyle(0, "an extended control style");
    if (TakePunctuation(","))
        ParseNumber("a help id");
}

// ---- Menus ----

void ResourceScriptParser::ParseMenu(const ResourceId& id, int line, bool extended) {
    if (m_script.FindMenu(id) != nullptr)
        FailAt(line, "duplicate menu " + Quoted(id.ToString()));
    MenuTemplate menu;
    menu.id = id;
    menu.extended = extended;
    // The flag is handed down to every nested popup, so one menu never mixes the two item
    // syntaxes.
    ParseMenuItems(menu.items, extended);
    m_script.m_menus.push_back(std::move(menu));
}

void ResourceScriptParser::ParseMenuItems(std::vector<MenuTemplate::Item>& items, bool extended) {
    // Held until this menu's END, so each popup inside another uses one more level of the same
    // limit that expressions use.
    const NestingLevel level(*this);
    ExpectBegin("to open the menu (BEGIN or '{')");
    while (!TakeEnd()) {
        if (TakeKeyword("MENUITEM"))
            items.push_back(ParseMenuItem(extended));
        else if (TakeKeyword("POPUP"))
            items.push_back(ParsePopup(extended));
        else
            Fail("expected MENUITEM, POPUP or END in the menu, found " + Quoted(Peek().text));
    }
}

MenuTemplate::Item ResourceScriptParser::ParseMenuItem(bool extended) {
    MenuTemplate::Item item;
    // This form carries no id and works in both syntaxes; a MENUEX item can also become a
    // separator through its type.
    if (TakeKeyword("SEPARATOR")) {
        item.separator = true;
        return item;
    }
    item.text = ParseString("a menu item text or SEPARATOR after MENUITEM");
    // Everything after the text is optional in MENUEX, while a classic item must have an id.
    if (extended) {
        ParseExtendedMenuTail(item, false);
        return item;
    }
    Expect(",", "after the menu item text");
    item.id = ParseId("a command id");
    ParseClassicMenuOptions(item);
    return item;
}

MenuTemplate::Item ResourceScriptParser::ParsePopup(bool extended) {
    MenuTemplate::Item item;
    item.popup = true;
    item.text = ParseString("a popup text after POPUP");
    if (extended)
        ParseExtendedMenuTail(item, true);
    else
        ParseClassicMenuOptions(item);
    // Comes after the popup's own options, as in the script. ParseMenuItems calls back here for a
    // POPUP among the children.
    ParseMenuItems(item.children, extended);
    return item;
}

void ResourceScriptParser::ParseClassicMenuOptions(MenuTemplate::Item& item) {
    for (;;) {
        // Commas before options may be left out, so "GRAYED CHECKED" and ", GRAYED, CHECKED" mean
        // the same. Remembering the comma separates a list that has ended from a comma with no
        // option after it, which is a fault.
        const bool comma = TakePunctuation(",");
        if (TakeKeyword("GRAYED"))
            item.grayed = true;
        else if (TakeKeyword("CHECKED"))
            item.checked = true;
        else if (TakeKeyword("INACTIVE"))
            item.inactive = true;
        else if (TakeKeyword("MENUBREAK") || TakeKeyword("MENUBARBREAK"))
            item.menuBreak = true;
        else if (TakeKeyword("HELP"))
            item.help = true;
        else if (comma)
            Fail("expected a menu option (GRAYED, CHECKED, INACTIVE, MENUBREAK, MENUBARBREAK, HELP)");
        else
            return;
    }
}

// [, id [, type [, state [, help id]]]] of MENUEX items; the help id only on popups.
void ResourceScriptParser::ParseExtendedMenuTail(MenuTemplate::Item& item, bool popup) {
    // Fields can be left off only from the end: each comma must be followed by a value, so a type
    // cannot be given without an id.
    if (!TakePunctuation(","))
        return;
    item.id = ParseId("a command id");
    if (!TakePunctuation(","))
        return;
    const std::int64_t type = ParseNumber("a menu item type");
    // For type 0x4020 the bit 0x20 sets menuBreak and 0x4000 sets help, while separator stays
    // false.
    item.separator = (type & kMenuSeparatorType) != 0;
    item.menuBreak = (type & kMenuBreakTypes) != 0;
    item.help = (type & kMenuHelpType) != 0;
    if (!TakePunctuation(","))
        return;
    const std::int64_t state = ParseNumber("a menu item state");
    item.grayed = (state & kMenuGrayedState) != 0;
    item.checked = (state & kMenuCheckedState) != 0;
    // On a plain item the comma before a help id is left unread, and ParseMenuItems fails on it.
    if (popup && TakePunctuation(","))
        ParseNumber("a help id");
}

// ---- String table, toolbars, files ----

void ResourceScriptParser::ParseStringTable() {
    SkipMemoryOptions();
    ExpectBegin("after STRINGTABLE (BEGIN or '{')");
    while (!TakeEnd()) {
        const int line = Peek().line;
        const UINT id = ParseId("a string id or END");
        // The result is ignored because the comma between id and text is optional.
        TakePunctuation(",");
        std::string text = ParseString("a string after string id " + std::to_string(id));
        // emplace keeps an existing entry and reports false, so a repeated id fails rather than
        // replacing the text. One map serves every STRINGTABLE, so ids must differ across blocks
        // and headers too, and -1 collides with 65535.
        if (!m_script.m_strings.emplace(id, std::move(text)).second)
            FailAt(line, "duplicate string id " + std::to_string(id));
    }
}

void ResourceScriptParser::ParseToolbar(const ResourceId& id, int line) {
    if (m_script.FindToolbar(id) != nullptr)
        FailAt(line, "duplicate toolbar " + Quoted(id.ToString()));
    ToolbarTemplate toolbar;
    toolbar.id = id;
    toolbar.buttonWidth = ParseCoordinate("the button width after TOOLBAR");
    Expect(",", "after the button width");
    toolbar.buttonHeight = ParseCoordinate("the button height");
    ExpectBegin("after the button size (BEGIN or '{')");
    // Buttons and separators go into one list in script order, which keeps each gap at its place.
    while (!TakeEnd()) {
        if (TakeKeyword("BUTTON"))
            toolbar.buttons.push_back(ParseId("a command id after BUTTON"));
        else if (TakeKeyword("SEPARATOR"))
            toolbar.buttons.push_back(ToolbarTemplate::kSeparator);
        else
            Fail("expected BUTTON, SEPARATOR or END in the toolbar, found " + Quoted(Peek().text));
    }
    m_script.m_toolbars.push_back(std::move(toolbar));
}

void ResourceScriptParser::ParseFileResource(const ResourceId& id, int line, std::vector<FileReference>& into,
                                             const char* kind) {
    // Only the given list is searched, so a bitmap and a cursor may share an id.
    const bool duplicate =
        std::any_of(into.begin(), into.end(), [&](const FileReference& r) { return r.id == id; });
    if (duplicate)
        FailAt(line, std::string("duplicate ") + kind + " " + Quoted(id.ToString()));
    const std::string name = ParseString(std::string("a file name in quotes after ") + kind);
    const auto path = ResourcePath::Resolve(m_cursor->file, name);
    if (!path)
        FailAt(line, "file " + Quoted(name) + " must be a relative path inside the script's folder");
    // The picture is not opened here; the entry keeps its path together with the file and line
    // that named it.
    into.push_back(FileReference{id, *path, m_cursor->file, line});
}

// ---- Control initialisation ----

void ResourceScriptParser::ParseDialogInit(const ResourceId& id) {
    ExpectBegin("after DLGINIT (BEGIN or '{')");
    // Queued rather than applied, since the dialog may not have been parsed yet.
    while (!TakeEnd())
        m_pendingInits.push_back(ParseDialogInitEntry(id));
}

ResourceScriptParser::PendingInit ResourceScriptParser::ParseDialogInitEntry(const ResourceId& dialog) {
    PendingInit entry;
    entry.dialog = dialog;
    entry.file = m_cursor->file;
    // Taken before the id is read, so a later fault points at the start of the entry.
    entry.line = Peek().line;
    entry.control = ParseId("a control id or END");
    Expect(",", "after control id");
    if (TakeKeyword("ITEMS")) {
        do {
            entry.items.push_back(ParseString("an item text"));
        } while (TakePunctuation(","));
        return entry;
    }
    // ITEMS has returned above with no property set, so an entry holds either items or one
    // property, never both.
    InitialProperty property;
    if (Peek().kind == Kind::String)
        property.name = ParseString("a property name");
    else
        property.dispatchId = static_cast<int>(ParseNumber("a dispatch id, a property name or ITEMS"));
    Expect(",", "after the property");
    property.value = ParsePropertyValue();
    entry.property = std::move(property);
    return entry;
}

PropertyValue ResourceScriptParser::ParsePropertyValue() {
    const int line = Peek().line;
    if (TakeKeyword("TEXT"))
        return ParseString("a text after TEXT");
    // Any number but 0 counts as true.
    if (TakeKeyword("BOOL"))
        return ParseNumber("TRUE or FALSE after BOOL") != 0;
    if (TakeKeyword("I2")) {
        const std::int64_t value = ParseNumber("a number after I2");
        // Both the signed and the unsigned reading of 16 bits are accepted: 40000 is stored as
        // 40000 - 65536 = -25536, and -1 and 0xFFFF both give -1.
        if (value < -32768 || value > 0xFFFF)
            FailAt(line, "value " + std::to_string(value) + " does not fit I2");
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
    }
    if (TakeKeyword("I4")) {
        const std::int64_t value = ParseNumber("a number after I4");
        // The same two readings for 32 bits: 0xFFFFFFFF is stored as -1.
        if (value < INT32_MIN || value > 0xFFFFFFFFLL)
            FailAt(line, "value " + std::to_string(value) + " does not fit I4");
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value & 0xFFFFFFFF));
    }
    Fail("expected a value type (I2, I4, BOOL or TEXT)");
}

void ResourceScriptParser::ApplyDialogInits() {
    // Entries are applied in the order read, so items from several blocks for one control follow
    // one another as in the script.
    for (PendingInit& entry : m_pendingInits) {
        auto dialog = std::find_if(m_script.m_dialogs.begin(), m_script.m_dialogs.end(),
                                   [&](const DialogTemplate& d) { return d.id == entry.dialog; });
        // Parsing is over and no cursor is current, so FailAt cannot be used; the entry brings its
        // own file and line.
        if (dialog == m_script.m_dialogs.end())
            throw ResourceScriptError(entry.file, entry.line,
                                      "DLGINIT for unknown dialog " + Quoted(entry.dialog.ToString()));
        // The first control with the id gets the values, which matters where several share one, as
        // IDC_STATIC controls do. Both ids came through ParseId, so -1 and 65535 match.
        auto control = std::find_if(dialog->controls.begin(), dialog->controls.end(),
                                    [&](const ControlTemplate& c) { return c.id == entry.control; });
        if (control == dialog->controls.end())
            throw ResourceScriptError(entry.file, entry.line,
                                      "dialog " + Quoted(entry.dialog.ToString()) + " has no control " +
                                          std::to_string(entry.control));
        // The property is moved out of the entry, so the queue can be applied only once.
        if (entry.property)
            control->properties.push_back(std::move(*entry.property));
        control->items.insert(control->items.end(), entry.items.begin(), entry.items.end());
    }
}

// ---- Values ----

ResourceId ResourceScriptParser::ParseResourceId(const char* what) {
    const ScriptToken& token = Peek();
    if (token.kind == Kind::String)
        return ResourceId(ParseString(what));
    // A lone name becomes a number only if the script or a header defined it: with "#define
    // IDD_MAIN 101" IDD_MAIN is 101, without it the resource is named IDD_MAIN. A following
    // operator makes it an expression. Built-in names are not asked here, so one standing alone
    // stays a name.
    if (token.kind == Kind::Identifier && m_script.m_symbols.count(token.text) == 0 &&
        !Peek(1).IsPunctuation("+") && !Peek(1).IsPunctuation("|") && !Peek(1).IsPunctuation("-")) {
        return ResourceId(Take().text);
    }
    const int line = token.line;
    const std::int64_t value = ParseNumber(what);
    // Unlike ParseId, this accepts no negative reading: -1 is a fault.
    if (value < 0 || value > 0xFFFF)
        FailAt(line, "resource number " + std::to_string(value) + " is out of range (0 to 65535)");
    return ResourceId(static_cast<UINT>(value));
}

std::string ResourceScriptParser::ParseString(const std::string& what) {
    if (Peek().kind != Kind::String)
        Fail("expected " + what);
    std::string text;
    // Strings in a row are joined: "Open " "file" gives "Open file". A list such as ITEMS
    // therefore depends on its commas to keep texts apart.
    while (Peek().kind == Kind::String)
        text += Take().text;
    return text;
}

// A caption, or a picture's resource number ("#127") or name.
std::string ResourceScriptParser::ParseControlText() {
    if (Peek().kind == Kind::String)
        return ParseString("control text");
    // A name defined as 127 gives "#127"; a name the script does not define is returned as it
    // stands.
    const ResourceId id = ParseResourceId("control text");
    return id.IsNumber() ? "#" + std::to_string(id.Number()) : id.Name();
}

std::int64_t ResourceScriptParser::ParseNumber(const std::string& what) {
    // Accepts a full expression, so sums, '|' and NOT may stand wherever a number is expected.
    return ParseExpression(0, what);
}

DWORD ResourceScriptParser::ParseStyle(DWORD start, const std::string& what) {
    // The mask turns a negative result into its 32-bit pattern: -1 becomes 0xFFFFFFFF.
    return static_cast<DWORD>(ParseExpression(start, what) & 0xFFFFFFFF);
}

// Applies its terms from left to right to the start value: a plain term adds bits, NOT clears
// them. From WS_CHILD | WS_VISIBLE (0x50000000), "NOT WS_VISIBLE | WS_TABSTOP" gives 0x40000000
// and then 0x40010000. Order counts: a bit cleared early can be set again by a later term.
std::int64_t ResourceScriptParser::ParseExpression(std::int64_t start, const std::string& what) {
    std::int64_t value = start;
    bool first = true;
    do {
        const bool negate = TakeKeyword("NOT");
        // The caller's description fits only the start of the value; later terms are reported by
        // the operator before them.
        const std::int64_t term = ParseSum(first && !negate ? what : "a value after '|'");
        value = negate ? (value & ~term) : (value | term);
        first = false;
    } while (TakePunctuation("|"));
    return value;
}

// Operands stay within a few bits of the 32-bit range (| and NOT cannot widen them), so the
// 64-bit arithmetic here never overflows before the range is checked.
std::int64_t ResourceScriptParser::ParseSum(const std::string& what) {
    // Sums bind tighter than '|' and run from left to right: 10 - 2 - 3 is 5, and 1 | 1 + 1 is 1 |
    // 2 = 3.
    std::int64_t value = ParseUnary(what);
    for (;;) {
        const int line = Peek().line;
        if (TakePunctuation("+"))
            value = InRange(value + ParseUnary("a value after '+'"), line);
        else if (TakePunctuation("-"))
            value = InRange(value - ParseUnary("a value after '-'"), line);
        else
            return value;
    }
}

// Every recursion of an expression (unary operators, parentheses, RGB) passes through here.
std::int64_t ResourceScriptParser::ParseUnary(const std::string& what) {
    const NestingLevel level(*this);
    const int line = Peek().line;
    // The sign applies to the next operand alone, so -2 + 3 is 1.
    if (TakePunctuation("-"))
        return InRange(-ParseUnary(what), line);
    // The mask keeps the complement a non-negative 32-bit value: ~5 is 0xFFFFFFFA rather than -6.
    if (TakePunctuation("~"))
        return ~ParseUnary(what) & 0xFFFFFFFF;
    if (TakePunctuation("(")) {
        // Starts again from 0, so a NOT inside parentheses cannot clear bits of the style outside
        // them.
        const std::int64_t value = ParseExpression(0, what);
        Expect(")", "to close the parenthesis");
        return value;
    }
    const ScriptToken& token = Peek();
    if (token.kind == Kind::Number)
        return Take().number;
    if (token.kind == Kind::Identifier) {
        // RGB is special only with '(' after it; otherwise it is looked up like any other name.
        if (AsciiText::EqualNoCase(token.text, "RGB") && Peek(1).IsPunctuation("("))
            return ParseRgb();
        return LookUpSymbol(Take());
    }
    Fail("expected " + what + (token.kind == Kind::End ? "" : ", found " + Quoted(token.text)));
}

std::int64_t ResourceScriptParser::ParseRgb() {
    // Drops RGB and '(', which ParseUnary has already seen.
    Take();
    Take();
    std::int64_t channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            Expect(",", "between the colour's parts");
        // A part is a sum, so '|' is not accepted inside it without parentheses.
        channels[i] = ParseSum("a colour part (0 to 255)");
        if (channels[i] < 0 || channels[i] > 255)
            Fail("colour part " + std::to_string(channels[i]) + " is out of range (0 to 255)");
    }
    Expect(")", "after the colour's parts");
    // The first part is the low byte, as in a Windows COLORREF: RGB(255, 128, 0) is 255 + 128 *
    // 256 = 33023.
    return channels[0] | (channels[1] << 8) | (channels[2] << 16);
}

std::int64_t ResourceScriptParser::LookUpSymbol(const ScriptToken& name) {
    // The script's own names come first, then the built-in ones, then the styles, so a definition
    // in a header hides a standard name of the same spelling.
    const auto defined = m_script.m_symbols.find(name.text);
    if (defined != m_script.m_symbols.end()) {
        if (!defined->second)
            FailAt(name.line, Quoted(name.text) + " is defined without a value");
        return *defined->second;
    }
    for (const NamedValue& builtIn : kBuiltInNames) {
        if (builtIn.name == name.text)
            return builtIn.value;
    }
    if (const auto style = StyleNames::Find(name.text))
        return *style;
    FailAt(name.line, "unknown name " + Quoted(name.text));
}

// Applied after each addition, subtraction and negation, so a sum cannot leave the range and come
// back: 0xFFFFFFFF + 1 - 1 fails at the first step.
std::int64_t ResourceScriptParser::InRange(std::int64_t value, int line) const {
    if (value < kSmallestValue || value > kLargestValue)
        FailAt(line, "value " + std::to_string(value) + " is out of range (" +
                         std::to_string(kSmallestValue) + " to " + std::to_string(kLargestValue) + ")");
    return value;
}

// Ids are 16-bit; -1 (IDC_STATIC) becomes 65535.
UINT ResourceScriptParser::ParseId(const std::string& what) {
    const int line = Peek().line;
    const std::int64_t value = ParseNumber(what);
    // -1 is accepted, but its 32-bit spelling 0xFFFFFFFF is not.
    if (value < -32768 || value > 0xFFFF)
        FailAt(line, "id " + std::to_string(value) + " is out of range (-32768 to 65535)");
    return static_cast<UINT>(value & 0xFFFF);
}

int ResourceScriptParser::ParseCoordinate(const std::string& what) {
    const int line = Peek().line;
    const std::int64_t value = ParseNumber(what);
    // Signed 16-bit with no second reading: 65535 is a fault here, not -1.
    if (value < -32768 || value > 32767)
        FailAt(line, std::to_string(value) + " is out of range for " + what);
    return static_cast<int>(value);
}

// ---- Tokens ----

const ScriptToken& ResourceScriptParser::Peek(std::size_t ahead) const {
    const auto& tokens = m_cursor->tokens;
    // Looking past the end yields the last token, so Peek(1) needs no bounds test. This relies on
    // a list that is never empty and ends with an End token.
    return tokens[std::min(m_cursor->index + ahead, tokens.size() - 1)];
}

// The reference points into the current cursor's token list. Taking a token only moves the index,
// so the reference stays good while further tokens are read.
const ScriptToken& ResourceScriptParser::Take() {
    const ScriptToken& token = Peek();
    // End is never passed, so repeated calls keep returning it.
    if (token.kind != Kind::End)
        ++m_cursor->index;
    return token;
}

bool ResourceScriptParser::PeekKeyword(const char* keyword) const {
    // Only identifiers match, so a quoted "END" is text and closes nothing.
    return Peek().kind == Kind::Identifier && AsciiText::EqualNoCase(Peek().text, keyword);
}

bool ResourceScriptParser::TakeKeyword(const char* keyword) {
    if (!PeekKeyword(keyword))
        return false;
    Take();
    return true;
}

bool ResourceScriptParser::TakePunctuation(const char* punctuation) {
    if (!Peek().IsPunctuation(punctuation))
        return false;
    Take();
    return true;
}

// Reported at the token it should have followed, which is where it is missing.
void ResourceScriptParser::Expect(const char* punctuation, const std::string& context) {
    if (TakePunctuation(punctuation))
        return;
    // At index 0 no token has been taken yet, so the next one supplies the line.
    const int line = m_cursor->index > 0 ? m_cursor->tokens[m_cursor->index - 1].line : Peek().line;
    FailAt(line, std::string("expected '") + punctuation + "' " + context);
}

void ResourceScriptParser::ExpectBegin(const std::string& context) {
    // The two openers are interchangeable, and TakeEnd accepts either closer, so BEGIN may be
    // closed by '}'.
    if (!TakeKeyword("BEGIN") && !TakePunctuation("{"))
        Fail("expected BEGIN " + context);
}

bool ResourceScriptParser::TakeEnd() {
    // Callers loop until this returns true; without the test, a block cut off by the end of the
    // file would be reported as a bad statement instead of a missing END.
    if (Peek().kind == Kind::End)
        Fail("expected END before the end of the file");
    return TakeKeyword("END") || TakePunctuation("}");
}

void ResourceScriptParser::SkipMemoryOptions() {
    // Takes any number of options in any order, repeated ones included.
    while (std::any_of(kMemoryOptions.begin(), kMemoryOptions.end(),
                       [&](const char* o) { return PeekKeyword(o); }))
        Take();
}

void ResourceScriptParser::Fail(const std::string& message) const {
    // Uses the line of the next unread token, so callers that have already read past the fault
    // call FailAt with a saved line.
    FailAt(Peek().line, message);
}

void ResourceScriptParser::FailAt(int line, const std::string& message) const {
    // Needs a current cursor, since the file name comes from it. It always throws, which is why
    // callers returning a value may end with this call.
    throw ResourceScriptError(m_cursor->file, line, message);
}
