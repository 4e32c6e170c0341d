#include "status/StatusTextField.h"

#include <algorithm>
#include <cstring>

namespace {

// A copy of a size known here is expanded inline into 16-byte moves (or a string instruction that is
// slower still); through the C library's copy it gets the widest moves the processor has. Every
// status report copies several of these fields.
void CopyField(void* target, const void* source) {
    static volatile std::size_t fieldSize = StatusTextField::Size;
    std::memcpy(target, source, fieldSize);
}

void ClearField(void* target) {
    static volatile std::size_t fieldSize = StatusTextField::Size;
    std::memset(target, 0, fieldSize);
}

} // namespace

StatusTextField::StatusTextField() {
    ClearField(m_bytes.data());
}

StatusTextField::StatusTextField(const StatusTextField& other) {
    CopyField(m_bytes.data(), other.m_bytes.data());
}

StatusTextField& StatusTextField::operator=(const StatusTextField& other) {
    CopyField(m_bytes.data(), other.m_bytes.data());
    return *this;
}

std::string_view StatusTextField::View() const {
    return std::string_view(m_bytes.data(), strnlen(m_bytes.data(), Size));
}

void StatusTextField::Set(const CString& text) {
    ClearField(m_bytes.data());
    const std::string& source = text.GetStdString();
    std::copy_n(source.begin(), std::min(source.size(), MaxLength), m_bytes.begin());
}

void StatusTextField::ReadWire(std::span<const BYTE> bytes, std::size_t offset) {
    const std::span<const BYTE> field = bytes.subspan(offset, Size);
    CopyField(m_bytes.data(), field.data());
    // A sender that filled the whole field left no terminator; the last character gives way to one.
    // The wire bytes are looked at, not the copy: a read just behind the copy's wide stores waits
    // for them to land.
    if (field.back() != 0 && std::memchr(field.data(), 0, Size) == nullptr)
        m_bytes.back() = '\0';
}

void StatusTextField::WriteWire(std::span<BYTE> bytes, std::size_t offset) const {
    CopyField(bytes.subspan(offset, Size).data(), m_bytes.data());
}
