#pragma once
// Converts a status record between its members and its wire bytes, one field at a time at the
// offset its table gives, so neither host byte order nor the in-memory layout matters. Offset 0
// (the sender's class pointer) is in no table: it is never read, and never written into a block.

#include "platform/base/LittleEndian.h"
#include "platform/base/Types.h"
#include "status/StatusTextField.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

template <class Record> struct RecordField {
    std::size_t offset;
    std::variant<std::int32_t Record::*, float Record::*, StatusTextField Record::*> member;
};

template <class Record> class RecordWireLayout {
public:
    using Fields = std::span<const RecordField<Record>>;

    // Replaces every field of `record` with the block's; false, and `record` unchanged, when there is
    // no block or it is shorter than the record.
    static bool ReadInto(Fields fields, std::size_t wireSize, const void* bytes, std::size_t count,
                         Record& record) {
        if (bytes == nullptr || count < wireSize)
            return false;
        const std::span<const BYTE> block(static_cast<const BYTE*>(bytes), wireSize);
        for (const RecordField<Record>& field : fields)
            std::visit([&](auto member) { ReadField(block, field.offset, record.*member); }, field.member);
        return true;
    }

    // The record held by the block, or nothing when there is no block or it is shorter than the record.
    static std::optional<Record> Read(Fields fields, std::size_t wireSize, const void* bytes,
                                      std::size_t count) {
        std::optional<Record> record(std::in_place); // one return path, so the record is built in place
        if (!ReadInto(fields, wireSize, bytes, count, *record))
            record.reset();
        return record;
    }

    // A fresh block: every field at its offset, zero elsewhere.
    static std::array<BYTE, Record::WireSize> ToBlock(Fields fields, const Record& record) {
        std::array<BYTE, Record::WireSize> block{};
        Write(fields, record, block);
        return block;
    }

    // Writes every field into `block` (at least the record's size), leaving offset 0 as it is.
    static void Write(Fields fields, const Record& record, std::span<BYTE> block) {
        for (const RecordField<Record>& field : fields)
            std::visit([&](auto member) { WriteField(block, field.offset, record.*member); }, field.member);
    }

private:
    static void ReadField(std::span<const BYTE> block, std::size_t offset, std::int32_t& value) {
        value = LittleEndian::ReadInt32(block, offset);
    }
    static void ReadField(std::span<const BYTE> block, std::size_t offset, float& value) {
        value = LittleEndian::ReadFloat32(block, offset);
    }
    static void ReadField(std::span<const BYTE> block, std::size_t offset, StatusTextField& text) {
        text.ReadWire(block, offset);
    }
    static void WriteField(std::span<BYTE> block, std::size_t offset, std::int32_t value) {
        LittleEndian::WriteInt32(block, offset, value);
    }
    static void WriteField(std::span<BYTE> block, std::size_t offset, float value) {
        LittleEndian::WriteFloat32(block, offset, value);
    }
    static void WriteField(std::span<BYTE> block, std::size_t offset, const StatusTextField& text) {
        text.WriteWire(block, offset);
    }
};
