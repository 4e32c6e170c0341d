#include "host/inlet/RegisteredMessageNumber.h"

#include "platform/base/SessionScope.h"
#include "platform/window/WindowApi.h"

const UINT& RegisteredMessageNumber::Number() const {
    if (number_ == 0 || session_ != SessionScope::Name())
        Register();
    return number_;
}

UINT RegisteredMessageNumber::Register() const {
    session_ = SessionScope::Name();
    number_ = ::RegisterWindowMessage(name_);
    return number_;
}

BOOL RegisteredMessageNumber::RegisterAll(std::span<const RegisteredMessageNumber* const> messages) {
    BOOL registered = TRUE;
    for (const RegisteredMessageNumber* message : messages)
        if (message->Register() == 0)
            registered = FALSE;
    return registered;
}
