#pragma once
// The name of the window-system session this process belongs to. Everything that must be shared by the
// processes of one session (registered messages, atoms, named shared memory) is scoped by it, so two
// sessions, or two tests, never see each other's names.

#include <string>

class SessionScope {
public:
    // From ORVANTIS_SESSION, or "user-<uid>" when it is unset.
    static const std::string& Name();
    // Names must be non-empty and made of letters, digits, '-', '_' and '.'; others are refused (FALSE).
    static bool SetName(const std::string& name);
    // Changes with every SetName, so a value cached for a session is checked without comparing names.
    static unsigned Generation();
    static bool IsValidName(const std::string& name);
    // A private folder (0700) for the session's files, created on first use:
    // $XDG_RUNTIME_DIR/orvantis/<name>, or /tmp/orvantis-<uid>/<name> without a runtime dir. Throws
    // std::runtime_error when either folder is there already as a link, another user's, or with any
    // mode other than 0700.
    static std::string RuntimeDirectory();
    // The folder that holds the sessions' folders, named only: nothing is created.
    static std::string RuntimeBase();
    // The session of `name` under the current runtime base as one word for names the whole machine
    // shares (shared memory): the name and a digest of the base. Two runs of one user with the default
    // name but runtime folders of their own (a test beside a person's host) are two sessions, and
    // must not meet there either.
    static std::string MachineWideName(const std::string& name);
};
