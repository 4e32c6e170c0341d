/*
 * Exercises the status item functions, which keep integers, reals and texts in one shared block
 * under separate numberings. Values go in through the Set functions and come back through the
 * matching Get functions in the same process. The first successful set publishes the block; before
 * that a read fails and zeroes its output.
 */
#include "host/sharedstatus/OrvStatus.h"

#include "host/sharedstatus/OrvStatusItems.h"
#include "tests/host/sharedstatus/OrvStatusValues.h"
#include "tests/host/sharedstatus/SharedStatusSession.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

class OrvStatusTest : public SharedStatusSession {
protected:
    void SetUp() override {
        SharedStatusSession::SetUp();
        // The tests hold no writer object whose end would remove this block, so it is named here
        // for TearDown to unlink.
        Block(OrvStatusItems::BlockName);
    }
};

TEST_F(OrvStatusTest, ItemsReadBackWhatWasSet) {
    const OrvStatusValues values{OrvStatusItems::ErrorState,    2,
                                 OrvStatusItems::RetentionTime, 3.75f,
                                 OrvStatusItems::ErrorText,     "Pump overpressure"};
    ASSERT_NO_FATAL_FAILURE(SetOrvStatus(values));
    ExpectOrvStatus(values);
}

TEST_F(OrvStatusTest, IntegerRealAndTextNumbersAreSeparateItems) {
    // All three kinds use number 2, so a numbering shared between them would make the values
    // collide.
    const OrvStatusValues values{2, 7, 2, 8.5f, 2, "nine"};
    ASSERT_NO_FATAL_FAILURE(SetOrvStatus(values));
    ExpectOrvStatus(values);
}

TEST_F(OrvStatusTest, ReadsBeforeAnyWriterFailWithZeroValues) {
    int state = 3;
    float real = 3.0f;
    char text[8] = "stale";
    EXPECT_FALSE(OrvStatusGetInt(3, &state));
    EXPECT_FALSE(OrvStatusGetFloat(1, &real));
    EXPECT_FALSE(OrvStatusGetString(54, text, sizeof text));
    EXPECT_EQ(state, 0);
    EXPECT_EQ(real, 0.0f);
    EXPECT_STREQ(text, "");
}

TEST_F(OrvStatusTest, UnsetItemsOfAPublishedBlockReadAsZero) {
    // Setting integer 2 alone publishes the whole block, so integer 3 and text 54 can now be read,
    // as zero and empty.
    ASSERT_TRUE(OrvStatusSetInt(2, 1));
    int state = 3;
    char text[8] = "stale";
    EXPECT_TRUE(OrvStatusGetInt(3, &state));
    EXPECT_TRUE(OrvStatusGetString(54, text, sizeof text));
    EXPECT_EQ(state, 0);
    EXPECT_STREQ(text, "");
}

TEST_F(OrvStatusTest, NumbersOutsideTheRangesAndNullArgumentsFail) {
    // Valid numbers run from 1 to IntegerCount inclusive. A refused read still replaces the 5 with
    // 0.
    for (int item : {0, -1, OrvStatusItems::IntegerCount + 1}) {
        SCOPED_TRACE(item);
        int value = 5;
        EXPECT_FALSE(OrvStatusSetInt(item, 1));
        EXPECT_FALSE(OrvStatusGetInt(item, &value));
        EXPECT_EQ(value, 0);
    }
    EXPECT_TRUE(OrvStatusSetInt(OrvStatusItems::IntegerCount, 1));
    EXPECT_TRUE(OrvStatusSetString(OrvStatusItems::StringCount, "last"));
    EXPECT_FALSE(OrvStatusSetString(OrvStatusItems::StringCount + 1, "beyond"));
    EXPECT_FALSE(OrvStatusGetInt(2, nullptr));
    EXPECT_FALSE(OrvStatusGetFloat(1, nullptr));
    EXPECT_FALSE(OrvStatusGetString(55, nullptr, 256));
    char text[4] = "abc";
    EXPECT_FALSE(OrvStatusGetString(55, text, 0));
    EXPECT_STREQ(text, "abc") << "a zero-sized buffer is not touched";
}

TEST_F(OrvStatusTest, LongTextsAreCutTo255Characters) {
    const std::string longText(400, 'e');
    ASSERT_TRUE(OrvStatusSetString(55, longText.c_str()));
    // The buffer could hold all 400 characters, so the cut to 255 comes from the item and not from
    // the reader. The fill leaves no zero byte that could pass for the terminator.
    char text[512];
    std::memset(text, '#', sizeof text);
    EXPECT_TRUE(OrvStatusGetString(55, text, sizeof text));
    EXPECT_EQ(std::string(text), std::string(255, 'e'));
    // A null text is accepted and clears the item.
    EXPECT_TRUE(OrvStatusSetString(55, nullptr));
    EXPECT_TRUE(OrvStatusGetString(55, text, sizeof text));
    EXPECT_STREQ(text, "");
}

} // namespace
