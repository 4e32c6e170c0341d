#include "host/inlet/RegisteredMessageNumber.h"

#include "platform/base/SessionScope.h"
#include "platform/window/WindowApi.h"

const UINT& RegisteredMessageNumber::Number() const {
    if (number_ == 0 || generation_ != SessionScope::Generation())
        Register();
    return number_;
}

UINT RegisteredMessageNumber::Register() const {
    generation_ = SessionScope::Generation();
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
