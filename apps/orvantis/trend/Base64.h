#pragma once
// Base64 with padding (RFC 4648), as mzML carries its binary arrays.

#include <cstdint>
#include <span>
#include <string>

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
};
