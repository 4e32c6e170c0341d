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
        : data_(integer) {}
    explicit RegistryValue(std::string text)
        : data_(std::move(text)) {}
    explicit RegistryValue(Bytes bytes)
        : data_(std::move(bytes)) {}

    RegistryValueType Type() const { return static_cast<RegistryValueType>(data_.index()); }
    // Each gives the value when it has that type, else nullptr.
    const DWORD* AsInteger() const { return std::get_if<DWORD>(&data_); }
    const std::string* AsText() const { return std::get_if<std::string>(&data_); }
    const Bytes* AsBinary() const { return std::get_if<Bytes>(&data_); }

    bool operator==(const RegistryValue&) const = default;

private:
    // Alternatives in the order of RegistryValueType.
    std::variant<DWORD, std::string, Bytes> data_;
};
