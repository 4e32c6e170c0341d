#pragma once
// What a printed method says of itself, at the foot of every page: when and by whom it was printed,
// and which version of the method file it shows, by the audit trail's entry that saved that file and
// the file's SHA-256. A document with changes not yet saved says so: it is not the file.

#include <string>
#include <vector>

class MethodPrintFacts {
public:
    // `methodPath` empty for a method never saved; `time` as the trail writes times.
    static std::vector<std::string> Lines(const std::string& methodPath, bool modified,
                                          const std::string& time, const std::string& user);

private:
    static std::string Version(const std::string& methodPath, const std::string& fileHash);
};
