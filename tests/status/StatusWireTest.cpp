/*
 * Checks how the two status records are read from and written to blocks of bytes that a 32-bit
 * sender laid out. Blocks are built field by field at literal offsets, parsed by the record, and
 * then compared through its members or after being serialised again. The literal offsets are the
 * reference here: they pin the layout independently of how the records are declared. The first
 * four bytes hold the sender's class pointer, which is ignored on reading and never passed on. The
 * templated helpers run the same checks on both record types.
 */
#include "WireBlock.h"
#include "status/CCorvanMirelStatus.h"
#include "status/CInletSystemStatus.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// None of its four bytes is zero, so a pointer that leaked into a serialised record would fail the
// check for zeros. The cast is needed because the literal does not fit a signed 32-bit integer.
constexpr std::int32_t senderClassPointer = static_cast<std::int32_t>(0xDEADBEEF);

// Every byte after the class pointer set, so a field left out shows: none zero but every 100th, so
// each text field holds a terminator and the bytes after it.
template <class Record> WireBlock PatternBlock() {
    WireBlock block(Record::WireSize);
    block.PutInt32(0, senderClassPointer);
    // The remainder lies between 0 and 254, so adding one keeps each patterned byte within 1 to
    // 255. At 4 the product is 148, giving 149, while 100 is a multiple of 100 and becomes zero. A
    // text field at 20 thus has its first zero at 100, and needs no forced terminator that would
    // alter its last byte.
    for (std::size_t i = 4; i < Record::WireSize; ++i)
        block.Fill(i, 1, i % 100 == 0 ? BYTE{0} : static_cast<BYTE>(1 + (i * 37) % 255));
    return block;
}

template <class Record> void ExpectCarriesEveryByte() {
    const WireBlock block = PatternBlock<Record>();
    const std::optional<Record> record = Record::FromWire(block.data(), block.size());
    ASSERT_TRUE(record.has_value());
    const auto wire = record->ToWire();
    EXPECT_TRUE(std::equal(wire.begin() + 4, wire.end(), block.bytes().begin() + 4));
    // The sender's pointer means nothing in another process, so serialising writes zeros in its
    // place instead of echoing it.
    EXPECT_TRUE(std::all_of(wire.begin(), wire.begin() + 4, [](BYTE b) { return b == 0; }));
}

template <class Record> void ExpectShortBlocksRefused() {
    // Covers an empty block, a partial and a complete class pointer, and a record lacking just its
    // last byte.
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{4}, Record::WireSize - 1}) {
        const WireBlock block(count); // exactly `count` bytes, so reading past them is caught
        EXPECT_FALSE(Record::FromWire(block.data(), block.size()).has_value()) << count << " bytes";
    }
    // A null pointer is refused even when the stated length would be enough.
    EXPECT_FALSE(Record::FromWire(nullptr, Record::WireSize).has_value());
    // Extra bytes are tolerated: the length is a minimum, not an exact match.
    const WireBlock longer(Record::WireSize + 16);
    EXPECT_TRUE(Record::FromWire(longer.data(), longer.size()).has_value());
}

template <class Record> void ExpectAssignInPlace() {
    const WireBlock block = PatternBlock<Record>();
    Record current;
    // Gives the record some content of its own, so that a refused assignment which had already
    // cleared or overwritten part of it would be noticed.
    current.SetStatusInfo("before");
    const auto before = current.ToWire();
    EXPECT_EQ(current.AssignFromWire(block.data(), Record::WireSize - 1), FALSE);
    EXPECT_EQ(current.AssignFromWire(nullptr, Record::WireSize), FALSE);
    EXPECT_EQ(current.ToWire(), before);

    EXPECT_EQ(current.AssignFromWire(block.data(), block.size()), TRUE);
    // An accepted assignment must leave the same record as parsing the block afresh, with nothing
    // of the earlier text remaining.
    EXPECT_EQ(current.ToWire(), Record::FromWire(block.data(), block.size())->ToWire());
}

template <class Record> void ExpectWriteLeavesClassPointerAlone() {
    Record record;
    record.SetStatusInfo("Idle");
    std::array<BYTE, Record::WireSize> block;
    // A filler other than zero tells untouched bytes apart from written ones. WriteWire must leave
    // the first four at this value, whereas ToWire sets them to zero; from the fifth byte on the
    // two must agree.
    block.fill(0xCD);
    record.WriteWire(block);
    EXPECT_TRUE(std::all_of(block.begin(), block.begin() + 4, [](BYTE b) { return b == 0xCD; }));
    const auto fresh = record.ToWire();
    EXPECT_TRUE(std::equal(block.begin() + 4, block.end(), fresh.begin() + 4));
}

} // namespace

TEST(StatusWire, CorvanMirelRecordFromAnotherProcessArrivesFieldForField) {
    WireBlock block(CCorvanMirelStatus::WireSize);
    block.PutInt32(0, senderClassPointer);
    // Each row ties a literal offset to a pointer to member, so the same table first fills the
    // block and later checks the parsed record.
    struct IntAt {
        std::size_t offset;
        std::int32_t CCorvanMirelStatus::*member;
        std::int32_t value;
    };
    struct RealAt {
        std::size_t offset;
        float CCorvanMirelStatus::*member;
        float value;
    };
    struct TextAt {
        std::size_t offset;
        StatusTextField CCorvanMirelStatus::*member;
        std::string value;
    };
    using R = CCorvanMirelStatus;
    // The integers lie in two groups. Four open the record at 4 to 16, and the others follow the
    // texts, mixed with the floats from 3092 onwards. Negative values show that the sign survives
    // the byte-wise layout.
    const IntAt ints[] = {
        {4, &R::running, 1},
        {8, &R::postRunning, -2},
        {12, &R::notReady, 2},
        {16, &R::error, 1},
        {3096, &R::purgePrime, 5},
        {3100, &R::injectCycle, 6},
        {3148, &R::pumpOn, 7},
        {3152, &R::spareInt1, 0x12345678},
        {3156, &R::spareInt2, -9},
        {3160, &R::ventValve, -1},
        {3164, &R::solventSelectValve, 3},
        {3168, &R::injectorValve, 2},
        {3172, &R::streamSelectValve, 0},
        {3176, &R::divertValve, 4},
        {3180, &R::lamp, 11},
        {3184, &R::dadScan, 123456},
        {3188, &R::runActive, 13},
    };
    // The float at 3196 is the last field and ends the record at 3200. Its negative zero compares
    // equal to positive zero in the member check, so only the byte comparison at the end of the
    // test can notice a lost sign.
    const RealAt reals[] = {
        {3092, &R::time, 12.25f},
        {3104, &R::sampleTemperature, 4.5f},
        {3108, &R::flow, 0.125f},
        {3112, &R::auxFlow, 0.0625f},
        {3116, &R::percentA, 40.5f},
        {3120, &R::percentB, 30.25f},
        {3124, &R::percentC, 29.25f},
        {3128, &R::percentD, 0.5f},
        {3132, &R::pressure, 2500.0f},
        {3136, &R::spareFloat1, -1.75f},
        {3140, &R::auxPressure, 1800.5f},
        {3144, &R::spareFloat2, 3.0e-7f},
        {3192, &R::columnTemperature, 35.0f},
        {3196, &R::spareFloat3, -0.0f},
    };
    // The offsets step by 512, the size of one text field: 20 plus six fields gives 3092, where
    // the first float begins.
    const TextAt texts[] = {
        {20, &R::notReadyInfo, "Pump not primed"},
        {532, &R::errorInfo, "Communication Error"},
        {1044, &R::statusInfo, "Idle"},
        {1556, &R::stopText, "Stopped by user"},
        {2068, &R::spareText1, "spare one"},
        {2580, &R::spareText2, "spare two"},
    };
    for (const IntAt& field : ints)
        block.PutInt32(field.offset, field.value);
    for (const RealAt& field : reals)
        block.PutFloat32(field.offset, field.value);
    // Only the characters are copied. The terminator comes from the block having been zeroed when
    // it was made, so the texts must be written into untouched space.
    for (const TextAt& field : texts)
        block.PutChars(field.offset, field.value);

    const std::optional<CCorvanMirelStatus> record = CCorvanMirelStatus::FromWire(block.data(), block.size());

    ASSERT_TRUE(record.has_value());
    for (const IntAt& field : ints)
        EXPECT_EQ((*record).*field.member, field.value) << "offset " << field.offset;
    for (const RealAt& field : reals)
        EXPECT_EQ((*record).*field.member, field.value) << "offset " << field.offset;
    for (const TextAt& field : texts)
        EXPECT_EQ(((*record).*field.member).View(), field.value) << "offset " << field.offset;
    EXPECT_EQ(record->GetErrorInfo(), "Communication Error");
    const auto sentOn = record->ToWire();
    // Serialising the parsed record has to reproduce the received block from the fifth byte on,
    // including the zero padding behind each text.
    EXPECT_TRUE(std::equal(sentOn.begin() + 4, sentOn.end(), block.bytes().begin() + 4));
}

TEST(StatusWire, InletRecordFromAnotherProcessArrivesFieldForField) {
    WireBlock block(CInletSystemStatus::WireSize);
    block.PutInt32(0, senderClassPointer);
    using R = CInletSystemStatus;
    // This record is reached through accessors that return references and are not const, so the
    // parsed record further down cannot be const either. The texts have const getters that return
    // a CString by value.
    struct IntAt {
        std::size_t offset;
        std::int32_t& (R::*accessor)();
        std::int32_t value;
    };
    struct RealAt {
        std::size_t offset;
        float& (R::*accessor)();
        float value;
    };
    struct TextAt {
        std::size_t offset;
        CString (R::*get)() const;
        std::string value;
    };
    // Up to the fourth text the layout matches that of the other record. From 2068, which is 1556
    // plus 512, the two differ, so an offset there must not be carried over from one table to the
    // other.
    const IntAt ints[] = {
        {4, &R::GetRunning, 1},       {8, &R::GetPostRunning, 2}, {12, &R::GetNotReady, 3},
        {16, &R::GetError, -1},       {2072, &R::GetWashOn, 5},   {2076, &R::GetInjecting, 6},
        {2112, &R::GetPumpOn, 7},     {2116, &R::GetLamp, 8},     {2120, &R::GetDadScan, 9},
        {2124, &R::DADAcquiring, 10},
    };
    // The last float starts at 2132 and ends the record at 2136.
    const RealAt reals[] = {
        {2068, &R::GetTime, 1.5f},
        {2080, &R::SampleTemperature, 2.5f},
        {2084, &R::GetFlow, 3.5f},
        {2088, &R::GetPercentA, 4.5f},
        {2092, &R::GetPercentB, 5.5f},
        {2096, &R::GetPercentC, 6.5f},
        {2100, &R::GetPercentD, 7.5f},
        {2104, &R::GetHighPressure, 8.5f},
        {2108, &R::GetLowPressure, 9.5f},
        {2128, &R::GetTemperatureLeft, 10.5f},
        {2132, &R::GetTemperatureRight, 11.5f},
    };
    const TextAt texts[] = {
        {20, &R::GetNotReadyInfo, "not ready"},
        {532, &R::GetErrorInfo, "error"},
        {1044, &R::GetStatusInfo, "status"},
        {1556, &R::GetStopText, "stop"},
    };
    for (const IntAt& field : ints)
        block.PutInt32(field.offset, field.value);
    for (const RealAt& field : reals)
        block.PutFloat32(field.offset, field.value);
    for (const TextAt& field : texts)
        block.PutChars(field.offset, field.value);

    std::optional<CInletSystemStatus> record = CInletSystemStatus::FromWire(block.data(), block.size());

    ASSERT_TRUE(record.has_value());
    for (const IntAt& field : ints)
        EXPECT_EQ(((*record).*field.accessor)(), field.value) << "offset " << field.offset;
    for (const RealAt& field : reals)
        EXPECT_EQ(((*record).*field.accessor)(), field.value) << "offset " << field.offset;
    for (const TextAt& field : texts)
        EXPECT_EQ(((*record).*field.get)(), field.value.c_str()) << "offset " << field.offset;
}

TEST(StatusWire, EveryByteAfterTheClassPointerIsCarried) {
    ExpectCarriesEveryByte<CCorvanMirelStatus>();
    ExpectCarriesEveryByte<CInletSystemStatus>();
}

// What the record holds, shows and passes on is terminated: the field's last byte gives way.
TEST(StatusWire, TextWithNoZeroByteKeepsAllButItsLastCharacter) {
    // Pairs a way of reading one field with a way of serialising the whole record again, so a
    // single loop can check fields of both record types.
    struct Case {
        const char* name;
        std::function<std::string(const WireBlock&)> read;
        std::size_t offset;
        std::size_t blockSize;
        std::function<std::vector<BYTE>(const WireBlock&)> passOn;
    };
    // Copying into a vector gives the 3200-byte and the 2136-byte record a common return type.
    const auto mirelPassedOn = [](const WireBlock& b) {
        const auto wire = CCorvanMirelStatus::FromWire(b.data(), b.size())->ToWire();
        return std::vector<BYTE>(wire.begin(), wire.end());
    };
    const auto inletPassedOn = [](const WireBlock& b) {
        const auto wire = CInletSystemStatus::FromWire(b.data(), b.size())->ToWire();
        return std::vector<BYTE>(wire.begin(), wire.end());
    };
    const Case cases[] = {
        {"mirel notReadyInfo",
         [](const WireBlock& b) {
             return CCorvanMirelStatus::FromWire(b.data(), b.size())->GetNotReadyInfo().GetStdString();
         },
         20, CCorvanMirelStatus::WireSize, mirelPassedOn},
        {"mirel stopText",
         [](const WireBlock& b) {
             return CCorvanMirelStatus::FromWire(b.data(), b.size())->GetStopText().GetStdString();
         },
         1556, CCorvanMirelStatus::WireSize, mirelPassedOn},
        {"mirel spareText2",
         [](const WireBlock& b) {
             return std::string(CCorvanMirelStatus::FromWire(b.data(), b.size())->spareText2.View());
         },
         2580, CCorvanMirelStatus::WireSize, mirelPassedOn},
        {"inlet stopText",
         [](const WireBlock& b) {
             return CInletSystemStatus::FromWire(b.data(), b.size())->GetStopText().GetStdString();
         },
         1556, CInletSystemStatus::WireSize, inletPassedOn},
    };
    for (const Case& c : cases) {
        WireBlock block(c.blockSize);
        // The order matters: the whole block is filled first and the field then written over it. A
        // read that ran past the end of the field would therefore pick up the other letter and
        // fail the comparison.
        block.Fill(4, c.blockSize - 4, 'y'); // what follows the field holds no zero byte either
        block.Fill(c.offset, StatusTextField::Size, 'x');
        EXPECT_EQ(c.read(block), std::string(StatusTextField::MaxLength, 'x')) << c.name;
        const std::vector<BYTE> passedOn = c.passOn(block);
        // For the field at 20, the 512 letters occupy 20 to 531. Reading yields 511 of them, and
        // in the serialised record byte 531 is zero while byte 530 still holds its letter.
        EXPECT_EQ(passedOn[c.offset + StatusTextField::MaxLength], 0) << c.name;
        EXPECT_EQ(passedOn[c.offset + StatusTextField::MaxLength - 1], 'x') << c.name;
    }
}

TEST(StatusWire, ShortOrMissingBlocksAreRefused) {
    ExpectShortBlocksRefused<CCorvanMirelStatus>();
    ExpectShortBlocksRefused<CInletSystemStatus>();
    // A complete record of the smaller kind is still too short for the larger one: 2136 bytes
    // against 3200.
    const auto inletBlock = CInletSystemStatus().ToWire();
    EXPECT_FALSE(CCorvanMirelStatus::FromWire(inletBlock.data(), inletBlock.size()).has_value());
}

TEST(StatusWire, AssigningInPlaceTakesTheWholeBlockOrNothing) {
    ExpectAssignInPlace<CCorvanMirelStatus>();
    ExpectAssignInPlace<CInletSystemStatus>();
}

TEST(StatusWire, WritingIntoABlockLeavesItsClassPointerAlone) {
    ExpectWriteLeavesClassPointerAlone<CCorvanMirelStatus>();
    ExpectWriteLeavesClassPointerAlone<CInletSystemStatus>();
}

TEST(StatusWire, ReceivedTextsCompareUpToTheirTerminators) {
    WireBlock block(CInletSystemStatus::WireSize);
    // The block is zero elsewhere, yet it has to equal a record on which only the status text was
    // set. The value 100 at the offset of GetPercentA is therefore what a new record starts with.
    block.PutFloat32(2088, 100.0f);
    // The explicit length of nine keeps the embedded zero and the four characters after it;
    // without it the string would end at "Idle".
    block.PutChars(1044, std::string("Idle\0junk", 9));
    CInletSystemStatus local;
    local.SetStatusInfo("Idle");

    const std::optional<CInletSystemStatus> received =
        CInletSystemStatus::FromWire(block.data(), block.size());

    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->GetStatusInfo(), "Idle");
    // Equality must hold although the bytes behind the terminator differ between the two records.
    EXPECT_EQ(*received == local, 1);
}
