#pragma once
// Splits a resource script or id header into tokens: names, numbers (decimal or 0x hex, with U/L
// suffixes), strings ("" stands for a quote; \n, \t, \r and \\ are escapes, any other backslash is
// kept as written), punctuation, and preprocessor lines. Comments (// and /* */) are skipped.
// TEXT("...") is read as the plain string.

#include "platform/resources/ScriptToken.h"

#include <string>
#include <string_view>
#include <vector>

class ScriptTokenizer {
public:
    ScriptTokenizer(std::string_view text, std::string fileName, int firstLine = 1);

    // Every token, ending with one End token; throws ResourceScriptError on a malformed token.
    std::vector<ScriptToken> Tokenize();

private:
    bool AtEnd() const { return m_position >= m_text.size(); }
    char Peek(std::size_t ahead = 0) const;
    void SkipSpaceAndComments();
    ScriptToken Next();
    static void FoldTextMacro(std::vector<ScriptToken>& tokens);
    ScriptToken ReadDirective();
    ScriptToken ReadIdentifier();
    ScriptToken ReadNumber();
    ScriptToken ReadString();
    ScriptToken ReadPunctuation();
    [[noreturn]] void Fail(const std::string& message) const;

    std::string_view m_text;
    std::string m_fileName;
    std::size_t m_position = 0;
    int m_line;
    bool m_atLineStart = true;
};
