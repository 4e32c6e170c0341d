#pragma once
// One line of what the host's diagnostics tell a person or a service engineer: what, and its value.

#include <string>
#include <vector>

struct DiagnosticsFact {
    std::string item;
    std::string value;

    bool operator==(const DiagnosticsFact&) const = default;
};

using DiagnosticsFacts = std::vector<DiagnosticsFact>;
