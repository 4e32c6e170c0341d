/*
 * Turns script text into a flat list of tokens in one forward pass. Tokenize alternates between
 * skipping blanks and comments and reading one token, whose first character picks the reader. The
 * skipper, the readers and the error path share the position, the current line and a flag for "no
 * token yet on this line", so each reader must leave the position just past what it consumed. The
 * first malformed token ends the pass with an exception carrying the current line.
 */
#include "platform/resources/ScriptTokenizer.h"

#include "platform/resources/ResourceScriptError.h"

namespace {

// Plain ASCII ranges keep the result independent of the locale and well defined for negative char
// values, which the <cctype> functions do not accept.
bool IsIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsIdentifierPart(char c) {
    return IsIdentifierStart(c) || IsDigit(c);
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The largest unsigned 32-bit value. Literals carry no sign: a minus is a punctuation token of its
// own.
constexpr std::int64_t kLargestNumber = 0xFFFFFFFFLL;

} // namespace

// The text is only viewed, so it must outlive the tokenizer; the tokens own their strings. A first
// line other than 1 lets a fragment report its place in the whole file.
ScriptTokenizer::ScriptTokenizer(std::string_view text, std::string fileName, int firstLine)
    : m_text(text)
    , m_fileName(std::move(fileName))
    , m_line(firstLine) {}

std::vector<ScriptToken> ScriptTokenizer::Tokenize() {
    std::vector<ScriptToken> tokens;
    for (;;) {
        SkipSpaceAndComments();
        if (AtEnd())
            break;
        tokens.push_back(Next());
        FoldTextMacro(tokens);
    }
    // The End token carries the last line reached, so an error about input that stops too early
    // can still name a line.
    ScriptToken end;
    end.line = m_line;
    tokens.push_back(end);
    return tokens;
}

// TEXT("...") marks a wide text in C headers; a script means the plain text.
void ScriptTokenizer::FoldTextMacro(std::vector<ScriptToken>& tokens) {
    // Runs after each new token, so only the last four can form the macro: TEXT, (, "Run", )
    // shrink to the single string "Run". TEXT without parentheses stays an identifier.
    const std::size_t count = tokens.size();
    if (count < 4 || !tokens[count - 1].IsPunctuation(")") ||
        tokens[count - 2].kind != ScriptToken::Kind::String || !tokens[count - 3].IsPunctuation("(") ||
        !tokens[count - 4].Is(ScriptToken::Kind::Identifier, "TEXT"))
        return;
    // The string must be moved out before the resize destroys its slot. It takes the line of TEXT,
    // where the construct begins.
    ScriptToken text = std::move(tokens[count - 2]);
    text.line = tokens[count - 4].line;
    tokens.resize(count - 4);
    tokens.push_back(std::move(text));
}

// Past the end this gives '\0', which no character class accepts, so the reading loops stop there
// without a separate end check.
char ScriptTokenizer::Peek(std::size_t ahead) const {
    return m_position + ahead < m_text.size() ? m_text[m_position + ahead] : '\0';
}

void ScriptTokenizer::SkipSpaceAndComments() {
    while (!AtEnd()) {
        const char c = Peek();
        if (c == '\n') {
            ++m_line;
            ++m_position;
            m_atLineStart = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++m_position;
        } else if (c == '/' && Peek(1) == '/') {
            while (!AtEnd() && Peek() != '\n')
                ++m_position;
        } else if (c == '/' && Peek(1) == '*') {
            const int startLine = m_line;
            m_position += 2;
            while (!AtEnd() && !(Peek() == '*' && Peek(1) == '/')) {
                if (Peek() == '\n')
                    ++m_line;
                ++m_position;
            }
            if (AtEnd()) {
                // An unclosed comment runs to the end of the text; going back to its first line
                // makes the error point at the opening.
                m_line = startLine;
                Fail("unterminated comment");
            }
            m_position += 2;
        } else {
            return;
        }
    }
}

ScriptToken ScriptTokenizer::Next() {
    const char c = Peek();
    const bool atLineStart = m_atLineStart;
    // Cleared for every token, so '#' starts a directive only as the first token of a line; blanks
    // and comments before it do not matter.
    m_atLineStart = false;
    if (c == '#' && atLineStart)
        return ReadDirective();
    // Must come before the identifier test, which would otherwise take the L of L"text" as a name.
    if ((c == 'L' || c == 'l') && Peek(1) == '"') {
        ++m_position;
        return ReadString();
    }
    if (IsIdentifierStart(c))
        return ReadIdentifier();
    if (IsDigit(c))
        return ReadNumber();
    if (c == '"')
        return ReadString();
    return ReadPunctuation();
}

ScriptToken ScriptTokenizer::ReadDirective() {
    ScriptToken token;
    token.kind = ScriptToken::Kind::Directive;
    token.line = m_line;
    ++m_position;
    while (Peek() == ' ' || Peek() == '\t')
        ++m_position;
    while (IsIdentifierPart(Peek()))
        token.text += m_text[m_position++];
    // The rest is kept raw, comments included. The newline stays unread so that the skipper counts
    // it and marks the new line.
    while (!AtEnd() && Peek() != '\n')
        token.rest += m_text[m_position++];
    if (token.text.empty())
        Fail("expected a preprocessor directive after '#'");
    return token;
}

ScriptToken ScriptTokenizer::ReadIdentifier() {
    ScriptToken token;
    token.kind = ScriptToken::Kind::Identifier;
    token.line = m_line;
    while (IsIdentifierPart(Peek()))
        token.text += m_text[m_position++];
    return token;
}

ScriptToken ScriptTokenizer::ReadNumber() {
    ScriptToken token;
    token.kind = ScriptToken::Kind::Number;
    token.line = m_line;
    const std::size_t start = m_position;
    int base = 10;
    if (Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
        base = 16;
        m_position += 2;
    }
    std::size_t digits = 0;
    while (!AtEnd()) {
        const int value = base == 16 ? HexValue(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
        if (value < 0)
            break;
        token.number = token.number * base + value;
        // Checked after each digit: the value before a step fits 32 bits, so multiplying by 16 and
        // adding a digit cannot overflow the 64-bit number. 0x1F goes 1, then 1 * 16 + 15 = 31.
        if (token.number > kLargestNumber)
            Fail("number too large");
        ++digits;
        ++m_position;
    }
    if (digits == 0)
        Fail("expected hexadecimal digits after '0x'");
    // A lone 0 passes, while 010 is refused rather than read as 10 or 8.
    if (base == 10 && digits > 1 && m_text[start] == '0')
        Fail("numbers must not start with 0 (octal is not supported)");
    while (Peek() == 'u' || Peek() == 'U' || Peek() == 'l' || Peek() == 'L')
        ++m_position;
    if (IsIdentifierPart(Peek()))
        Fail("unexpected character '" + std::string(1, Peek()) + "' in number");
    token.text = std::string(m_text.substr(start, m_position - start));
    return token;
}

ScriptToken ScriptTokenizer::ReadString() {
    ScriptToken token;
    token.kind = ScriptToken::Kind::String;
    token.line = m_line;
    ++m_position;
    for (;;) {
        // A string cannot span lines, which is why this loop never has to advance the line count.
        if (AtEnd() || Peek() == '\n')
            Fail("unterminated string");
        const char c = m_text[m_position++];
        if (c == '"') {
            if (Peek() != '"')
                break;
            token.text += '"';
            ++m_position;
        } else if (c == '\\') {
            const char escaped = Peek();
            const char decoded = escaped == 'n'    ? '\n'
                                 : escaped == 't'  ? '\t'
                                 : escaped == 'r'  ? '\r'
                                 : escaped == '\\' ? '\\'
                                                   : 0;
            if (decoded != 0) {
                token.text += decoded;
                ++m_position;
            } else {
                // Only the backslash is consumed here; the next character takes its normal course.
                // So \q stays as two characters, and a quote after a backslash still ends the
                // string unless it is doubled.
                token.text += c;
            }
        } else {
            token.text += c;
        }
    }
    return token;
}

ScriptToken ScriptTokenizer::ReadPunctuation() {
    ScriptToken token;
    token.kind = ScriptToken::Kind::Punctuation;
    token.line = m_line;
    const char c = Peek();
    // Tested before the single characters, or "::" would come out as two colons.
    if (c == ':' && Peek(1) == ':') {
        token.text = "::";
        m_position += 2;
        return token;
    }
    static constexpr std::string_view kSingles = ",|(){}=;+-~:&<>*";
    if (kSingles.find(c) == std::string_view::npos) {
        // Where char is signed, bytes above 0x7F are negative; the cast makes the range test work,
        // and unprintable bytes stay out of the message.
        const unsigned char byte = static_cast<unsigned char>(c);
        Fail(byte >= 0x20 && byte < 0x7F ? "unexpected character '" + std::string(1, c) + "'"
                                         : "unexpected character outside strings");
    }
    token.text = std::string(1, c);
    ++m_position;
    return token;
}

void ScriptTokenizer::Fail(const std::string& message) const {
    throw ResourceScriptError(m_fileName, m_line, message);
}
