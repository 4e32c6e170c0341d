#pragma once
// The stored form of a method: a versioned JSON document that gives back every field exactly.

#include "platform/base/CString.h"

#include <string>

class CorvanMirelMethod;

class MethodFileFormat {
public:
    static constexpr const char* formatName = "Corvan Mirel LC method";
    static constexpr int version = 1;

    // Nonzero when text holds the whole method; otherwise error says why.
    static BOOL Write(const CorvanMirelMethod& method, std::string& text, CString& error);
    // Reads text into method, which must be fresh: on failure it holds part of the text. Every failure,
    // whatever its kind, is FALSE with the reason; nothing is thrown.
    static BOOL Read(const std::string& text, CorvanMirelMethod& method, CString& error);
};
