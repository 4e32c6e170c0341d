#pragma once
// One token of a resource script or id header.

#include <cstdint>
#include <string>

struct ScriptToken {
    enum class Kind { Identifier, Number, String, Punctuation, Directive, End };

    Kind kind = Kind::End;
    // Identifier and punctuation: as written. String: the decoded text. Directive: its name
    // ("include", "define", ...), with the rest of its line in `rest`.
    std::string text;
    std::string rest;
    std::int64_t number = 0;
    int line = 0;

    bool Is(Kind k, const char* t) const { return kind == k && text == t; }
    bool IsPunctuation(const char* t) const { return Is(Kind::Punctuation, t); }
};
