// Writer and reader in two processes, as the inlet kernel and the host are.

#include "host/sharedstatus/CShareMem.h"
#include "host/sharedstatus/GlobalStatusInletLayout.h"
#include "host/sharedstatus/GlobalStatusInletWriter.h"
#include "host/sharedstatus/OrvStatus.h"
#include "tests/host/sharedstatus/ChildProcess.h"
#include "tests/host/sharedstatus/OrvStatusValues.h"
#include "tests/host/sharedstatus/SharedStatusSession.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Layout = GlobalStatusInletLayout;

// Supplies a writer body for a forked child and a reader for the parent. The child is forked after
// SetUp has set the session name, so it inherits the name and both processes reach the same
// blocks.
class TwoProcessTest : public SharedStatusSession {
protected:
    void SetUp() override {
        SharedStatusSession::SetUp();
        Block(Layout::BlockName);
        Block("ORVANTIS_STATUS_ITEMS");
    }

    // Needs no published block: a reader made before the writer finds the block at a later read.
    static std::unique_ptr<CShareMem> InletReader() {
        auto reader = std::make_unique<CShareMem>(Layout::BlockName, Layout::DataSize, Layout::MaxItems);
        EXPECT_TRUE(Layout::Declare(*reader));
        return reader;
    }

    // What the writer child sets in the host's status items beside the inlet's block.
    static constexpr OrvStatusValues hostItems{21, 4, 1, 12.5f, 55, "Leak detected"};

    // The value the writer child sets for each item, so every item has its own.
    static int IntegerFor(int item) { return item * 100 + 1; }
    // Adding 0.25 to these small numbers is exact in a float, so the parent can compare for
    // equality; item 8 gives 8.25.
    static float FloatFor(int item) { return static_cast<float>(item) + 0.25f; }
    static std::string TextFor(int item) { return "item " + std::to_string(item) + " text"; }

    // Runs in the child, and its return value becomes the exit code that tells which step failed:
    // 10 for publishing, 20 plus the item number for a set (31 means item 11), 60 for the host's
    // items, and 70 when the parent has gone or sent another letter.
    static int WriteEveryItem(ChildProcess& parent) {
        GlobalStatusInletWriter writer;
        if (!writer.IsPublished())
            return 10;
        for (const auto& declaration : Layout::Declarations) {
            const int item = declaration.item;
            // The declared kind picks the setter, because a setter refuses an item of another
            // kind.
            const BOOL set = declaration.kind == CShareMem::ItemKind::Integer
                                 ? writer.SetInteger(item, IntegerFor(item))
                             : declaration.kind == CShareMem::ItemKind::Float
                                 ? writer.SetFloat(item, FloatFor(item))
                                 : writer.SetText(item, TextFor(item).c_str());
            if (!set)
                return 20 + item;
        }
        if (!OrvStatusSetInt(hostItems.integerItem, hostItems.integer) ||
            !OrvStatusSetFloat(hostItems.realItem, hostItems.real) ||
            !OrvStatusSetString(hostItems.textItem, hostItems.text))
            return 60;
        // Sent after the last set, so the parent starts reading when all values are in place.
        parent.Signal('w');
        // Keep the block until the parent has read it; the writer removes it when it goes.
        return parent.WaitFor('r') ? 0 : 70;
    }
};

TEST_F(TwoProcessTest, ReaderSeesEveryItemTheWriterSets) {
    ChildProcess child(&TwoProcessTest::WriteEveryItem);
    ASSERT_TRUE(child.Started());
    // If the child exits early, its end of the pipe closes and WaitFor returns false instead of
    // hanging; Wait then fetches the exit code for the message.
    ASSERT_TRUE(child.WaitFor('w')) << "writer exit code " << child.Wait();

    auto reader = InletReader();
    EXPECT_TRUE(reader->CheckLayout()) << reader->LastError();
    for (const auto& declaration : Layout::Declarations) {
        const int item = declaration.item;
        SCOPED_TRACE("item " + std::to_string(item));
        if (declaration.kind == CShareMem::ItemKind::Integer) {
            int value = 0;
            EXPECT_TRUE(reader->GetValue(item, value));
            EXPECT_EQ(value, IntegerFor(item));
        } else if (declaration.kind == CShareMem::ItemKind::Float) {
            float value = 0.0f;
            EXPECT_TRUE(reader->GetValue(item, value));
            EXPECT_EQ(value, FloatFor(item));
        } else {
            char text[Layout::TextSize] = {};
            EXPECT_TRUE(reader->GetValue(item, text, sizeof text));
            EXPECT_EQ(std::string(text), TextFor(item));
        }
    }
    ExpectOrvStatus(hostItems);

    // This lets the child's function return, which destroys its writer before the process exits.
    // Once Wait is back the block is gone, so the next read must fail.
    child.Signal('r');
    EXPECT_EQ(child.Wait(), 0);
    int state = 9;
    EXPECT_FALSE(reader->GetValue(Layout::ErrorState, state)) << "the block goes with its writer";
    EXPECT_EQ(state, 0);
}

TEST_F(TwoProcessTest, ReaderAttachedBeforeTheWriterStartsSeesItsValues) {
    // This same reader is used again after the child has published, without being made anew.
    auto reader = InletReader();
    int state = 5;
    EXPECT_FALSE(reader->GetValue(Layout::ErrorState, state));
    EXPECT_EQ(state, 0);

    ChildProcess child(&TwoProcessTest::WriteEveryItem);
    ASSERT_TRUE(child.WaitFor('w')) << "writer exit code " << child.Wait();
    EXPECT_TRUE(reader->GetValue(Layout::ErrorState, state));
    EXPECT_EQ(state, IntegerFor(Layout::ErrorState));
    child.Signal('r');
    EXPECT_EQ(child.Wait(), 0);
}

// The writer keeps rewriting a text of one repeated letter and a real whose value names the letter; a
// read that mixed two writes would show two letters.
TEST_F(TwoProcessTest, ReadsNeverSeeAHalfWrittenValue) {
    ChildProcess child([](ChildProcess& parent) {
        GlobalStatusInletWriter writer;
        if (!writer.IsPublished() || !writer.SetText(Layout::ErrorText, std::string(255, 'z').c_str()))
            return 10;
        parent.Signal('w');
        for (int round = 0; round < 200000; ++round) {
            // Round 0 writes a, round 25 writes z and round 26 writes a again, so consecutive
            // texts differ in every character.
            const char letter = static_cast<char>('a' + round % 26);
            writer.SetText(Layout::ErrorText, std::string(255, letter).c_str());
            // The child takes one letter from the pipe at rounds 0, 64, 128 and so on, which keeps
            // it from finishing its rewrites long before the parent has read.
            if (round % 64 == 0 && !parent.WaitFor('n'))
                return 0; // the parent has finished reading
        }
        return 0;
    });
    ASSERT_TRUE(child.WaitFor('w'));

    auto reader = InletReader();
    int mixed = 0;
    int full = 0;
    for (int read = 0; read < 3000; ++read) {
        // The letters queue in the pipe, so the parent goes on to read without waiting for the
        // child, while the rewrites are under way.
        child.Signal('n');
        char text[Layout::TextSize] = {};
        if (!reader->GetValue(Layout::ErrorText, text, sizeof text))
            continue;
        const std::string value = text;
        if (value.empty())
            continue;
        ++full;
        // A text of 100 letters a followed by 155 letters b differs from 255 copies of its first
        // letter and counts as mixed; so does a text cut short.
        if (value != std::string(value.size(), value[0]) || value.size() != 255)
            ++mixed;
    }
    // Wait closes the parent's sending end, which ends a child still waiting for a letter: its
    // 200000 rounds have 3125 stops, but only 3000 letters were sent.
    child.Wait();
    // Without this check the test would pass even if every read had been skipped.
    EXPECT_GT(full, 0);
    EXPECT_EQ(mixed, 0);
}

} // namespace
