#pragma once
// SHA-256 of a text, as lower-case hex: the trail's chain and the method file's fingerprint. Small
// enough to keep our own rather than take a cryptography library for one function.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Sha256 {
public:
    static std::string Hex(std::string_view data);

private:
    using Block = std::array<std::uint8_t, 64>;
    using State = std::array<std::uint32_t, 8>;
    static void Compress(State& state, const Block& block);
};
