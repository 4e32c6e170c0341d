#pragma once
// The file of a document with several data objects: a first line "GenericDocument 1", then for each
// object a line "<data type name> <byte count>" followed by exactly that many bytes of its stored
// text and a line feed. (A document with one data object stores that object's text alone.)

#include "platform/base/CString.h"

#include <string>
#include <utility>
#include <vector>

class DocumentFileFormat {
public:
    // (data type name, stored text) in document order.
    using Parts = std::vector<std::pair<std::string, std::string>>;

    static std::string Write(const Parts& parts);
    // FALSE, with the reason, for a file that is not such a container or is cut short.
    static BOOL Read(const std::string& text, Parts& parts, CString& reason);

    static constexpr const char* kHeader = "GenericDocument 1";
};
