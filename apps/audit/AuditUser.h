#pragma once
// Who saves: the name the password database gives the process's real user, which a changed $USER or
// $LOGNAME cannot alter; "uid <n>" when the database has no name for it.

#include <string>

class AuditUser {
public:
    static std::string Name();
};
