#pragma once
// The file of a SQLite store that is this user's alone (the registry, the host's event log): made with
// mode 0600 (and its missing folders 0700), or, when it is there, checked to be a regular file of
// this user that is a database or empty, its mode narrowed to the owner's bits. It is never
// recreated or repaired.

#include <string>

class SqliteFile {
public:
    // Throws RegistryError (Unavailable, or Corrupt for a file that is no database) whose message
    // names the file as `what` followed by its path ("registry file /home/...").
    static void Prepare(const std::string& path, const std::string& what);
};
