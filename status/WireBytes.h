#pragma once
// Little-endian 32-bit fields of the status records as they cross a process boundary. Callers
// check the block's size once; every offset given here lies inside it.

#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <span>

class WireBytes {
public:
    static std::int32_t ReadInt32(std::span<const BYTE> bytes, std::size_t offset);
    static float ReadFloat32(std::span<const BYTE> bytes, std::size_t offset);
    static void WriteInt32(std::span<BYTE> bytes, std::size_t offset, std::int32_t value);
    static void WriteFloat32(std::span<BYTE> bytes, std::size_t offset, float value);
};
