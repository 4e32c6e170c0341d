/*
 * Checks a named shared block through which a writer passes integers, floats and texts to readers.
 * Both sides declare their items first, in the same order and with the same kinds, sizes and
 * construction values; the block itself comes into being with the writer's first Publish or
 * SetValue. Readers look for the block when they read, so they may exist before it, outlive its
 * removal and recover when it returns. A failed read returns false and still fills the output,
 * with zero or empty text unless the reader has an earlier value to give. The fixture's Writer and
 * Reader helpers build both ends on the block "STATUS".
 */
#include "host/sharedstatus/CShareMem.h"

#include "tests/host/sharedstatus/SharedStatusSession.h"
#include "tests/support/InterruptedWriter.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Kind = CShareMem::ItemKind;

// A small mixed layout; the tests change it to make readers that disagree with the writer.
struct Declaration {
    int item;
    Kind kind;
    // Used for texts only, where it counts the terminating null; numbers leave it at 0.
    int size = 0;
};
const std::vector<Declaration> SmallLayout{{1, Kind::Integer}, {2, Kind::String, 16}, {3, Kind::Float}};

// Declares the items in list order, which is part of the layout: a reader that declares the same
// items in another order does not match the writer.
void Declare(CShareMem& block, const std::vector<Declaration>& layout) {
    for (const Declaration& d : layout) {
        const BOOL declared = d.kind == Kind::Integer ? block.CreateInteger(d.item)
                              : d.kind == Kind::Float ? block.CreateFloat(d.item)
                                                      : block.CreateString(d.item, d.size);
        // A failed ASSERT leaves only this helper, so the calling test goes on with the items
        // declared so far.
        ASSERT_TRUE(declared) << block.LastError();
    }
}

class CShareMemTest : public SharedStatusSession {
protected:
    // Returns a writer that has declared its items but published nothing, so a test decides when
    // the block appears by calling Publish or SetValue.
    std::unique_ptr<CShareMem> Writer(const std::vector<Declaration>& layout = SmallLayout,
                                      int dataSize = 400, int maxItems = 10) {
        auto writer =
            std::make_unique<CShareMem>(Block("STATUS"), dataSize, maxItems, CShareMem::Access::Write);
        Declare(*writer, layout);
        return writer;
    }
    // Leaving out the access argument gives a reader. Declaring items succeeds even when no block
    // exists yet, so tests may call this before Writer.
    std::unique_ptr<CShareMem> Reader(const std::vector<Declaration>& layout = SmallLayout,
                                      int dataSize = 400, int maxItems = 10) {
        auto reader = std::make_unique<CShareMem>("STATUS", dataSize, maxItems);
        Declare(*reader, layout);
        return reader;
    }

    // Expects all three reads to fail and to overwrite their outputs, which start out nonzero so
    // that an untouched one shows. Pass a reader that has not yet read a value, since one that has
    // may give its last value instead of zero.
    static void ExpectFailedReads(CShareMem& reader) {
        int integer = 7;
        float real = 7.0f;
        char text[16] = "stale";
        EXPECT_FALSE(reader.GetValue(1, integer));
        EXPECT_FALSE(reader.GetValue(3, real));
        EXPECT_FALSE(reader.GetValue(2, text, sizeof text));
        EXPECT_EQ(integer, 0);
        EXPECT_EQ(real, 0.0f);
        EXPECT_STREQ(text, "");
    }
};

TEST_F(CShareMemTest, ReaderSeesEveryKindTheWriterSets) {
    auto writer = Writer();
    auto reader = Reader();
    ASSERT_TRUE(writer->SetValue(1, -42));
    ASSERT_TRUE(writer->SetValue(2, "Pump fault"));
    ASSERT_TRUE(writer->SetValue(3, 1234.5f));

    int integer = 0;
    float real = 0.0f;
    char text[16] = {};
    EXPECT_TRUE(reader->GetValue(1, integer));
    EXPECT_TRUE(reader->GetValue(3, real));
    EXPECT_TRUE(reader->GetValue(2, text, sizeof text));
    EXPECT_EQ(integer, -42);
    EXPECT_EQ(real, 1234.5f);
    EXPECT_STREQ(text, "Pump fault");
    EXPECT_TRUE(reader->CheckLayout()) << reader->LastError();
}

TEST_F(CShareMemTest, PublishedItemsReadAsZeroUntilSet) {
    auto writer = Writer();
    // Publishing alone creates the block, with no SetValue before it.
    ASSERT_TRUE(writer->Publish()) << writer->LastError();
    auto reader = Reader();
    int integer = 5;
    char text[16] = "x";
    EXPECT_TRUE(reader->GetValue(1, integer));
    EXPECT_TRUE(reader->GetValue(2, text, sizeof text));
    EXPECT_EQ(integer, 0);
    EXPECT_STREQ(text, "");
}

TEST_F(CShareMemTest, ReadsOfAMissingBlockFailCleanly) {
    Block("STATUS");
    auto reader = Reader();
    ExpectFailedReads(*reader);
    EXPECT_FALSE(reader->CheckLayout());
    EXPECT_NE(reader->LastError().find("STATUS"), std::string::npos);
}

TEST_F(CShareMemTest, ReaderAttachedBeforeTheWriterSeesItsValues) {
    auto reader = Reader();
    int value = 0;
    // This failure must not stick: the same reader object finds the block on its next read, once
    // the writer has created it.
    EXPECT_FALSE(reader->GetValue(1, value));

    auto writer = Writer();
    ASSERT_TRUE(writer->SetValue(1, 2));
    EXPECT_TRUE(reader->GetValue(1, value));
    EXPECT_EQ(value, 2);
}

TEST_F(CShareMemTest, UndeclaredItemsAndOtherKindsFail) {
    auto writer = Writer();
    auto reader = Reader();
    ASSERT_TRUE(writer->SetValue(1, 9));

    int integer = 3;
    float real = 3.0f;
    char text[8] = "x";
    EXPECT_FALSE(reader->GetValue(99, integer));
    // The stored kind has to match exactly; the integer 9 is not converted to 9.0, and the output
    // is zeroed.
    EXPECT_FALSE(reader->GetValue(1, real)); // item 1 is an integer
    EXPECT_FALSE(reader->GetValue(1, text, sizeof text));
    EXPECT_EQ(integer, 0);
    EXPECT_EQ(real, 0.0f);
    EXPECT_STREQ(text, "");
    EXPECT_FALSE(writer->SetValue(99, 1));
    EXPECT_FALSE(writer->SetValue(1, 1.0f));
    EXPECT_FALSE(writer->SetValue(3, "text"));
}

TEST_F(CShareMemTest, TextsAreCutToTheirSizeAndToTheBuffer) {
    auto writer = Writer();
    auto reader = Reader();
    const std::string longText(40, 'x');
    ASSERT_TRUE(writer->SetValue(2, longText.c_str()));

    char wide[64];
    // The filler leaves no null byte in the buffer, so a missing terminator could not go
    // unnoticed.
    std::memset(wide, '#', sizeof wide);
    EXPECT_TRUE(reader->GetValue(2, wide, sizeof wide));
    EXPECT_EQ(std::string(wide), std::string(15, 'x')); // declared size 16 holds 15 characters

    char narrow[6];
    std::memset(narrow, '#', sizeof narrow);
    EXPECT_TRUE(reader->GetValue(2, narrow, sizeof narrow));
    // Six bytes hold five characters and the terminator. Cutting a text to the caller's buffer
    // still counts as a successful read.
    EXPECT_STREQ(narrow, "xxxxx");

    char one[1] = {'#'};
    // One byte has room for the terminator alone, so the read succeeds with an empty text.
    EXPECT_TRUE(reader->GetValue(2, one, 1));
    EXPECT_EQ(one[0], '\0');
    // Without a buffer, or with a length of 0, there is no place even for the terminator, so the
    // read fails although the item is readable.
    EXPECT_FALSE(reader->GetValue(2, nullptr, 10));
    EXPECT_FALSE(reader->GetValue(2, narrow, 0));
}

TEST_F(CShareMemTest, ShorterTextReplacesALongerOneWhole) {
    auto writer = Writer();
    auto reader = Reader();
    // These 15 characters and the terminator fill the declared 16 bytes exactly, so any remainder
    // would show after the two characters of "OK".
    ASSERT_TRUE(writer->SetValue(2, "Not ready: pump"));
    ASSERT_TRUE(writer->SetValue(2, "OK"));
    char text[16];
    EXPECT_TRUE(reader->GetValue(2, text, sizeof text));
    EXPECT_STREQ(text, "OK");
}

TEST_F(CShareMemTest, ReaderWithAnotherLayoutFailsEveryRead) {
    struct Case {
        const char* what;
        std::vector<Declaration> layout;
        int dataSize;
        int maxItems;
    };
    const std::vector<Case> cases{
        {"items in another order", {{1, Kind::Integer}, {3, Kind::Float}, {2, Kind::String, 16}}, 400, 10},
        {"a text of another size", {{1, Kind::Integer}, {2, Kind::String, 32}, {3, Kind::Float}}, 400, 10},
        {"an item of another kind", {{1, Kind::Float}, {2, Kind::String, 16}, {3, Kind::Float}}, 400, 10},
        {"an extra item",
         {{1, Kind::Integer}, {2, Kind::String, 16}, {3, Kind::Float}, {4, Kind::Integer}},
         400,
         10},
        {"a missing item", {{1, Kind::Integer}, {2, Kind::String, 16}}, 400, 10},
        {"other construction values", SmallLayout, 800, 10},
    };
    auto writer = Writer();
    ASSERT_TRUE(writer->SetValue(1, 11));
    ASSERT_TRUE(writer->SetValue(2, "text"));
    ASSERT_TRUE(writer->SetValue(3, 3.5f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new reader, so no value from an earlier case can be given back. The
        // last case declares the very same items and differs only in its data size, 800 against
        // 400, which is enough for a mismatch.
        auto reader = Reader(c.layout, c.dataSize, c.maxItems);
        int integer = 5;
        float real = 5.0f;
        char text[32] = "x";
        EXPECT_FALSE(reader->GetValue(1, integer) && integer == 11);
        EXPECT_FALSE(reader->GetValue(3, real));
        EXPECT_FALSE(reader->GetValue(2, text, sizeof text));
        EXPECT_EQ(real, 0.0f);
        EXPECT_STREQ(text, "");
        EXPECT_FALSE(reader->CheckLayout());
        EXPECT_FALSE(reader->LastError().empty());
    }
}

TEST_F(CShareMemTest, WriterRestartWithTheSameLayoutKeepsValues) {
    auto writer = Writer();
    ASSERT_TRUE(writer->SetValue(1, 77));
    // Destroying the writer leaves the block in place; only Remove takes it away.
    writer.reset();
    auto restarted = Writer();
    // Publishing over a block whose layout matches adopts it with its contents instead of clearing
    // it.
    ASSERT_TRUE(restarted->Publish());
    auto reader = Reader();
    int value = 0;
    EXPECT_TRUE(reader->GetValue(1, value));
    EXPECT_EQ(value, 77);
}

TEST_F(CShareMemTest, WriterWithAnotherLayoutResetsTheBlock) {
    auto writer = Writer();
    ASSERT_TRUE(writer->SetValue(1, 77));
    writer.reset();
    const std::vector<Declaration> other{{1, Kind::Integer}, {3, Kind::Float}};
    auto replacement = Writer(other);
    ASSERT_TRUE(replacement->Publish());

    auto oldReader = Reader();
    // Items 1 and 3 exist in the new layout too, but a layout matches as a whole or not at all, so
    // the old reader gets none of them.
    ExpectFailedReads(*oldReader);
    auto newReader = Reader(other);
    int value = 5;
    EXPECT_TRUE(newReader->GetValue(1, value));
    // Item 1 is declared alike in both layouts, yet its 77 is gone: a changed layout clears
    // everything.
    EXPECT_EQ(value, 0);
}

TEST_F(CShareMemTest, RemovedBlockFailsReadsUntilPublishedAgain) {
    auto writer = Writer();
    auto reader = Reader();
    ASSERT_TRUE(writer->SetValue(1, 4));
    ASSERT_TRUE(writer->Remove()) << writer->LastError();
    ExpectFailedReads(*reader);

    // The writer keeps its declarations after Remove, so a plain SetValue is enough to create the
    // block again.
    ASSERT_TRUE(writer->SetValue(1, 8));
    int value = 0;
    EXPECT_TRUE(reader->GetValue(1, value));
    EXPECT_EQ(value, 8);
}

TEST_F(CShareMemTest, WriterPublishesAgainAfterAnotherRemovedTheBlock) {
    auto first = Writer();
    auto second = Writer();
    ASSERT_TRUE(first->SetValue(1, 1));
    ASSERT_TRUE(second->Remove());
    auto reader = Reader();
    ExpectFailedReads(*reader);

    // The first writer had published before the second removed the block, so its write has to
    // notice the loss and create the block anew rather than write to the one that is gone.
    ASSERT_TRUE(first->SetValue(3, 2.5f)) << first->LastError();
    float value = 0.0f;
    EXPECT_TRUE(reader->GetValue(3, value));
    EXPECT_EQ(value, 2.5f);
}

TEST_F(CShareMemTest, ReadersNeverWrite) {
    auto reader = Reader();
    EXPECT_FALSE(reader->SetValue(1, 1));
    // A reader is refused even with valid declarations, so it can never create a block that a
    // writer is expected to own.
    EXPECT_FALSE(reader->Publish());
    EXPECT_FALSE(reader->Remove());
    int value = 0;
    EXPECT_FALSE(reader->GetValue(1, value)); // nothing was created
}

TEST_F(CShareMemTest, DeclarationsAreRefusedWhenTheyCannotBeKept) {
    // Room is 40 bytes and three items. The integer takes 16, leaving 24; a text takes its size
    // plus 8, so size 64 needs 72 and is refused, while size 16 needs 24 and uses up the rest.
    // Item 3 then fails for lack of bytes although the directory has one entry free.
    CShareMem block(Block("STATUS"), 40, 3, CShareMem::Access::Write);
    EXPECT_TRUE(block.CreateInteger(1));
    EXPECT_FALSE(block.CreateFloat(1)) << "item numbers are unique";
    EXPECT_FALSE(block.CreateString(2, 0));
    EXPECT_FALSE(block.CreateString(2, 64)) << "72 bytes do not fit in the 24 left";
    // The two refused attempts used neither space nor the number 2, so item 2 can still be
    // declared.
    EXPECT_TRUE(block.CreateString(2, 16));
    EXPECT_FALSE(block.CreateInteger(3)) << "the data area is full";
    EXPECT_EQ(block.ItemCount(), 2);

    // Here 400 bytes are plenty for three integers, so the item limit of 2 is what refuses the
    // third.
    CShareMem small(Block("SMALL"), 400, 2, CShareMem::Access::Write);
    EXPECT_TRUE(small.CreateInteger(1));
    EXPECT_TRUE(small.CreateInteger(2));
    EXPECT_FALSE(small.CreateInteger(3)) << "the directory holds two items";

    ASSERT_TRUE(small.Publish());
    CShareMem late(Block("LATE"), 400, 10, CShareMem::Access::Write);
    ASSERT_TRUE(late.CreateInteger(1));
    // The first SetValue publishes the block and thereby fixes its layout, just as Publish would.
    ASSERT_TRUE(late.SetValue(1, 1));
    EXPECT_FALSE(late.CreateInteger(2)) << "no declarations after publishing";
}

TEST_F(CShareMemTest, InvalidBlockNamesFailWithoutCrashing) {
    // The cast gives all elements the type const char*; a bare nullptr has a type of its own and
    // the list would not compile.
    for (const char* name : {"", "../etc", "a/b", static_cast<const char*>(nullptr)}) {
        CShareMem writer(name, 400, 10, CShareMem::Access::Write);
        // Declarations are kept in the object and do not touch the block, so a bad name shows only
        // at the first write or read.
        ASSERT_TRUE(writer.CreateInteger(1));
        EXPECT_FALSE(writer.SetValue(1, 1));
        EXPECT_FALSE(writer.LastError().empty());
        CShareMem reader(name, 400, 10);
        ASSERT_TRUE(reader.CreateInteger(1));
        int value = 3;
        EXPECT_FALSE(reader.GetValue(1, value));
        EXPECT_EQ(value, 0);
    }
}

TEST_F(CShareMemTest, ABlockPublishedWithNoItemsReadsAsEmpty) {
    auto writer = Writer({});
    ASSERT_TRUE(writer->Publish()) << writer->LastError();

    auto reader = Reader();
    ExpectFailedReads(*reader);
    EXPECT_FALSE(reader->CheckLayout());
    // The error tells how many items the writer declared, which sets an empty block apart from a
    // missing one.
    EXPECT_NE(reader->LastError().find("declared 0 items"), std::string::npos) << reader->LastError();
    auto emptyReader = Reader({});
    EXPECT_TRUE(emptyReader->CheckLayout()) << emptyReader->LastError();
}

TEST_F(CShareMemTest, AWriterKilledMidWriteLeavesEachReaderItsLastValues) {
    auto writer = Writer();
    ASSERT_TRUE(writer->SetValue(1, 42));
    ASSERT_TRUE(writer->SetValue(2, "Pump fault"));
    ASSERT_TRUE(writer->SetValue(3, 2.5f));
    auto reader = Reader();
    int integer = 0;
    char text[16] = {};
    // Items 1 and 2 are read now so that the reader has values to fall back on; item 3 is left
    // unread on purpose.
    ASSERT_TRUE(reader->GetValue(1, integer));
    ASSERT_TRUE(reader->GetValue(2, text, sizeof text));
    {
        InterruptedWriter killed("STATUS");
        // The rest of the test means something only if the child process died in the middle of its
        // write, so anything else ends the test here.
        ASSERT_TRUE(killed.Kill()) << "the child did not die inside its write";
    }

    // Items this reader has read give their last value, the one it never read gives zero.
    integer = 0;
    // Clearing both outputs proves that the values checked below come from the reader and not from
    // the reads above.
    std::strcpy(text, "x");
    float real = 7.0f;
    // The result is false although the last value is delivered, so a caller has to look at the
    // result to tell an old value from a current one.
    EXPECT_FALSE(reader->GetValue(1, integer));
    EXPECT_FALSE(reader->GetValue(2, text, sizeof text));
    EXPECT_FALSE(reader->GetValue(3, real));
    EXPECT_EQ(integer, 42);
    EXPECT_STREQ(text, "Pump fault");
    EXPECT_EQ(real, 0.0f);
    // Last values belong to a single reader object, so a new one has none and gives zeros.
    ExpectFailedReads(*Reader());

    // The writer's next write mends the block for every reader.
    ASSERT_TRUE(writer->SetValue(1, 43)) << writer->LastError();
    EXPECT_TRUE(reader->GetValue(1, integer)) << reader->LastError();
    EXPECT_TRUE(reader->GetValue(3, real));
    EXPECT_EQ(integer, 43);
    // The mending write set item 1 only, yet item 3 is back with the 2.5 written before the
    // interruption.
    EXPECT_EQ(real, 2.5f);
}

} // namespace
