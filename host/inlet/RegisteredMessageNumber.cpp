/*
 * Keeps a message number with the session generation it was registered in, and registers the name
 * again once the generations differ.
 */
#include "host/inlet/RegisteredMessageNumber.h"

#include "platform/base/SessionScope.h"
#include "platform/window/WindowApi.h"

const UINT& RegisteredMessageNumber::Number() const {
    // A refused name leaves 0, so the next call tries to register it again.
    if (m_number == 0 || m_generation != SessionScope::Generation())
        Register();
    return m_number;
}

UINT RegisteredMessageNumber::Register() const {
    m_generation = SessionScope::Generation();
    m_number = ::RegisterWindowMessage(m_name);
    return m_number;
}

BOOL RegisteredMessageNumber::RegisterAll(std::span<const RegisteredMessageNumber* const> messages) {
    BOOL registered = TRUE;
    for (const RegisteredMessageNumber* message : messages)
        if (message->Register() == 0)
            registered = FALSE;
    return registered;
}
