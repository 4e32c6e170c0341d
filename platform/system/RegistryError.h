#pragma once
// Thrown by registry backends and RegistryKey when the store cannot do what was asked.

#include <stdexcept>
#include <string>

class RegistryError : public std::runtime_error {
public:
    enum class Kind {
        InvalidArgument, // a malformed key path or request
        Corrupt,         // the store is damaged or is not a registry at all
        Unavailable,     // the store cannot be opened, read or written (permissions, I/O)
        Busy,            // another process held the store for longer than the wait allows
    };

    RegistryError(Kind kind, const std::string& message)
        : std::runtime_error(message)
        , m_kind(kind) {}

    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind;
};
