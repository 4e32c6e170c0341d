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
