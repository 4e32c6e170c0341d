#pragma once
// A fixed table of codes and their display names, searched both ways.

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

template <typename Code, std::size_t Size> struct CodeNameTable {
    std::array<std::pair<Code, const char*>, Size> entries;

    const char* NameOf(Code code, const char* unknown) const {
        for (const auto& [entryCode, name] : entries) {
            if (entryCode == code)
                return name;
        }
        return unknown;
    }

    // True when name is in the table; its code is then in code.
    bool CodeOf(const char* name, Code& code) const {
        for (const auto& [entryCode, entryName] : entries) {
            if (std::strcmp(entryName, name) == 0) {
                code = entryCode;
                return true;
            }
        }
        return false;
    }
};
