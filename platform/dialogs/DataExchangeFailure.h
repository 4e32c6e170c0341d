#pragma once
// Thrown by CDataExchange::Fail when a value cannot be taken from a control or fails its check;
// the message was already shown. UpdateData catches it and answers FALSE.

#include <stdexcept>

class DataExchangeFailure : public std::runtime_error {
public:
    DataExchangeFailure()
        : std::runtime_error("data exchange failed") {}
};
