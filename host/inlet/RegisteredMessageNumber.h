#pragma once
// A window message number registered under a fixed name, for the current session: the number is
// taken from RegisterWindowMessage on first use and again whenever the session has changed since, so
// every process of a session, and every test session, uses the session's number. It converts to the
// number wherever a UINT is wanted, including message tables (OnRegistered keeps the address of the
// number, which stays valid; the entry reads it at dispatch time). Pass UINT(message) to printf-style
// functions. For the user-interface thread.

#include "platform/base/Types.h"

#include <span>

class RegisteredMessageNumber {
public:
    explicit RegisteredMessageNumber(const char* name)
        : m_name(name) {}
    RegisteredMessageNumber(const RegisteredMessageNumber&) = delete;
    RegisteredMessageNumber& operator=(const RegisteredMessageNumber&) = delete;

    const char* Name() const { return m_name; }
    // The number in the current session; 0 when the window system refuses the name.
    const UINT& Number() const;
    operator const UINT&() const { return Number(); }
    // Registers the name in the current session now.
    UINT Register() const;
    // Registers each in the current session (start-up of a process, or a new session); TRUE when the
    // window system gave every one a number.
    static BOOL RegisterAll(std::span<const RegisteredMessageNumber* const> messages);

private:
    const char* m_name;
    mutable UINT m_number = 0;
    mutable unsigned m_generation = 0;
};
