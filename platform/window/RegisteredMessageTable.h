#pragma once
// Registered window messages. The names live in a file of the session's runtime folder, one per
// line and never removed, guarded by an exclusive lock, so every process of the session gives a
// name the same number: 0xC000 + its line index. Names match without regard to case. Every line
// holds its number whatever it says, and a cut-short last line is ended before the next name is
// appended, so a damaged file still numbers alike in every process. Anything but a regular file at the
// path is replaced by a fresh table, and a file larger than the range could fill is cut back to the
// lines the range holds (LockedFile).

#include "platform/base/Types.h"

#include <map>
#include <string>

class RegisteredMessageTable {
public:
    static constexpr const char* fileName = "registered-messages";

    // The file is SessionScope::RuntimeDirectory()/registered-messages unless a path is given.
    explicit RegisteredMessageTable(std::string path = {});

    // 0 for an empty name, a name with a line break or longer than 255 characters, when the range is
    // used up, or when the file cannot be used.
    UINT Register(const std::string& name);
    // The name of a registered number, or an empty string.
    std::string NameOf(UINT number);
    const std::string& Path();

private:
    UINT LookUpOrAppend(const std::string& name);

    std::string m_path;
    std::map<std::string, UINT> m_cache;
};
