// corvan-audit METHOD: the history of a method file's saves from the audit trail beside it, and
// whether that trail is intact. Exit 0 intact, 1 broken, 2 for a wrong call or files that cannot be read.

#include "apps/audit/AuditHistory.h"

#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 2 || std::string_view(argv[1]).empty() || std::string_view(argv[1]).starts_with("-")) {
        std::cerr << "usage: corvan-audit METHOD\n"
                     "Prints the saves recorded in METHOD.audit and whether the trail is intact.\n";
        return 2;
    }
    const std::string method = argv[1];
    AuditTrail::Check check;
    std::string reason;
    const AuditHistory::Outcome outcome = AuditHistory::Load(method, check, reason);
    if (outcome == AuditHistory::Outcome::Unreadable) {
        std::cerr << "corvan-audit: " << reason << "\n";
        return 2;
    }
    std::cout << AuditHistory::Text(method, check);
    return outcome == AuditHistory::Outcome::Intact ? 0 : 1;
}
