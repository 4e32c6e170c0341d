#pragma once
// A bitmap or cursor file that cannot be decoded; the message says what is wrong with it.

#include <stdexcept>
#include <string>

class BitmapFormatError : public std::runtime_error {
public:
    explicit BitmapFormatError(const std::string& message)
        : std::runtime_error(message) {}
};
