#pragma once
// One typed registry value: a 32-bit integer, a text or a run of bytes.

#include "platform/base/Types.h"

#include <string>
#include <variant>
#include <vector>

enum class RegistryValueType { Integer, Text, Binary };

class RegistryValue {
public:
    using Bytes = std::vector<BYTE>;

    explicit RegistryValue(DWORD integer)
        : m_data(integer) {}
    explicit RegistryValue(std::string text)
        : m_data(std::move(text)) {}
    explicit RegistryValue(Bytes bytes)
        : m_data(std::move(bytes)) {}

    RegistryValueType Type() const { return static_cast<RegistryValueType>(m_data.index()); }
    // Each gives the value when it has that type, else nullptr.
    const DWORD* AsInteger() const { return std::get_if<DWORD>(&m_data); }
    const std::string* AsText() const { return std::get_if<std::string>(&m_data); }
    const Bytes* AsBinary() const { return std::get_if<Bytes>(&m_data); }

    bool operator==(const RegistryValue&) const = default;

private:
    // Alternatives in the order of RegistryValueType.
    std::variant<DWORD, std::string, Bytes> m_data;
};
