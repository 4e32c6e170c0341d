/*
 * Turns bytes into padded Base64 text, each three bytes giving four characters and a rest of one
 * or two bytes filled up with '='.
 */
#include "apps/orvantis/trend/Base64.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t at = 0;
    for (; at + 3 <= bytes.size(); at += 3) {
        const std::uint32_t group = (bytes[at] << 16) | (bytes[at + 1] << 8) | bytes[at + 2];
        for (int shift = 18; shift >= 0; shift -= 6)
            text += kAlphabet[(group >> shift) & 0x3F];
    }
    const std::size_t rest = bytes.size() - at;
    if (rest == 0)
        return text;
    // The missing bytes count as zero bits: the single byte 0x4D gives 0x4D0000, so indexes 19 and
    // 16, and the text "TQ==".
    const std::uint32_t group = (bytes[at] << 16) | (rest == 2 ? bytes[at + 1] << 8 : 0);
    text += kAlphabet[(group >> 18) & 0x3F];
    text += kAlphabet[(group >> 12) & 0x3F];
    text += rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
    text += '=';
    return text;
}
