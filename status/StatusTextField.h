#pragma once
// A text of a status record: a fixed 512-byte field holding a zero-terminated string, always
// terminated. A field that arrived from another process with no zero byte at all keeps its first
// 511 characters, followed by a zero.

#include "platform/base/CString.h"
#include "platform/base/Types.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

class StatusTextField {
public:
    static constexpr std::size_t Size = 512;
    static constexpr std::size_t MaxLength = Size - 1;

    StatusTextField();
    StatusTextField(const StatusTextField& other);
    StatusTextField& operator=(const StatusTextField& other);

    // The text up to the first zero byte, never beyond the field.
    std::string_view View() const;
    CString Get() const { return CString(View()); }
    // Clears the whole field, then stores at most MaxLength characters, so it stays terminated.
    void Set(const CString& text);

    // The field's 512 bytes as they are, terminator and trailing bytes included; a field without a
    // terminator gets one in its last byte.
    void ReadWire(std::span<const BYTE> bytes, std::size_t offset);
    void WriteWire(std::span<BYTE> bytes, std::size_t offset) const;

    // Texts compare as strings, whatever follows their terminators.
    friend bool operator==(const StatusTextField& a, const StatusTextField& b) {
        return a.View() == b.View();
    }

private:
    std::array<char, Size> m_bytes;
};
