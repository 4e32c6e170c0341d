#include "status/StatusTextField.h"

#include <algorithm>
#include <cstring>

namespace {

// In 16-byte steps: a fixed-size copy or clearing of a whole field is otherwise expanded into a
// string instruction that is several times slower than vector moves on many processors, and every
// record holds several of these fields.
constexpr std::size_t step = 16;
static_assert(StatusTextField::Size % step == 0);

void CopyField(void* target, const void* source) {
    for (std::size_t i = 0; i < StatusTextField::Size; i += step)
        std::memcpy(static_cast<char*>(target) + i, static_cast<const char*>(source) + i, step);
}

void ClearField(void* target) {
    for (std::size_t i = 0; i < StatusTextField::Size; i += step)
        std::memset(static_cast<char*>(target) + i, 0, step);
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
    const auto end = std::find(m_bytes.begin(), m_bytes.end(), '\0');
    return std::string_view(m_bytes.data(), static_cast<std::size_t>(end - m_bytes.begin()));
}

void StatusTextField::Set(const CString& text) {
    ClearField(m_bytes.data());
    const std::string& source = text.GetStdString();
    std::copy_n(source.begin(), std::min(source.size(), MaxLength), m_bytes.begin());
}

void StatusTextField::ReadWire(std::span<const BYTE> bytes, std::size_t offset) {
    CopyField(m_bytes.data(), bytes.subspan(offset, Size).data());
    // A sender that filled the whole field left no terminator; the last character gives way to one.
    if (std::find(m_bytes.begin(), m_bytes.end(), '\0') == m_bytes.end())
        m_bytes.back() = '\0';
}

void StatusTextField::WriteWire(std::span<BYTE> bytes, std::size_t offset) const {
    CopyField(bytes.subspan(offset, Size).data(), m_bytes.data());
}
